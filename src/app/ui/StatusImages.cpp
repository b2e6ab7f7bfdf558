/*
 * Paints the status discs and the program icon with QPainter on transparent pixmaps. The disc has
 * one fixed size, while the icon is drawn on a 64-unit grid that IconPicture scales to each size
 * ProgramIcon asks for.
 */
#include "StatusImages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace qd::ui {

QPixmap StatusDisc(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The light's centre (6, 5) lies up and left of the disc's centre (8, 8), which makes the disc
    // look round.
    QRadialGradient shade(QPointF(6, 5), 9);
    shade.setColorAt(0, colour.lighter(170));
    shade.setColorAt(0.6, colour);
    shade.setColorAt(1, colour.darker(150));
    p.setBrush(shade);
    p.setPen(QPen(colour.darker(200), 1));
    // The 1-pixel pen straddles the edge, so the disc covers 1 to 15 and its rim is not cut off by
    // the 16-pixel picture.
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return pixmap;
}

namespace {

QPixmap IconPicture(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Coordinates and pen widths below are in 64ths of the picture: at size 16 the factor is 0.25
    // and the case's 2-unit outline is half a pixel wide.
    p.scale(size / 64.0, size / 64.0);

    // The recorder's case.
    QLinearGradient body(0, 4, 0, 60);
    body.setColorAt(0, QColor(0x3a, 0x7b, 0xd5));
    body.setColorAt(1, QColor(0x1d, 0x3f, 0x8a));
    p.setPen(QPen(QColor(0x10, 0x26, 0x55), 2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 10, 10);

    // Its display with the two channels' curves.
    p.setPen(QPen(QColor(0x0a, 0x30, 0x10), 1.5));
    p.setBrush(QColor(0xd8, 0xf5, 0xd0));
    p.drawRoundedRect(QRectF(11, 12, 42, 30), 3, 3);
    QPainterPath first;
    first.moveTo(14, 34);
    first.cubicTo(22, 16, 28, 40, 36, 24);
    first.cubicTo(40, 18, 46, 22, 50, 18);
    // Without this the display's brush would fill the area under the open curves.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xd0, 0x20, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(first);
    QPainterPath second;
    second.moveTo(14, 38);
    second.cubicTo(24, 30, 30, 36, 38, 32);
    second.lineTo(50, 30);
    p.setPen(QPen(QColor(0x10, 0x60, 0xd0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(second);

    // Two keys below the display.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xc0, 0x30));
    p.drawEllipse(QRectF(16, 46, 8, 8));
    p.setBrush(QColor(0x40, 0xd0, 0x60));
    p.drawEllipse(QRectF(40, 46, 8, 8));
    return pixmap;
}

} // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(IconPicture(size));
    return icon;
}

} // namespace qd::ui
