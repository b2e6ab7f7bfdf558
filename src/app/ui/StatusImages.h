#pragma once
// The three status images of the live panel (red, yellow, green discs, 16 x 16) and the
// program icon, drawn here rather than loaded from files.
#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace qd::ui {

// A shaded disc of the colour on a transparent 16 x 16 picture.
QPixmap StatusDisc(const QColor &colour);

// The program icon: a small recorder with a two-line chart, in a few sizes.
QIcon ProgramIcon();

} // namespace qd::ui
