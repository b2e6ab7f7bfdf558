"""Dumps an .xls workbook as JSON through xlrd, an Excel reader independent of ours.

Usage: read_xls.py FILE
Prints {"warnings": "...", "sheets": [{"name", "nrows", "ncols", "rows": [[cell, ...], ...]}]}
where a cell is null when empty, else [kind, value, format]: kind "t" for text,
"n" for number; format is the number format string of the cell's XF.
Exit code 2 when xlrd is missing, 1 when the file cannot be read.
"""
import io
import json
import sys

try:
    import xlrd
except ImportError:
    print("xlrd is not installed", file=sys.stderr)
    sys.exit(2)


def main():
    log = io.StringIO()
    try:
        book = xlrd.open_workbook(sys.argv[1], logfile=log, formatting_info=True, verbosity=0)
    except Exception as e:  # any failure to read is the answer we want to see
        print("cannot read: %s" % e, file=sys.stderr)
        print(log.getvalue(), file=sys.stderr)
        return 1
    sheets = []
    for sheet in book.sheets():
        rows = []
        for r in range(sheet.nrows):
            row = []
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                if cell.ctype == xlrd.XL_CELL_EMPTY or cell.ctype == xlrd.XL_CELL_BLANK:
                    row.append(None)
                    continue
                kind = {xlrd.XL_CELL_TEXT: "t", xlrd.XL_CELL_NUMBER: "n"}.get(cell.ctype, str(cell.ctype))
                xf = book.xf_list[sheet.cell_xf_index(r, c)]
                fmt = book.format_map[xf.format_key].format_str
                row.append([kind, cell.value, fmt])
            rows.append(row)
        sheets.append({"name": sheet.name, "nrows": sheet.nrows, "ncols": sheet.ncols, "rows": rows})
    # dumps, not dump: only the one-shot form uses the C encoder (seconds on a large book).
    sys.stdout.write(json.dumps({"warnings": log.getvalue(), "biff": book.biff_version, "sheets": sheets},
                                ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
