#pragma once
// One worksheet substream: BOF, INDEX, the sheet settings, DIMENSIONS, the row blocks
// (ROW records, their cells, a DBCELL) and WINDOW2.
#include "XlsCell.h"

#include <QByteArray>
#include <vector>

namespace qd {

// cells sorted by row and column, one per cell; streamPos is where the substream will
// start in the workbook stream (INDEX and DBCELL hold absolute positions). The active
// sheet is the one shown and selected.
QByteArray WorksheetStream(const std::vector<XlsCell> &cells, qsizetype streamPos, bool active);

} // namespace qd
