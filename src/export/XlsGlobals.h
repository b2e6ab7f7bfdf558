#pragma once
// The workbook globals substream: BOF, the workbook's settings, fonts, number formats,
// XFs, one BOUNDSHEET per worksheet, the shared strings and EOF.
#include "XlsCell.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace qd {

// sheetOffsetFields receives, per worksheet, where its BOUNDSHEET holds the stream
// position of the sheet's BOF: the caller fills it in once the sheets are placed.
QByteArray WorkbookGlobals(const QStringList &sheetNames, const std::vector<XlsFormat> &formats,
                           const QStringList &strings, int labelTotal, std::vector<qsizetype> *sheetOffsetFields);

} // namespace qd
