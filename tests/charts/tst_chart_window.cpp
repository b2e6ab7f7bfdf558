// The charts as the operator meets them, on the offscreen platform: a chart of a small
// known listing with its axes, gap breaking, the note of undated records, zoom and the
// statistics, the pictures in three formats, and in the real window the records chart
// of "数据显示" and the live trend with its alarm.
#include "app/ui/ChartLimitsDialog.h"
#include "app/ui/ChartLimitsStore.h"
#include "app/ui/ChartPanels.h"
#include "app/ui/ChartPlotView.h"
#include "app/ui/ChartRecordView.h"
#include "app/ui/ChartSaveDialog.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "chartview/ChartCanvas.h"
#include "chartview/ChartPicture.h"
#include "common/Bytes.h"
#include "common/FakePort.h"
#include "common/TestClock.h"
#include "common/WindowControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QValueAxis>
#include <memory>

using namespace qd;
using namespace qd::charts;
using namespace qd::ui;

namespace {

// One stored record of the raw text: time bytes (BCD) and the two values' bytes.
QString Raw(int minute, int second, quint16 v1, quint16 v2, int hour = 14)
{
    // The number is printed in decimal and later read as a hex byte, which is what BCD amounts to:
    // minute 40 gives the token "40", where plain hex would give "28".
    auto bcd = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    auto hex = [](int b) { return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper(); };
    // The date is fixed at 30 December 2026, the same day At() uses, so both must change together.
    // Each value goes out high byte first: 2000 is 0x07D0 and becomes "07 D0", which the charts
    // show as 20.00. All arguments are passed to one arg() call, so the text put in for one
    // placeholder is not searched for another.
    return QStringLiteral(" 5B 5D 26 12 30 %1 %2 %3 %4 %5 %6 %7")
        .arg(bcd(hour), bcd(minute), bcd(second), hex(v1 >> 8), hex(v1 & 0xFF), hex(v2 >> 8), hex(v2 & 0xFF));
}

// Ten records a minute apart: channel 1 from 20.00 to 29.00, channel 2 60.00 with one 75.50.
QString KnownListing()
{
    QString raw;
    // The single 7550 at i == 4 makes the record of 14:04 recognisable in channel 2 and shifts its
    // mean to (9 * 60 + 75.5) / 10 = 61.55. Many expected values in the tests below rest on these
    // numbers.
    for (int i = 0; i < 10; ++i)
        raw += Raw(i, 0, quint16(2000 + 100 * i), i == 4 ? 7550 : 6000);
    return raw;
}

// Milliseconds of a local time on the day that Raw() writes, for comparison with the times of a
// series and the range of a chart.
qint64 At(int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 12, 30), QTime(hour, minute, second)).toMSecsSinceEpoch();
}

const chartview::ChartChannels kChannels{chartview::ChartChannel{QStringLiteral("土壤水分"), QStringLiteral("%")},
                                         chartview::ChartChannel{QStringLiteral("环境湿度"), QStringLiteral("%RH")}};

// The charts take their records through a shared pointer, so a test can hand over a temporary
// series without keeping it itself.
std::shared_ptr<RecordSeries> Series(const QString &raw)
{
    return std::make_shared<RecordSeries>(SeriesOfRaw(raw));
}

// Counts pixels near a colour: the lines are drawn in their channel's colour.
int PixelsLike(const QImage &image, QColor colour)
{
    // The distance is the sum of the three channel differences and must stay below 60. White is
    // 448 away from the blue of channel 1, and the blue and the green of the two channels are 159
    // apart, so neither the background nor the other line is counted. Strongly blended edge pixels
    // are left out as well.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                60)
                ++n;
        }
    return n;
}

} // namespace

// QTest runs the private slots in the order of their declaration and calls a slot ending in _data
// first to fill the rows of the test it is named after.
class TestChartWindow : public QObject {
    Q_OBJECT
private slots:
    void knownListingRendered();
    void gapBreaksTheLine_data();
    void gapBreaksTheLine();
    void undatedRecordsCountedInTheNote();
    void zoomUpdatesTheStatistics();
    void picturesInEveryFormat_data();
    void picturesInEveryFormat();
    void pictureRefusedWhereNoFileCanBe();
    void pictureDialogStaysAfterAWriteError();

    void limitsDialog_data();
    void limitsDialog();
    void limitsOfOneRecorder();
    void windowCharts();
    void liveValueOutsideItsLimitAlarmsOnce();
    void liveTrendSpansWhatWasRead();
    void listingMarksValuesOutsideLimits();

private:
    // These two are not slots, so QTest does not run them as tests. The window works inside dir,
    // and *port receives the fake port it created; a caller declares both before the window so
    // that they outlive it.
    std::unique_ptr<MainWindow> openWindow(QTemporaryDir &dir, FakePort **port);
    void shoot(QWidget *w, const QString &name);
};

// Draws the known listing at a fixed size without any view, then checks the axes, lines and limit
// lines of the chart itself and finally the colours in the image.
void TestChartWindow::knownListingRendered()
{
    chartview::ChartCanvas chart;
    chart.setChannels(kChannels);
    chart.setRecords(Series(KnownListing()));
    // The limit of 35 lies above the highest value, 29, so the value axis has to widen for the
    // limit and not just for the data.
    chart.setLimits({ChannelLimits{std::nullopt, 35}, ChannelLimits{}});
    const QImage image = chartview::RenderChartImage(chart, QSize(800, 500));
    QCOMPARE(image.size(), QSize(800, 500));

    // The picture's own copy laid out at 800 x 500 carries the same axes as the chart.
    QCOMPARE(chart.valueAxis(0)->titleText(), QStringLiteral("通道1 土壤水分 (%)"));
    QCOMPARE(chart.valueAxis(1)->titleText(), QStringLiteral("通道2 环境湿度 (%RH)"));
    QCOMPARE(chart.valueAxis(0)->alignment(), Qt::AlignLeft);
    QCOMPARE(chart.valueAxis(1)->alignment(), Qt::AlignRight);
    QCOMPARE(chart.timeAxis()->titleText(), QStringLiteral("时间 2026-12-30"));
    // The time axis runs exactly from the first record to the last, without a margin; the value
    // axes below are checked for having one within bounds.
    QCOMPARE(chart.timeAxis()->min().toMSecsSinceEpoch(), At(14, 0));
    QCOMPARE(chart.timeAxis()->max().toMSecsSinceEpoch(), At(14, 9));
    // Channel 1 runs 20 to 29 and its upper limit is 35: all of it in view, not much more.
    QVERIFY(chart.valueAxis(0)->min() <= 20 && chart.valueAxis(0)->min() > 10);
    QVERIFY(chart.valueAxis(0)->max() >= 35 && chart.valueAxis(0)->max() < 45);
    QVERIFY(chart.valueAxis(1)->min() <= 60 && chart.valueAxis(1)->max() >= 75.5);
    // The records are evenly a minute apart, so no gap splits them and one series holds all ten
    // points.
    QCOMPARE(chart.lines(0).size(), 1);
    QCOMPARE(chart.lines(0).first()->name(), QStringLiteral("土壤水分 (%)"));
    QCOMPARE(chart.lines(1).first()->name(), QStringLiteral("环境湿度 (%RH)"));
    QCOMPARE(chart.lines(0).first()->count(), 10);
    // A limit line is a straight one with two end points. A limit that is not set leaves its
    // series in place but empty, which the lower limit below shows.
    QCOMPARE(chart.limitLine(0, true)->count(), 2);
    QCOMPARE(chart.limitLine(0, true)->at(0).y(), 35.0);
    QCOMPARE(chart.limitLine(0, false)->count(), 0);
    // Both lines are drawn.
    QVERIFY(PixelsLike(image, QColor(0x1f, 0x5f, 0xbf)) > 200);
    // More than 200 matching pixels cannot come from a stray dot or a small legend mark alone, so
    // a line that is missing from the picture is noticed.
    QVERIFY(PixelsLike(image, QColor(0x1e, 0x8c, 0x4e)) > 200);
    // Pictures for looking at are written only when the environment variable names a folder; a
    // normal run leaves nothing behind. The second size is a low one, where titles and labels have
    // the least room.
    if (const QString dir = qEnvironmentVariable("QD4715_CHART_SHOTS"); !dir.isEmpty()) {
        image.save(QDir(dir).filePath(QStringLiteral("chart-known.png")));
        chartview::RenderChartImage(chart, QSize(470, 220))
            .save(QDir(dir).filePath(QStringLiteral("chart-known-low.png")));
    }
}

void TestChartWindow::gapBreaksTheLine_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<int>("pieces");
    // Three records a minute apart set the usual interval; the rows differ in how long the
    // recorder then stays silent.
    const QString before = Raw(0, 0, 100, 100) + Raw(1, 0, 110, 100) + Raw(2, 0, 120, 100);
    // From 14:02:00 to 14:05:00 is 180 s, exactly three intervals. A gap has to be longer than the
    // limit to break the line, so this one still joins.
    QTest::newRow("three intervals: one line") << before + Raw(5, 0, 130, 100) + Raw(6, 0, 140, 100) << 1;
    // One second more, 181 s, is past the limit of 180 s and breaks the line.
    QTest::newRow("a little more: two lines") << before + Raw(5, 1, 130, 100) + Raw(6, 1, 140, 100) << 2;
    QTest::newRow("an hour switched off: two lines") << before + Raw(2, 0, 130, 100, 15) + Raw(3, 0, 140, 100, 15) << 2;
}

void TestChartWindow::gapBreaksTheLine()
{
    QFETCH(QString, raw);
    QFETCH(int, pieces);
    chartview::ChartCanvas chart;
    chart.setRecords(Series(raw));
    // The limit is three times the usual interval and must not grow with the gap itself. In the
    // first row a plain average of the steps 60, 60, 180 and 60 s would be 90 s and give a limit
    // of 270 s, which would hide the break in the second row.
    QCOMPARE(chart.gapLimit(), qint64(3 * 60'000));
    // Both channels share the record times, so they break at the same place.
    QCOMPARE(chart.lines(0).size(), pieces);
    QCOMPARE(chart.lines(1).size(), pieces);
    // Unbroken, the first piece holds all five records; broken, it ends with the three before the
    // gap.
    QCOMPARE(chart.lines(0).first()->count(), pieces == 1 ? 5 : 3);
}

void TestChartWindow::undatedRecordsCountedInTheNote()
{
    chartview::ChartCanvas chart;
    // One undated record has erased bytes, the other has proper digits that form no calendar day.
    // They count alike and neither takes a place on the time axis.
    const QString raw = KnownListing() + QStringLiteral(" 5B 5D FF FF FF FF FF FF 00 01 00 02") +
                        QStringLiteral(" 5B 5D 26 02 30 10 00 00 00 01 00 02"); // 30 February
    chart.setRecords(Series(raw));
    QCOMPARE(chart.records().size(), 10);
    QCOMPARE(chart.note(), QStringLiteral("2 条记录日期无效，未画出"));
    // Records without any undated one among them must clear the note again, so it cannot outlive
    // the listing it was about.
    chart.setRecords(Series(KnownListing()));
    QCOMPARE(chart.note(), QString());
}

// Takes one view through the ways to change its range, by call, wheel, rubber band, drag and
// button, and checks that the statistics cover the shown range. The steps build on each other:
// showAll() or a fresh setRecords() brings back a known range before positions are computed.
void TestChartWindow::zoomUpdatesTheStatistics()
{
    ChartRecordView view;
    // The view needs a size and must be on screen, because the mouse positions below are computed
    // from its laid out plot area.
    view.resize(700, 450);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setRecords(Series(KnownListing()), kChannels);
    QCOMPARE(view.statisticsText(), QStringLiteral("土壤水分：最小 20.00 最大 29.00 平均 24.50 %（10条）\n"
                                                   "环境湿度：最小 60.00 最大 75.50 平均 61.55 %RH（10条）"));
    // Both ends of the range belong to it: 14:05 to 14:09 holds five records, 25.00 to 29.00, with
    // the mean 27.00.
    view.canvas()->showRange(At(14, 5), At(14, 9));
    QCOMPARE(view.statisticsText().section(u'\n', 0, 0),
             QStringLiteral("土壤水分：最小 25.00 最大 29.00 平均 27.00 %（5条）"));

    // The wheel narrows the range around the pointer, the statistics follow.
    view.canvas()->showAll();
    const QRectF area = view.canvas()->plotArea();
    // The way from chart to mouse goes over the scene: the canvas maps its own point to the scene
    // and the plot maps that to its viewport, which is where the events are sent.
    const QPoint middle = view.plot()->mapFromScene(view.canvas()->mapToScene(area.center()));
    // An angle of 360 is three notches of an ordinary wheel, at 120 each, turned away from the
    // user.
    QWheelEvent wheel(middle, view.plot()->mapToGlobal(middle), QPoint(), QPoint(0, 360), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.plot()->viewport(), &wheel);
    const qint64 span = view.canvas()->shownTo() - view.canvas()->shownFrom();
    // The full range is nine minutes, so the wheel has to bring it below 5.4 minutes. The exact
    // factor is left open, and the statistics are compared with the count the canvas reports.
    QVERIFY(span < 9 * 60'000 * 0.6);
    QVERIFY(view.statisticsText().contains(QStringLiteral("（%1条）").arg(view.canvas()->stats()[0].count)));
    QVERIFY(view.canvas()->stats()[0].count < 10);

    // The crosshair names the record under the pointer with both values.
    view.canvas()->showAll();
    // The series is passed along because the two channels have different value axes: 24 is a
    // height on the axis of channel 1. The point is that of the record of 14:04, the one with
    // 75.50 in channel 2.
    const QPointF fifth = view.canvas()->mapToPosition(QPointF(double(At(14, 4)), 24), view.canvas()->lines(0).first());
    const QString readout = view.plot()->readoutAt(view.plot()->mapFromScene(view.canvas()->mapToScene(fifth)));
    QCOMPARE(readout, QStringLiteral("2026-12-30 14:04:00\n土壤水分：24.00 %\n环境湿度：75.50 %RH"));

    // The history's way in: decoded records, the two type codes and a range.
    view.setRecords(QVector<ListedRecord>{{1, QStringLiteral("2026年12月30日14时00分00秒"), {1, 2}},
                                          {2, QStringLiteral("2026年12月30日14时10分00秒"), {3, 4}},
                                          {3, QStringLiteral("2026年12月30日14时20分00秒"), {5, 6}}},
                    5, 99, std::pair{At(14, 5), At(14, 20)});
    QCOMPARE(view.canvas()->valueAxis(0)->titleText(), QStringLiteral("通道1 电 压 值 (V)"));
    // Code 99 brings neither a name nor a unit, so the title falls back to the bare channel
    // number.
    QCOMPARE(view.canvas()->valueAxis(1)->titleText(), QStringLiteral("通道2"));
    // The range starts at 14:05, so the record of 14:00 is left out and those of 14:10 and 14:20
    // count, the last one lying on the end of the range.
    QCOMPARE(view.canvas()->stats()[0].count, 2);
    view.setRecords(Series(KnownListing()), kChannels);

    // A rubber band over the middle zooms to it, a drag with the right button moves along.
    view.canvas()->showAll();
    // Lets pending events run before pixel positions are taken from the chart.
    QTest::qWait(20);
    // Turns minutes after 14:00 into a viewport position under the range shown at the moment of
    // the call, so it must be called again after a zoom. The value 24 merely gives a height inside
    // the plot.
    auto at = [&](double minute) {
        const QPointF p = view.canvas()->mapToPosition(QPointF(double(At(14, 0)) + minute * 60'000, 24),
                                                       view.canvas()->lines(0).first());
        return view.plot()->mapFromScene(view.canvas()->mapToScene(p));
    };
    QWidget *viewport = view.plot()->viewport();
    // Both ends are computed before the press, while the full range is still shown.
    const QPoint bandFrom = at(2.5), bandTo = at(5.5);
    QTest::mousePress(viewport, Qt::LeftButton, {}, bandFrom);
    // The event is built by hand so that it carries the held button: a move has no button of its
    // own, but the list of pressed buttons must name the left one for it to count as a drag.
    QMouseEvent drag(QEvent::MouseMove, bandTo, viewport->mapToGlobal(bandTo), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drag);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, bandTo);
    // The band covers three minutes, 2.5 to 5.5. The check is repeated for a while because the
    // zoom need not be finished when the button is released.
    QTRY_VERIFY(view.canvas()->shownTo() - view.canvas()->shownFrom() < 4 * 60'000);
    // A mouse position is a whole pixel, and with 540 s across a view 700 pixels wide one pixel
    // stands for at least 0.77 s. Hence the tolerance of 20 s instead of an exact start.
    QVERIFY(qAbs(view.canvas()->shownFrom() - At(14, 2, 30)) < 20'000);
    QTRY_COMPARE(view.canvas()->stats()[0].count, 3); // 14:03, 14:04 and 14:05

    const qint64 before = view.canvas()->shownFrom();
    // The grab point is computed anew in the zoomed range; minute 4.5 lies inside it, and 60
    // pixels are enough to count as a drag.
    const QPoint grab = at(4.5), moved = grab + QPoint(60, 0);
    QTest::mousePress(viewport, Qt::RightButton, {}, grab);
    QMouseEvent pan(QEvent::MouseMove, moved, viewport->mapToGlobal(moved), Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(viewport, &pan);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, moved);
    QVERIFY(view.canvas()->shownFrom() < before); // dragged right: earlier records come in

    // "全部显示" brings every record back.
    view.findChild<QPushButton *>(QStringLiteral("chartShowAll"))->click();
    QCOMPARE(view.canvas()->shownFrom(), At(14, 0));
    QCOMPARE(view.canvas()->stats()[0].count, 10);

    // "复制图片" puts the picture on the clipboard.
    QGuiApplication::clipboard()->clear();
    view.findChild<QPushButton *>(QStringLiteral("chartCopy"))->click();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), view.plot()->size());
}

// Each format is recognised by its first bytes, so a file of the wrong kind under the right name
// is noticed.
void TestChartWindow::picturesInEveryFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    // The hex escape ends before the P, which is no hex digit, so the first byte is 0x89 alone.
    // The signature holds no zero byte and can be given as a plain string.
    QTest::newRow("png") << "chart.png" << QByteArray("\x89PNG\r\n\x1a\n");
    // The capitals are on purpose: the format is chosen by the suffix whatever its case.
    QTest::newRow("svg") << "chart.SVG" << QByteArray("<?xml");
    QTest::newRow("pdf") << "chart.pdf" << QByteArray("%PDF-");
}

void TestChartWindow::picturesInEveryFormat()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    chartview::ChartCanvas chart;
    chart.setChannels(kChannels);
    chart.setRecords(Series(KnownListing()));
    const QString path = dir.filePath(name);
    QString error;
    QVERIFY2(chartview::SaveChartPicture(chart, path, QSize(640, 400), &error), qPrintable(error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith(start));
    // endsWith() minds the case, so the branches have to spell the suffixes as the rows do; "SVG"
    // in small letters would send that row to the PDF checks.
    if (name.endsWith(QLatin1String("png"))) {
        QCOMPARE(QImage(path).size(), QSize(640, 400));
    } else if (name.endsWith(QLatin1String("SVG"))) {
        QVERIFY(bytes.contains("viewBox=\"0 0 640 400\""));
        // The channel name is found as text, so the picture keeps its letters as characters and
        // does not turn them into outlines.
        QVERIFY(QString::fromUtf8(bytes).contains(QStringLiteral("土壤水分")));
    } else {
        QVERIFY(bytes.contains("/MediaBox [0 0 640.000000 400.000000]")); // one point per pixel
        // A line end may follow the closing mark of a PDF, so it is trimmed away first.
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    }
}

void TestChartWindow::pictureRefusedWhereNoFileCanBe()
{
    QTemporaryDir dir;
    // A plain file stands where the path needs a folder. Such a path cannot be created whatever
    // rights the test runs with, which a write-protected folder would not ensure.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    chartview::ChartCanvas chart;
    QString error;
    QVERIFY(
        !chartview::SaveChartPicture(chart, dir.filePath(QStringLiteral("file/chart.png")), QSize(640, 400), &error));
    QVERIFY(!error.isEmpty());
    // Here the folder would do and the suffix is the reason: no format belongs to "gif". In the
    // next call the suffix is fine and the width of 10 pixels is refused.
    QVERIFY(!chartview::SaveChartPicture(chart, dir.filePath(QStringLiteral("chart.gif")), QSize(640, 400), &error));
    QVERIFY(!chartview::SaveChartPicture(chart, dir.filePath(QStringLiteral("chart.png")), QSize(10, 400), &error));
    // The refused size must not leave an empty or half-written file behind.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("chart.png"))));
}

// "保存图片…" of the window's records chart starts in the data folder; a picture that
// cannot be written is told and the dialog stays with what was typed.
void TestChartWindow::pictureDialogStaysAfterAWriteError()
{
    QList<Message> shown;
    // Messages are collected in a local list instead of being shown. The handler holds a reference
    // to that list, so it is taken out again at the end of the test.
    SetMessageHandler([&shown](const Message &m) {
        shown << m;
        return false;
    });
    QTemporaryDir dir;
    FakePort *port = nullptr;
    auto window = openWindow(dir, &port);
    QVERIFY(window);
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString impossible = dir.filePath(QStringLiteral("file/chart.png"));
    QString offered, kept;
    bool stayed = false;
    // savePicture() does not return while its dialog is open, so the work on the dialog is queued
    // beforehand and runs inside the dialog's own event loop. Without a dialog the lambda does
    // nothing and the checks below fail on the empty results.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<ChartSaveDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        offered = dialog->path();
        dialog->setPath(impossible);
        dialog->accept();
        // The results are kept and checked after the dialog has closed. A failing QVERIFY in here
        // would leave just the lambda, and the dialog would stay open and hold up the test.
        stayed = dialog->isVisible() && dialog->result() != QDialog::Accepted;
        kept = dialog->path();
        // The second path can be written, so this accept() closes the dialog and lets
        // savePicture() return.
        dialog->setPath(dir.filePath(QStringLiteral("data/chart.png")));
        dialog->accept();
    });
    Control<ChartRecordView>(window.get(), QStringLiteral("chartRecords"))->savePicture();
    QCOMPARE(QFileInfo(offered).absoluteDir(), QDir(dir.filePath(QStringLiteral("data"))));
    QVERIFY(stayed);
    QCOMPARE(kept, impossible);
    // One message for two attempts: the failure was told and the success was silent.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, QMessageBox::Warning);
    // The size of a missing file is 0, so this covers both that the file exists and that it has
    // content.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("data/chart.png"))).size() > 0);
    SetMessageHandler({});
}

// Needed before ChannelLimits can be the type of a test column and be fetched from it.
Q_DECLARE_METATYPE(ChannelLimits)

void TestChartWindow::limitsDialog_data()
{
    QTest::addColumn<QStringList>("boxes"); // lower 1, upper 1, lower 2, upper 2
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<ChannelLimits>("channel1");
    QTest::newRow("upper only") << QStringList{"", "35.5", "", ""} << true << ChannelLimits{std::nullopt, 35.5};
    // Zero is a limit like any other and differs from an empty box, which means no limit.
    QTest::newRow("both, negative") << QStringList{"-5", "0", "1", "2"} << true << ChannelLimits{-5, 0};
    QTest::newRow("none") << QStringList{"", "", "", ""} << true << ChannelLimits{};
    QTest::newRow("not a number") << QStringList{"abc", "", "", ""} << false << ChannelLimits{};
    // The fault sits in channel 2, so the order of the limits has to be checked for both channels.
    // In refused rows the last column is not compared.
    QTest::newRow("lower above upper") << QStringList{"", "", "9", "3"} << false << ChannelLimits{};
}

void TestChartWindow::limitsDialog()
{
    QFETCH(QStringList, boxes);
    QFETCH(bool, accepted);
    QFETCH(ChannelLimits, channel1);
    QList<Message> shown;
    SetMessageHandler([&shown](const Message &m) {
        shown << m;
        return false;
    });
    ChartLimitsDialog dialog({QStringLiteral("土壤水分"), QStringLiteral("环境湿度")});
    // The names stand in the order of the boxes column, so one index serves both.
    const QStringList names{"chartLimit1_lower", "chartLimit1_upper", "chartLimit2_lower", "chartLimit2_upper"};
    for (int i = 0; i < 4; ++i) {
        auto *box = dialog.findChild<QLineEdit *>(names[i]);
        QVERIFY(box);
        box->setText(boxes[i]);
        // Every box has its label as buddy.
        bool labelled = false;
        for (QLabel *l : dialog.findChildren<QLabel *>())
            labelled = labelled || l->buddy() == box;
        QVERIFY(labelled);
    }
    dialog.show();
    shoot(&dialog, QStringLiteral("dialog-limits.png"));
    dialog.accept();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    // A refusal must be told and an accepted input must raise no message, so a message appears
    // exactly when the dialog is not accepted.
    QCOMPARE(shown.isEmpty(), accepted);
    if (accepted)
        QCOMPARE(dialog.limits()[0], channel1);
    SetMessageHandler({});

    // The save dialog is shown here for its picture alone; it is not accepted, so nothing is
    // written to the path.
    ChartSaveDialog save;
    save.setPath(QStringLiteral("/tmp/曲线.png"));
    save.setPictureSize({1200, 700});
    save.show();
    shoot(&save, QStringLiteral("dialog-save.png"));
}

// "只用于此记录仪": the boxes show the recorder's own limits or those for every recorder,
// and 报警限值… of the live tab stores them for the recorder on the line alone.
void TestChartWindow::limitsOfOneRecorder()
{
    ChartLimitsDialog dialog({QStringLiteral("土壤水分"), QStringLiteral("环境湿度")});
    dialog.setLimits({ChannelLimits{std::nullopt, 35}, ChannelLimits{}});
    // The recorder comes with limits of its own, so the box starts ticked and the fields show 5
    // and nothing in place of the general 35.
    dialog.setRecorder(QStringLiteral("COM1，站 2"), Limits{ChannelLimits{5, std::nullopt}, ChannelLimits{}});
    auto *only = dialog.findChild<QCheckBox *>(QStringLiteral("chkLimitsRecorderOnly"));
    auto *lower = dialog.findChild<QLineEdit *>(QStringLiteral("chartLimit1_lower"));
    auto *upper = dialog.findChild<QLineEdit *>(QStringLiteral("chartLimit1_upper"));
    QVERIFY(only && only->isChecked());
    QCOMPARE(lower->text(), QStringLiteral("5"));
    QCOMPARE(upper->text(), QString());
    only->setChecked(false);
    QCOMPARE(lower->text(), QString());
    QCOMPARE(upper->text(), QStringLiteral("35"));
    // The dialog keeps two sets of texts and the tick chooses which one the fields show. Typing 36
    // changes the general set; switching to the recorder and back must lose neither 36 nor 5.
    upper->setText(QStringLiteral("36"));
    only->setChecked(true);
    QCOMPARE(lower->text(), QStringLiteral("5"));
    only->setChecked(false);
    QCOMPARE(upper->text(), QStringLiteral("36")); // what was typed stays
    dialog.accept();
    QVERIFY(!dialog.forRecorderOnly());
    QCOMPARE(dialog.limits()[0], (ChannelLimits{std::nullopt, 36}));

    SetMessageHandler([](const Message &) { return false; });
    QTemporaryDir dir;
    FakePort *port = nullptr;
    auto window = openWindow(dir, &port);
    QVERIFY(window);
    WindowContext &ctx = window->context();
    // Queued before the click, because the button opens a modal dialog and the click returns after
    // it has closed.
    QTimer::singleShot(0, this, [] {
        auto *d = qobject_cast<ChartLimitsDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        // The tick comes before the typing: changing it swaps the contents of the fields, so a 50
        // typed earlier would belong to the limits for every recorder.
        d->findChild<QCheckBox *>(QStringLiteral("chkLimitsRecorderOnly"))->setChecked(true);
        d->findChild<QLineEdit *>(QStringLiteral("chartLimit2_upper"))->setText(QStringLiteral("50"));
        d->accept();
    });
    Control<QPushButton>(ctx.window, QStringLiteral("cmdAlarmLimits"))->click();
    // With 0 for the number the recorder is known by its place alone, the port chosen in the
    // window and the station 2 that openWindow() entered.
    const RecorderRef onLine{0, Control<QComboBox>(ctx.window, QStringLiteral("Combo1"))->currentText(), 2};
    auto *store = ChartLimitsStore::of(ctx);
    QCOMPARE(store->ownLimits(onLine), std::optional(Limits{ChannelLimits{}, ChannelLimits{std::nullopt, 50}}));
    // The general limits stay empty and their file is not even created, so the 50 went to this
    // recorder alone. The trend below draws it because this recorder is on the line.
    QCOMPARE(store->limits(), Limits{});
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("limits.set"))));
    QCOMPARE(Control<ChartRecordView>(ctx.window, QStringLiteral("chartLiveTrend"))->canvas()->limits(),
             (Limits{ChannelLimits{}, ChannelLimits{std::nullopt, 50}}));
    SetMessageHandler({});
}

// Loads a window on a fake port with station 2 entered, which the replies and recorder references
// of the tests count on. Returns an empty pointer when loading fails, so callers check it before
// use.
std::unique_ptr<MainWindow> TestChartWindow::openWindow(QTemporaryDir &dir, FakePort **port)
{
    MainWindowOptions options;
    options.programDir = dir.path();
    // The assignment hands the new port to the caller and to the window at once. The parent owns
    // it, so the caller's pointer is good for as long as the window lives.
    options.makePort = [port](QObject *parent) { return *port = new FakePort(parent); };
    auto window = std::make_unique<MainWindow>(options);
    if (!window->load())
        return {};
    if (!(*port)->isOpen())
        (*port)->open();
    Control<QLineEdit>(window.get(), QStringLiteral("txtStationID"))->setText(QStringLiteral("2"));
    return window;
}

// Does nothing without the environment variable or without a widget, so tests can call it
// unconditionally.
void TestChartWindow::shoot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("QD4715_CHART_SHOTS");
    if (w && !dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name));
}

void TestChartWindow::windowCharts()
{
    SetMessageHandler([](const Message &) { return false; });
    QTemporaryDir dir;
    FakePort *port = nullptr;
    auto window = openWindow(dir, &port);
    QVERIFY(window);
    WindowContext &ctx = window->context();
    auto *chart = Control<ChartRecordView>(ctx.window, QStringLiteral("chartRecords"));
    // The listing is put where received text would stand, and the button then decodes it as it
    // would after a real transfer.
    Control<QPlainTextEdit>(ctx.window, QStringLiteral("txtReceive"))->setPlainText(KnownListing());
    Control<QPushButton>(ctx.window, QStringLiteral("Command3"))->click();
    QCOMPARE(chart->canvas()->records().size(), 10);
    // The channels as the software settings name them (3 and 2 by default).
    QCOMPARE(chart->canvas()->valueAxis(0)->titleText(), QStringLiteral("通道1 土壤水分 (%)"));
    QCOMPARE(chart->canvas()->valueAxis(1)->titleText(), QStringLiteral("通道2 环境湿度 (%RH)"));

    // The limits of limits.set reach the chart when they change.
    QString error;
    QVERIFY(ChartLimitsStore::of(ctx)->set({ChannelLimits{22, 27}, ChannelLimits{}}, &error));
    // Nothing is decoded again in between: storing the limits is enough to make the chart draw the
    // line at 22.
    QCOMPARE(chart->canvas()->limitLine(0, false)->count(), 2);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("limits.set"))));

    window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The tabs and waits up to the next button serve the pictures of the maximised and the normal
    // window; the checks do not depend on them.
    Control<QTabWidget>(ctx.window, QStringLiteral("SSTab1"))->setCurrentIndex(2);
    Control<QTabWidget>(ctx.window, QStringLiteral("SSTab2"))->setCurrentIndex(0);
    QTest::qWait(50);
    shoot(window.get(), QStringLiteral("window-records-max.png"));
    window->showNormal();
    window->resize(MainWindow::kClientWidth, MainWindow::kClientHeight);
    QTest::qWait(50);
    shoot(window.get(), QStringLiteral("window-records.png"));

    // Clearing the listing clears the chart too, and the note says that there is nothing to draw
    // instead of leaving bare axes.
    Control<QPushButton>(ctx.window, QStringLiteral("cmdClearShow"))->click();
    QCOMPARE(chart->canvas()->records().size(), 0);
    QCOMPARE(chart->canvas()->note(), QStringLiteral("没有可画的记录"));
    QTest::qWait(50);
    shoot(window.get(), QStringLiteral("window-records-empty.png"));
    SetMessageHandler({});
}

void TestChartWindow::liveValueOutsideItsLimitAlarmsOnce()
{
    SetMessageHandler([](const Message &) { return false; });
    TestClock clock; // the cyclic reading's timer and waits in virtual time
    QTemporaryDir dir;
    FakePort *port = nullptr;
    auto window = openWindow(dir, &port);
    QVERIFY(window);
    WindowContext &ctx = window->context();
    QVERIFY(ChartLimitsStore::of(ctx)->set({ChannelLimits{std::nullopt, 30}, ChannelLimits{}}, nullptr));
    auto *panel = window->findChild<ChartTrendPanel *>();
    auto *alarms = Control<QListWidget>(ctx.window, QStringLiteral("lstAlarms"));
    auto *box = Control<QLineEdit>(ctx.window, QStringLiteral("txtValue1"), 0);
    auto *trend = Control<ChartRecordView>(ctx.window, QStringLiteral("chartLiveTrend"));
    // Taken before the first read, as the look to which the box must return when an alarm ends.
    const QString normalStyle = box->styleSheet();

    // 25.34 and 40.00 (divisor 100) first, then channel 1 at 35.00 for several reads.
    quint16 channel1 = 2534;
    // The reply is built anew for each request and reads channel1 by reference, so assigning the
    // variable changes what the next read delivers. 2534 is 0x09E6 and is shown as 25.34; the
    // fixed 0F A0 is 4000, or 40.00, in channel 2. The leading 02 is the station entered in the
    // window.
    port->responder = [&channel1](const QByteArray &) {
        const QByteArray text = QStringLiteral("02 03 04 %1 %2 0F A0")
                                    .arg(channel1 >> 8, 2, 16, QLatin1Char('0'))
                                    .arg(channel1 & 0xFF, 2, 16, QLatin1Char('0'))
                                    .toLatin1();
        return withCrc(hex(text.constData()));
    };
    Control<QLineEdit>(ctx.window, QStringLiteral("txtTimerSet"), 0)->setText(QStringLiteral("20"));
    Control<QPushButton>(ctx.window, QStringLiteral("cmdOneM"))->click();
    // At least two reads inside the limit come first, to show that normal values raise no alarm
    // and leave the box as it was.
    QVERIFY(clock.runUntil([&] { return panel->trend().series().size() >= 2; }, 5000));
    QVERIFY2(alarms->count() == 0, qPrintable(alarms->count() ? alarms->item(0)->text() : QString()));
    QCOMPARE(box->styleSheet(), normalStyle);

    channel1 = 3500;
    const qsizetype before = panel->trend().series().size();
    // Four further reads give an alarm raised per read the chance to show up as several entries.
    QVERIFY(clock.runUntil([&] { return panel->trend().series().size() >= before + 4; }, 5000));
    QCOMPARE(alarms->count(), 1); // once, not once per read
    // The entry begins with its time, which depends on the run, so only the end is compared.
    QVERIFY(alarms->item(0)->text().endsWith(QStringLiteral("土壤水分 35.00 % 高于上限 30.00")));
    QVERIFY(box->styleSheet().contains(QStringLiteral("#e00000")));
    // The line in the trend takes the alarm colour along with the value box, and the limit is
    // drawn beside it.
    QCOMPARE(trend->canvas()->lines(0).first()->pen().color(), QColor(0xe0, 0x00, 0x00));
    QCOMPARE(trend->canvas()->limitLine(0, true)->count(), 2);

    channel1 = 2000; // back inside: the alarm ends, a new excursion alarms again
    // The return inside must have been seen by a read before the value goes out again. Without
    // this wait 35.00 could be followed directly by 31.00, which is still the same excursion and
    // raises nothing.
    QVERIFY(clock.runUntil([&] { return box->styleSheet() == normalStyle; }, 5000));
    channel1 = 3100;
    QVERIFY(clock.runUntil([&] { return alarms->count() == 2; }, 5000));
    QCOMPARE(alarms->count(), 2);

    window->resize(MainWindow::kClientWidth, MainWindow::kClientHeight);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(100);
    shoot(window.get(), QStringLiteral("window-live.png"));
    // The trend names the channels as the loaded settings do, not as the design did.
    QCOMPARE(trend->canvas()->valueAxis(0)->titleText(), QStringLiteral("通道1 土壤水分 (%)"));
    QCOMPARE(trend->canvas()->lines(1).first()->name(), QStringLiteral("环境湿度 (%RH)"));

    // "停止" keeps the picture; the next "循环" starts a new one.
    Control<QPushButton>(ctx.window, QStringLiteral("cmdStopOnce"))->click();
    // Gives a read that is still under way the time to end, so the number taken next no longer
    // changes.
    clock.run(300);
    const qsizetype kept = panel->trend().series().size();
    QVERIFY(kept > 0);
    QCOMPARE(trend->canvas()->records().size(), kept);
    Control<QPushButton>(ctx.window, QStringLiteral("cmdOneM"))->click();
    // Checked straight after the click, before the clock moves on: the old trend is dropped when
    // the cycle starts and not when its first value arrives.
    QVERIFY(panel->trend().series().size() == 0);
    Control<QPushButton>(ctx.window, QStringLiteral("cmdStopOnce"))->click();
    clock.run(300);
    SetMessageHandler({});
}

// The trend's time axis starts at the first read of the cycle, not an hour before the
// last one: a few reads fill the chart rather than a few pixels at its right end.
void TestChartWindow::liveTrendSpansWhatWasRead()
{
    SetMessageHandler([](const Message &) { return false; });
    QTemporaryDir dir;
    FakePort *port = nullptr;
    auto window = openWindow(dir, &port);
    QVERIFY(window);
    // The same reply to each request, 25.34 and 40.00, since the times matter here and not the
    // values.
    port->responder = [](const QByteArray &) { return withCrc(hex("02 03 04 09 E6 0F A0")); };
    auto *panel = window->findChild<ChartTrendPanel *>();
    chartview::ChartCanvas *canvas = Control<ChartRecordView>(window.get(), QStringLiteral("chartLiveTrend"))->canvas();
    Control<QLineEdit>(window.get(), QStringLiteral("txtTimerSet"), 0)->setText(QStringLiteral("20"));
    Control<QPushButton>(window.get(), QStringLiteral("cmdOneM"))->click();
    // There is no virtual clock in this test, so the reads come in real time and the check is
    // repeated for up to five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(panel->trend().series().size() >= 3, 5000);
    // A reference into the running trend. No events are handled between here and the comparisons,
    // so no read can be added while they are made.
    const QVector<qint64> &read = panel->trend().series().time;
    QCOMPARE(canvas->shownFrom(), read.first());
    QVERIFY(canvas->shownTo() >= read.last());
    // A few reads lie well within a minute, while an axis of a full hour would span 3,600,000 ms.
    QVERIFY2(canvas->shownTo() - canvas->shownFrom() <= 60'000,
             qPrintable(QString::number(canvas->shownTo() - canvas->shownFrom())));
    Control<QPushButton>(window.get(), QStringLiteral("cmdStopOnce"))->click();
    QTest::qWait(100);
    SetMessageHandler({});
}

// The listing colours each value outside the limits of the recorder on the line: its own
// limits when it has them, else those for every recorder.
void TestChartWindow::listingMarksValuesOutsideLimits()
{
    SetMessageHandler([](const Message &) { return false; });
    QTemporaryDir dir;
    FakePort *port = nullptr;
    auto window = openWindow(dir, &port);
    QVERIFY(window);
    WindowContext &ctx = window->context();
    auto *listing = Control<QPlainTextEdit>(ctx.window, QStringLiteral("txtHaveDone"));
    // The values of the listing's lines that are marked, as "line:value".
    const auto marked = [listing] {
        QStringList out;
        for (QTextBlock b = listing->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().foreground().color() == QColor(0xe0, 0x00, 0x00))
                    out << QStringLiteral("%1:%2").arg(b.blockNumber()).arg(it.fragment().text());
        return out;
    };
    auto *store = ChartLimitsStore::of(ctx);
    QVERIFY(store->set({ChannelLimits{}, ChannelLimits{std::nullopt, 70}}, nullptr));
    Control<QPlainTextEdit>(ctx.window, QStringLiteral("txtReceive"))->setPlainText(KnownListing());
    Control<QPushButton>(ctx.window, QStringLiteral("Command3"))->click();
    QCOMPARE(marked(), QStringList{QStringLiteral("4:75.50")});

    const RecorderRef onLine{0, Control<QComboBox>(ctx.window, QStringLiteral("Combo1"))->currentText(), 2};
    // The recorder's own limits replace the general ones as a whole and are not merged channel by
    // channel. With no limit for channel 2 among them the 75.50 loses its mark, although the
    // general 70 still stands.
    QVERIFY(store->setForRecorder(onLine, Limits{ChannelLimits{std::nullopt, 26}, ChannelLimits{}}, nullptr));
    Control<QPushButton>(ctx.window, QStringLiteral("Command3"))->click();
    QCOMPARE(marked(), (QStringList{QStringLiteral("7:27.00"), QStringLiteral("8:28.00"), QStringLiteral("9:29.00")}));
    // The records chart draws the same limits.
    QCOMPARE(Control<ChartRecordView>(ctx.window, QStringLiteral("chartRecords"))->canvas()->limits(),
             (Limits{ChannelLimits{std::nullopt, 26}, ChannelLimits{}}));

    // Another station: the limits for every recorder again.
    Control<QLineEdit>(ctx.window, QStringLiteral("txtStationID"))->setText(QStringLiteral("3"));
    // Station 3 has no limits of its own, so decoding the same text again brings back the mark set
    // by the general 70.
    Control<QPushButton>(ctx.window, QStringLiteral("Command3"))->click();
    QCOMPARE(marked(), QStringList{QStringLiteral("4:75.50")});
    SetMessageHandler({});
}

// This form of the main function creates a QApplication, which the widgets and charts need before
// any of them is built.
QTEST_MAIN(TestChartWindow)
#include "tst_chart_window.moc"
