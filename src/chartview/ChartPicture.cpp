/*
 * Draws a chart into a picture by working on a copy of it. A private scene takes the copy, lays it
 * out at the wanted size and reduces its records for the new plot width; the image, SVG, PDF and
 * report output then paint that scene through a QPainter. The clipboard and the PNG file share the
 * image path, and a saved SVG file holds the same bytes the SVG function returns. Saving checks
 * the name and the size before it opens the file.
 */
#include "ChartPicture.h"

#include "ChartCanvas.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {
// The texts of this file for the translations (context "qd::chartview::ChartPicture").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::chartview::ChartPicture)
};
} // namespace

namespace qd::chartview {

std::optional<PictureFormat> PictureFormatOf(const QString &path)
{
    // suffix() is the part after the last dot, so "week.1.PNG" is taken as PNG while
    // "chart.png.bak" is refused.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("png"))
        return PictureFormat::Png;
    if (ext == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (ext == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    return std::nullopt;
}

namespace {

// The copy of the chart laid out at the picture's size, in a scene of its own.
class PictureScene {
public:
    PictureScene(const ChartCanvas &chart, QSize size)
    {
        m_chart = chart.copy().release();
        m_scene.addItem(m_chart); // the scene owns it from here
        m_chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
        m_chart->refresh(); // reduced for the picture's plot width
        // The chart lays out its axes on posted events: let them in before drawing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // The first layout can change the room the axis labels take and with it the plot's width,
        // so the records are reduced again for the width now in force and the layout events this
        // causes are delivered too.
        m_chart->refresh();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    void render(QPainter &painter, const QRectF &target)
    {
        m_scene.render(&painter, target, QRectF(QPointF(0, 0), m_chart->size()));
    }

private:
    QGraphicsScene m_scene;
    ChartCanvas *m_chart = nullptr;
};

} // namespace

QImage RenderChartImage(const ChartCanvas &chart, QSize size)
{
    PictureScene scene(chart, size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

bool SaveChartPicture(const ChartCanvas &chart, const QString &path, QSize size, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const auto format = PictureFormatOf(path);
    if (!format)
        return fail(Tr::tr("图片须以 .png、.svg 或 .pdf 结尾：%1").arg(path));
    if (size.width() < kPictureMinSide || size.height() < kPictureMinSide || size.width() > kPictureMaxSide ||
        size.height() > kPictureMaxSide)
        return fail(Tr::tr("图片的宽和高须在 %1 到 %2 之间").arg(kPictureMinSide).arg(kPictureMaxSide));
    // The data goes to a temporary file. Each return below without commit() drops it, and a file
    // already at path stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(Tr::tr("无法写入 %1：%2").arg(path, file.errorString()));
    switch (*format) {
    case PictureFormat::Png:
        if (!RenderChartImage(chart, size).save(&file, "PNG"))
            return fail(Tr::tr("无法写入 %1").arg(path));
        break;
    case PictureFormat::Svg: {
        const QByteArray svg = ChartSvg(chart, size);
        if (svg.isEmpty() || file.write(svg) != svg.size())
            return fail(Tr::tr("无法写入 %1").arg(path));
        break;
    }
    case PictureFormat::Pdf: {
        PictureScene scene(chart, size);
        QPdfWriter pdf(&file);
        pdf.setResolution(72); // one point per pixel of the chart
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // ExactMatch keeps the page at the chart's own size; a fuzzy match could snap it to a
        // standard page that is a few points larger or smaller.
        pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setTitle(QStringLiteral("QD4715"));
        QPainter painter;
        if (!painter.begin(&pdf))
            return fail(Tr::tr("无法写入 %1").arg(path));
        scene.render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        // The PDF is completed when the painter ends, which has to happen before the commit below.
        painter.end();
        break;
    }
    }
    if (!file.commit())
        return fail(Tr::tr("无法写入 %1：%2").arg(path, file.errorString()));
    return true;
}

void PaintChart(const ChartCanvas &chart, QPainter &painter, const QRectF &target, QSize layout)
{
    // The scene keeps its proportions when drawn: a layout of 800 x 400 in a target of 400 x 400
    // is scaled by 0.5 and covers 400 x 200.
    PictureScene scene(chart, layout);
    scene.render(painter, target);
}

QByteArray ChartSvg(const ChartCanvas &chart, QSize size)
{
    PictureScene scene(chart, size);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("QD4715"));
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    scene.render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // The generator writes the document to the buffer when the painter ends, so the data is read
    // after that.
    painter.end();
    return buffer.data();
}

void CopyChartPicture(const ChartCanvas &chart, QSize size)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(RenderChartImage(chart, size));
}

} // namespace qd::chartview
