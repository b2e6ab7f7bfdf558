// The window on the screens technicians have: a 1366 × 768 laptop and a 1024 × 768
// screen, in both languages. With the traffic monitor open (docked, then floating) no
// control of any tab lies under the monitor or off the screen and the window keeps its
// height; every chart names both channels' axes with their units at the window's first
// size.
#include "TestPort.h"
#include "app/ui/ChartRecordView.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "app/ui/TrafficMonitorDock.h"
#include "appinfo/Language.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QValueAxis>
#include <memory>

using namespace qd::ui;

class TestWindowFit : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void monitorCoversNothing_data();
    void monitorCoversNothing();
    void chartsNameBothAxes_data();
    void chartsNameBothAxes();

private:
    // A loaded window in the language ("" for the recorder's texts), centred on the
    // screen of that name and shown.
    MainWindow *open(const QString &language, const QString &screenName);
    template <typename T> T *control(const char *name) const { return m_window->findChild<T *>(QLatin1String(name)); }
    // Every control of every page of the window's tabs that is on show with its page
    // brought to the front; check(control) for each.
    void forEachControl(const std::function<void(QWidget *)> &check);

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

namespace {

QScreen *ScreenNamed(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

QRect GlobalRect(const QWidget *w)
{
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

// What the operator reads or works: captions, boxes, lists, buttons, tables, charts.
bool IsControl(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    if (qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent) ||
        (parent && qobject_cast<const QAbstractScrollArea *>(parent->parentWidget())))
        return false; // a part of a list, date box or scrolled area
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QAbstractScrollArea *>(w) || (qobject_cast<const QLabel *>(w) && w->width() > 0);
}

QString Named(const QWidget *w)
{
    QString text;
    if (auto *l = qobject_cast<const QLabel *>(w))
        text = l->text();
    else if (auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
        .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(), text)
        .arg(GlobalRect(w).x())
        .arg(GlobalRect(w).y())
        .arg(w->width())
        .arg(w->height());
}

} // namespace

void TestWindowFit::cleanup()
{
    m_window.reset();
    SetMessageHandler({});
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

MainWindow *TestWindowFit::open(const QString &language, const QString &screenName)
{
    if (!language.isEmpty() && !qd::InstallLanguage(language))
        return nullptr;
    SetMessageHandler([](const Message &) { return false; });
    for (const auto &[name, line] : {std::pair{"comm.set", "4,9600\r\n"}, {"ModSet.set", "3,2,1\r\n"}}) {
        QFile f(m_dir.filePath(QLatin1String(name)));
        if (!f.open(QIODevice::WriteOnly))
            return nullptr;
        f.write(line);
    }
    QScreen *screen = ScreenNamed(screenName);
    if (!screen)
        return nullptr;
    MainWindowOptions options;
    options.programDir = m_dir.path();
    options.makePort = [](QObject *parent) { return new TestPort(parent); };
    m_window = std::make_unique<MainWindow>(options);
    QSignalSpy opened(m_window.get(), &MainWindow::archiveOpened);
    if (!m_window->load() || !opened.wait(10000))
        return nullptr;
    m_window->setScreen(screen);
    m_window->move(screen->availableGeometry().center() - m_window->rect().center());
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get()) ? m_window.get() : nullptr;
}

void TestWindowFit::forEachControl(const std::function<void(QWidget *)> &check)
{
    auto *tabs = control<QTabWidget>("SSTab1");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // The inner tabs (SSTab2, the history's table and chart) page by page too.
        const QList<QTabWidget *> inner = tabs->widget(i)->findChildren<QTabWidget *>();
        const int rounds = inner.isEmpty() ? 1 : inner.first()->count();
        for (int page = 0; page < rounds; ++page) {
            if (!inner.isEmpty())
                inner.first()->setCurrentIndex(page);
            QApplication::processEvents();
            for (QWidget *w : tabs->widget(i)->findChildren<QWidget *>())
                if (w->isVisible() && IsControl(w))
                    check(w);
        }
    }
    tabs->setCurrentIndex(0);
}

void TestWindowFit::monitorCoversNothing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("docked"); // beside the tabs, rather than its own window
    QTest::newRow("laptop, recorder's texts") << QString() << "laptop" << true;
    QTest::newRow("laptop, en") << "en"
                                << "laptop" << true;
    QTest::newRow("1024, recorder's texts") << QString() << "small" << true;
    QTest::newRow("1024, en") << "en"
                              << "small" << true;
}

void TestWindowFit::monitorCoversNothing()
{
    QFETCH(QString, language);
    QFETCH(QString, screen);
    QFETCH(bool, docked);
    QVERIFY(open(language, screen));
    const QRect area = m_window->screen()->availableGeometry();
    const QRect before = m_window->frameGeometry();
    const QSize tabs = control<QWidget>("SSTab1")->size();
    QVERIFY2(area.contains(before), "the window alone fits the screen");

    control<QPushButton>("cmdTrafficMonitor")->click();
    auto *dock = m_window->findChild<TrafficMonitorDock *>();
    QVERIFY(dock && dock->isVisible());
    QCOMPARE(!dock->isFloating(), docked);
    QApplication::processEvents();
    const auto monitorRect = [dock] { return dock->isFloating() ? dock->frameGeometry() : GlobalRect(dock); };
    const auto noneCovered = [&] {
        QVERIFY2(area.contains(m_window->frameGeometry()), "the window stays on its screen");
        QVERIFY2(area.contains(monitorRect()), "the monitor stays on the screen");
        QVERIFY2(area.contains(GlobalRect(control<QLabel>("lblStatusLine"))), "the status line stays on the screen");
        forEachControl([&](QWidget *w) {
            QVERIFY2(area.contains(GlobalRect(w)), qPrintable(QStringLiteral("off the screen: ") + Named(w)));
            QVERIFY2(!GlobalRect(w).intersects(monitorRect()),
                     qPrintable(QStringLiteral("under the monitor: ") + Named(w)));
        });
    };
    noneCovered();
    if (QTest::currentTestFailed())
        return;
    // Beside the tabs, which keep their room, and never below them.
    QCOMPARE(m_window->frameGeometry().height(), before.height());
    QCOMPARE(control<QWidget>("SSTab1")->size(), tabs);
    const QPoint tabsAt = GlobalRect(control<QWidget>("SSTab1")).topLeft();

    // Floated, the window gives the room back: the tabs and the monitor stay where they are.
    dock->setFloating(true);
    QApplication::processEvents();
    QCOMPARE(m_window->frameGeometry().size(), before.size());
    QCOMPARE(GlobalRect(control<QWidget>("SSTab1")).topLeft(), tabsAt);
    const QRect floating = dock->frameGeometry();
    QVERIFY(!floating.intersects(m_window->frameGeometry()));
    noneCovered();
    if (QTest::currentTestFailed())
        return;
    // Closed and opened again: the same place.
    control<QPushButton>("cmdTrafficMonitor")->click();
    QVERIFY(!dock->isVisible());
    control<QPushButton>("cmdTrafficMonitor")->click();
    QVERIFY(dock->isVisible());
    QCOMPARE(dock->frameGeometry(), floating);

    // Docked again, then closed: the window is as it was before it opened.
    const QRect alone = m_window->frameGeometry();
    dock->setFloating(false);
    QApplication::processEvents();
    QCOMPARE(control<QWidget>("SSTab1")->size(), tabs);
    noneCovered();
    control<QPushButton>("cmdTrafficMonitor")->click();
    QApplication::processEvents();
    QCOMPARE(m_window->frameGeometry(), alone);
}

void TestWindowFit::chartsNameBothAxes_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("recorder's texts") << QString();
    QTest::newRow("en") << "en";
}

void TestWindowFit::chartsNameBothAxes()
{
    QFETCH(QString, language);
    QVERIFY(open(language, QStringLiteral("laptop")));
    QCOMPARE(m_window->size(), QSize(MainWindow::kClientWidth, MainWindow::kClientHeight));
    auto *tabs = control<QTabWidget>("SSTab1");
    const struct {
        const char *chart;
        int tab;
        const char *innerTabs; // the page of these tabs that holds the chart is brought forward
    } charts[] = {{"chartLiveTrend", 0, nullptr}, {"chartRecords", 2, "SSTab2"}, {"chartHistory", 3, "tabHistoryView"}};
    for (const auto &c : charts) {
        tabs->setCurrentIndex(c.tab);
        auto *view = control<ChartRecordView>(c.chart);
        if (c.innerTabs) {
            auto *inner = control<QTabWidget>(c.innerTabs);
            for (int i = 0; i < inner->count(); ++i)
                if (inner->widget(i)->isAncestorOf(view) || inner->widget(i) == view)
                    inner->setCurrentIndex(i);
        }
        QTRY_VERIFY(view->isVisible());
        QTest::qWait(50); // the chart lays itself out after it is shown
        const qreal room = view->canvas()->plotArea().height();
        QVERIFY2(room > 40, c.chart);
        const char *units[] = {"%", "%RH"}; // soil moisture and air humidity (ModSet.set 3,2)
        for (int channel = 0; channel < 2; ++channel) {
            QValueAxis *axis = view->canvas()->valueAxis(channel);
            const QString title = axis->titleText();
            const QString where =
                QStringLiteral("%1 channel %2: \"%3\"").arg(QLatin1String(c.chart)).arg(channel + 1).arg(title);
            QVERIFY2(axis->isTitleVisible(), qPrintable(where));
            QVERIFY2(title.endsWith(QLatin1String(units[channel])) ||
                         title.endsWith(QStringLiteral("%1)").arg(QLatin1String(units[channel]))),
                     qPrintable(where));
            QVERIFY2(QFontMetricsF(axis->titleFont()).horizontalAdvance(title) <= room, qPrintable(where));
        }
    }
}

// Two screens side by side, as the tests need them: the platform reads them when the
// application starts.
int main(int argc, char **argv)
{
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("screens.json"));
    QJsonArray screens;
    const struct {
        const char *name;
        int x, width, height;
    } made[] = {{"laptop", 0, 1366, 768}, {"small", 1366, 1024, 768}};
    for (const auto &s : made)
        screens.append(QJsonObject{{"name", QLatin1String(s.name)},
                                   {"x", s.x},
                                   {"y", 0},
                                   {"width", s.width},
                                   {"height", s.height},
                                   {"logicalDpi", 96},
                                   {"logicalBaseDpi", 96},
                                   {"dpr", 1.0}});
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(QJsonDocument(QJsonObject{{"windowFrameMargins", true}, {"screens", screens}}).toJson());
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(path));
    QApplication app(argc, argv);
    TestWindowFit test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window_fit.moc"
