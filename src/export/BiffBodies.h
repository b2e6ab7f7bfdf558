#pragma once
// Bodies of the records every workbook repeats: BOF, FONT and XF.
#include <QByteArray>

namespace qd::biff {

// BOF of a substream: 0x0005 workbook globals, 0x0010 worksheet.
QByteArray Bof(quint16 type);
// The one font of the workbook: Arial, 10 points.
QByteArray Font();
// An XF record. Style XFs have the parent field 0xFFF; cell XFs name their style
// (0, "Normal") and flag which attributes they set themselves.
QByteArray Xf(quint16 font, quint16 format, bool style, quint8 usedAttributes);

} // namespace qd::biff
