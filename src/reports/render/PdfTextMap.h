#pragma once
// Copying or searching the text of a Chinese PDF finds the characters that were drawn.
// CJK fonts draw a radical (U+2E80..U+2FDF) and the ideograph it resembles with one
// glyph, and Qt's PDF writer names each glyph by the lowest character that has it: 土
// would copy as the radical ⼟, 页 as ⻚. This puts the ideographs back into the PDF's
// character maps (same length, so every offset of the file stays).
#include <QByteArray>

namespace qd::reports {

void RestoreIdeographs(QByteArray &pdf);

} // namespace qd::reports
