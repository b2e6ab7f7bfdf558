#pragma once
// A chart as a picture at a chosen size: PNG, SVG or PDF (by the file's extension), or
// on the clipboard. The picture is drawn from a copy of the chart laid out at that size,
// so its lines are reduced for the picture's own width.
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

class QPainter;

namespace qd::chartview {

class ChartCanvas;

enum class PictureFormat { Png, Svg, Pdf };

// By the extension (.png, .svg, .pdf, any case); nullopt for any other.
std::optional<PictureFormat> PictureFormatOf(const QString &path);

// Sizes a picture may have, in pixels (points for PDF).
inline constexpr int kPictureMinSide = 200;
inline constexpr int kPictureMaxSide = 10000;

QImage RenderChartImage(const ChartCanvas &chart, QSize size);
// Written anew (temporary file, then rename). False and *error in the operator's words.
bool SaveChartPicture(const ChartCanvas &chart, const QString &path, QSize size, QString *error);
void CopyChartPicture(const ChartCanvas &chart, QSize size);

// The chart laid out at layout's size and drawn scaled into target: vector on a PDF or
// SVG painter (a report's page). A layout larger than the target makes its texts smaller.
void PaintChart(const ChartCanvas &chart, QPainter &painter, const QRectF &target, QSize layout);
// The picture as an SVG document. The same chart gives the same bytes every time, so a
// picture that did not change need not be written again.
QByteArray ChartSvg(const ChartCanvas &chart, QSize size);

} // namespace qd::chartview
