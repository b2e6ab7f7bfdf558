#pragma once
// Reads a workbook back through Debian's python3-xlrd, a reader that shares no code
// with our writer, and gives its cells as JSON.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

struct XlrdBook {
    bool available = false; // false: /usr/bin/python3 or xlrd is missing (skip)
    bool ok = false;        // the file was read
    QString message;        // why not, or xlrd's warnings
    QJsonObject book;       // {"warnings", "biff", "sheets": [{"name", "nrows", "ncols", "rows"}]}

    QJsonArray sheets() const { return book.value(QStringLiteral("sheets")).toArray(); }
    QJsonObject sheet(int i) const { return sheets().at(i).toObject(); }
    // [kind, value, format] of a cell, or null for an empty one (rows, columns from 0).
    QJsonValue cell(int sheet, int row, int column) const;
};

XlrdBook ReadWithXlrd(const QString &path);

// Skips the test when xlrd cannot be run, fails it when the file cannot be read or
// xlrd warns about it.
#define READ_WITH_XLRD(var, path)                                                                                      \
    const XlrdBook var = ReadWithXlrd(path);                                                                           \
    if (!var.available)                                                                                                \
        QSKIP(qPrintable(var.message));                                                                                \
    QVERIFY2(var.ok, qPrintable(var.message));                                                                         \
    QVERIFY2(var.book.value(QStringLiteral("warnings")).toString().isEmpty(),                                          \
             qPrintable(var.book.value(QStringLiteral("warnings")).toString()))
