#pragma once
// What the workbook writer keeps of a cell and of a custom number format until the
// workbook is written.
#include <QString>
#include <QtGlobal>

namespace qd {

struct XlsCell {
    quint32 row;
    quint16 column;
    quint16 style; // XF index
    bool text;
    quint32 order; // later writes win
    double number;
    quint32 string; // index into the shared strings when text
};

struct XlsFormat {
    int code; // FORMAT index, from 164
    QString text;
};

} // namespace qd
