"""Writes a workbook in the layout of the program's export through xlwt, an Excel writer
independent of ours: the title row, the heading row, then one row per record (the time
text with its trailing space, two numbers shown "00.00"), and a second sheet of notes.

Usage: write_xls.py FILE
Exit code 2 when xlwt is missing.
"""
import sys

try:
    import xlwt
except ImportError:
    print("xlwt is not installed", file=sys.stderr)
    sys.exit(2)

# Records of the tests (tst_xlsreader): time fields, channel 1, channel 2.
ROWS = [
    ("2012年05月03日14时30分00秒 ", 25.0, 60.0),
    ("2012年05月03日14时40分00秒 ", -2.0, 0.05),
    ("2025年12月31日23时59分59秒 ", 125.43, -529.92),
    ("2025年01月01日00时00分00秒 ", 0.0, 12.5),
]


def main():
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Sheet1")
    style = xlwt.easyxf(num_format_str="00.00")
    sheet.write(0, 0, "QD4715记录数据表")
    sheet.write(1, 0, "日期")
    sheet.write(1, 1, "1#土壤温度")
    sheet.write(1, 2, "1#土壤水分")
    for i, (time, one, two) in enumerate(ROWS):
        sheet.write(2 + i, 0, time)
        sheet.write(2 + i, 1, one, style)
        sheet.write(2 + i, 2, two, style)
    # Many texts, so the shared strings go on in CONTINUE records.
    notes = book.add_sheet("Notes")
    for i in range(1500):
        notes.write(i, 0, "备注 %d：记录仪在现场的第 %d 次下载" % (i, i))
    book.save(sys.argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main())
