#pragma once
// A chart with everything around it: "全部显示" to show every record again, saving and
// copying the picture, the alarm limits, and the lowest, highest and mean value of each
// channel over what is shown. The records chart of "数据显示", the live trend and the
// history use it alike.
#include "chartview/ChartCanvas.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace qd::ui {

class ChartPlotView;

class ChartRecordView : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool statistics = true;   // the statistics lines under the chart
        bool limitsButton = true; // "报警限值…"
    };
    ChartRecordView(const Options &options, QWidget *parent = nullptr);
    explicit ChartRecordView(QWidget *parent = nullptr) : ChartRecordView(Options{}, parent) {}

    chartview::ChartCanvas *canvas() const { return m_canvas; }
    ChartPlotView *plot() const { return m_plot; }

    // The history tab hands over its records and the channels' measurement types.
    void setRecords(std::shared_ptr<const charts::RecordSeries> records, const chartview::ChartChannels &channels);
    // The same from decoded records and the two channels' measurement type codes; the
    // range shown becomes [from, to] when given (ms since the epoch), else all records.
    void setRecords(const QVector<ListedRecord> &records, double sensor1Type, double sensor2Type,
                    std::optional<std::pair<qint64, qint64>> range = std::nullopt);

    // The statistics of the range shown, as the lines under the chart say them.
    QString statisticsText() const;

    // The size first offered for a saved picture; later the last one used.
    static QSize defaultPictureSize() { return {1200, 700}; }
    // Where "保存图片…" starts (the data folder of the program's folder) until a picture
    // was saved elsewhere; it is made when missing.
    void setPictureFolder(const QString &folder) { m_pictureFolder = folder; }
    // "保存图片…": the dialog, which saves the picture itself.
    void savePicture();

signals:
    void showAllPressed();
    void limitsPressed();
    // The operator zoomed, dragged or chose a range.
    void looked();

private:
    void updateStatistics();

    chartview::ChartCanvas *m_canvas;
    ChartPlotView *m_plot;
    QLabel *m_statistics = nullptr;
    QString m_pictureFolder;
    QString m_lastFolder;
    QSize m_lastSize = defaultPictureSize();
};

} // namespace qd::ui
