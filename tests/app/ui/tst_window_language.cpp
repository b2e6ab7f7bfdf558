// The window under the English translation: captions of the tabs in English, a message
// box in English, no Chinese left on any tab, in any dialog or message box, counts in
// their plural forms, and every caption wide enough for its button, check box or label
// in both languages. The login window in each language.
#include "TestPort.h"
#include "app/ui/AboutBox.h"
#include "app/ui/ChartLimitsDialog.h"
#include "app/ui/ChartRecordView.h"
#include "app/ui/ChartSaveDialog.h"
#include "app/ui/DiagPanel.h"
#include "app/ui/FindDeviceDialog.h"
#include "app/ui/LoginWindow.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "app/ui/TrafficMonitorDock.h"
#include "appinfo/Language.h"
#include "chartview/ChartCanvas.h"
#include "credentials/CredentialStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <memory>

using qd::ui::MainWindow;

// Builds the real main window on a TestPort, in a chosen language, and compares what its widgets
// show with fixed texts or with a pattern for Chinese characters. All tests but the last get their
// window from open(), which installs the translator first, because texts made before that would
// stay untranslated. Message boxes do not appear: the handler set by open() collects them in
// m_messages, where the tests read them. cleanup() takes window, handler, messages and translators
// away again, so that no language reaches the next run; two tests also call it themselves between
// two languages.
class TestWindowLanguage : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds this slot by its name and calls it after each test function and after each
    // data row, failed ones included.
    void cleanup();
    void englishCaptions_data();
    void englishCaptions();
    void englishMessages();
    void chineseMessages();
    void noChineseOnTranslatedTabs();
    void noChineseInDialogsAndBoxes();
    void pluralForms_data();
    void pluralForms();
    void captionsFit_data();
    void captionsFit();
    void loginWindowInOneLanguage_data();
    void loginWindowInOneLanguage();

private:
    // A loaded window in the language ("" for none installed), shown on the offscreen screen.
    MainWindow *open(const QString &language);
    // Looks a control up by its objectName, index in brackets included, as in "Label8(0)"; null
    // when the window has none of that name.
    QWidget *control(const QString &name) const { return m_window->findChild<QWidget *>(name); }
    // The tab pages of SSTab1, all covered by the translation.
    QList<QWidget *> translatedPages() const;

    // One folder for the whole run. Files stay in it from test to test, so open() writes the
    // settings it depends on anew each time.
    QTemporaryDir m_dir;
    // Owns the window; null before open() and after cleanup(). The pointer that open() returns is
    // only borrowed from here.
    std::unique_ptr<MainWindow> m_window;
    // In order of arrival. The tests count and index from 0, so it must be empty before the action
    // under test.
    QList<qd::ui::Message> m_messages;
};

// Reports every failed step as null, and the callers wrap the call in QVERIFY. QVERIFY itself
// returns without a value, so it cannot stand in a function that returns a pointer.
MainWindow *TestWindowLanguage::open(const QString &language)
{
    // Has to come before the window is made. An empty language installs nothing, and it does not
    // remove a translator that is already there: that is the work of cleanup().
    if (!language.isEmpty() && !qd::InstallLanguage(language))
        return nullptr;
    // Set before load(), so that messages raised while loading are collected too. It returns false
    // for every message, questions included.
    qd::ui::SetMessageHandler([this](const qd::ui::Message &m) {
        m_messages << m;
        return false;
    });
    // Only the first entry spells out std::pair; the list takes its element type from it and the
    // second entry is converted. Both files must be there before load(), since the channel title
    // expected in englishCaptions comes from ModSet.set.
    for (const auto &[name, line] : {std::pair{"comm.set", "4,9600\r\n"}, {"ModSet.set", "0,2,1\r\n"}}) {
        QFile f(m_dir.filePath(QLatin1String(name)));
        // WriteOnly truncates, so a file left by an earlier test is replaced whole. The file
        // closes at the end of each pass, which puts its text on disk before the window reads it.
        if (!f.open(QIODevice::WriteOnly))
            return nullptr;
        f.write(line);
    }
    qd::ui::MainWindowOptions options;
    options.programDir = m_dir.path();
    options.makePort = [](QObject *parent) { return new TestPort(parent); };
    // The new window is built before the assignment destroys an old one, so a second open()
    // without cleanup() would have two windows alive for a moment.
    m_window = std::make_unique<MainWindow>(options);
    if (!m_window->load())
        return nullptr;
    m_window->show();
    // show() only asks for the window; the wait lets the event loop run until it is exposed, and a
    // timeout gives null.
    return QTest::qWaitForWindowExposed(m_window.get()) ? m_window.get() : nullptr;
}

namespace {

const QRegularExpression &Chinese()
{
    // Three Unicode ranges: CJK punctuation, the unified ideographs, and the full-width forms. The
    // outer two matter because a leftover full-width bracket "（" (U+FF08) or stop "。" (U+3002)
    // counts as Chinese even with no ideograph beside it.
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return chinese;
}

// Every text a widget and its children show (captions, titles, entries, tooltips) that
// holds Chinese, as "name: text".
QStringList ChineseShown(QWidget *root)
{
    QStringList found;
    // The search is recursive and takes hidden widgets too, so texts that are not on view at the
    // moment are checked as well. It leaves out the root itself, which is therefore appended.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets << root;
    for (QWidget *w : widgets) {
        QStringList texts{w->toolTip()};
        if (w->isWindow())
            texts << w->windowTitle();
        if (auto *l = qobject_cast<QLabel *>(w))
            texts << l->text();
        // The base class covers push buttons, check boxes and radio buttons in one cast.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            texts << b->text();
        if (auto *g = qobject_cast<QGroupBox *>(w))
            texts << g->title();
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        // A docked dock widget is not a window, so the title check above passes it by. A floating
        // one is listed twice, which does no harm as the callers only ask whether the list is
        // empty.
        if (auto *d = qobject_cast<QDockWidget *>(w))
            texts << d->windowTitle();
        for (const QString &t : texts)
            if (t.contains(Chinese()))
                found << QStringLiteral("%1: %2").arg(w->objectName(), t);
    }
    return found;
}

// Runs open(), which shows a modal dialog, and scans that dialog before act() answers it.
QStringList ChineseOfModal(const std::function<void()> &open, const std::function<void(QWidget *)> &act)
{
    QStringList found;
    // Queued before open() because open() blocks until the dialog is closed. The timer then fires
    // inside the dialog's own event loop, while the locals captured by reference still exist;
    // open() must therefore run its dialog modally.
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog) {
            // Put in the list as if it were a finding, so that a dialog that failed to come up
            // fails the caller's check for emptiness.
            found << QStringLiteral("(no dialog)");
            return;
        }
        // Scanned before act(), which must end by closing the dialog: otherwise open() would not
        // return.
        found << ChineseShown(dialog);
        act(dialog);
    });
    open();
    return found;
}

} // namespace

// Gives the pages in tab order. They remain the property of the tab widget, whose own tab captions
// are not part of any page.
QList<QWidget *> TestWindowLanguage::translatedPages() const
{
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    QList<QWidget *> pages;
    for (int i = 0; i < tabs->count(); ++i)
        pages << tabs->widget(i);
    return pages;
}

void TestWindowLanguage::cleanup()
{
    // The window goes before the translators: removing a translator sends language change events
    // to the windows that are still open.
    m_window.reset();
    qd::ui::SetMessageHandler({});
    m_messages.clear();
    // Reaches translators that are children of the application object. findChildren() returns a
    // list of its own, so deleting them during the loop does not disturb it.
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

void TestWindowLanguage::englishCaptions_data()
{
    // Each row names one control with its caption when no language is installed and its caption
    // under "en". Having both shows that the translation made the difference.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    QTest::newRow("live: request label") << "Label8(0)"
                                         << "设备地址"
                                         << "Device address";
    QTest::newRow("live: button") << "comDoOnce"
                                  << "单次"
                                  << "Once";
    // This caption depends on the ModSet.set line that open() writes, so a change there may need a
    // change here.
    QTest::newRow("live: channel title from ModSet.set") << "lblValue(0)"
                                                         << "土壤温度"
                                                         << "Soil temperature";
    QTest::newRow("settings: frame") << "Frame5"
                                     << "串口设置"
                                     << "Serial port";
    QTest::newRow("settings: clock button") << "cmdTimeRead"
                                            << "读时钟"
                                            << "Read";
    QTest::newRow("settings: clock unit") << "lblTime(6)"
                                          << "年"
                                          << "Y";
    QTest::newRow("settings: parameter heading") << "lblAlarm(12)"
                                                 << "校正系数"
                                                 << "Factor";
    QTest::newRow("records: button") << "cmdPoint"
                                     << "读记录信息"
                                     << "Read record info";
    QTest::newRow("records: frame") << "Frame14"
                                    << "有效记录总数（及指针）"
                                    << "Valid records (and pointer)";
    QTest::newRow("history: button") << "cmdHistoryQuery"
                                     << "查询"
                                     << "Query";
    QTest::newRow("command status") << "Label7(0)"
                                    << "发送命令"
                                    << "Sent";
}

void TestWindowLanguage::englishCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    // Picks the getter by the kind of control. A missing control, or one of another kind, gives a
    // text that no row expects, so the comparison fails with the name in its output.
    const auto caption = [this](const QString &n) {
        QWidget *w = control(n);
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        if (auto *b = qobject_cast<QPushButton *>(w))
            return b->text();
        if (auto *g = qobject_cast<QGroupBox *>(w))
            return g->title();
        return QStringLiteral("(no control %1)").arg(n);
    };
    QVERIFY(open(QString()));
    QCOMPARE(caption(name), chinese);
    // Drops the first window and its messages so that the second one starts from nothing.
    cleanup();
    QVERIFY(open(QStringLiteral("en")));
    QCOMPARE(caption(name), english);
    // Looked up only now, as the tab widget of the first window went away with that window.
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Real-time"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Instrument settings"));
}

void TestWindowLanguage::englishMessages()
{
    QVERIFY(open(QStringLiteral("en")));
    // 14 is above the largest type, 11, so the save first warns and then still reports that it
    // saved: two messages, in that order.
    qobject_cast<QLineEdit *>(control(QStringLiteral("txtSensor1type")))->setText(QStringLiteral("14"));
    QTest::mouseClick(qobject_cast<QPushButton *>(control(QStringLiteral("cmdSaveSet"))), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(m_messages[0].text, QStringLiteral("The largest type is 11; check before saving"));
    QCOMPARE(m_messages[0].title, QStringLiteral("QD4715 multi-function recorder - Arvencor"));
    QCOMPARE(m_messages[1].text, QStringLiteral("Device settings saved"));
    QCOMPARE(m_messages[1].title, QStringLiteral("System prompt"));

    // Titles made before the translation was chosen would stay Chinese: 处理数据 with
    // nothing to process.
    m_messages.clear();
    QTest::mouseClick(qobject_cast<QPushButton *>(control(QStringLiteral("Command3"))), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].title, QStringLiteral("System prompt"));
}

// zh_CN puts the recorder's English messages into Chinese; without a language they stay.
void TestWindowLanguage::chineseMessages()
{
    QVERIFY(open(QStringLiteral("zh_CN")));
    QTest::mouseClick(qobject_cast<QPushButton *>(control(QStringLiteral("cmdCom"))), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QStringLiteral("保存成功"));
    QCOMPARE(m_messages[0].title, QStringLiteral("系统提示"));
    // Without this the zh_CN translator would still be installed for the second window, and the
    // first message would still be counted, making two where one is expected.
    cleanup();
    QVERIFY(open(QString()));
    QTest::mouseClick(qobject_cast<QPushButton *>(control(QStringLiteral("cmdCom"))), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QStringLiteral("Save successfully"));
    QCOMPARE(m_messages[0].title, QStringLiteral("System Prompted"));
}

void TestWindowLanguage::noChineseOnTranslatedTabs()
{
    QVERIFY(open(QStringLiteral("en")));
    QList<QWidget *> roots = translatedPages();
    roots << control(QStringLiteral("Frame1"));
    for (QWidget *root : roots) {
        const QStringList found = ChineseShown(root);
        // The test ends at the first root with a leftover, but the failure text lists all the
        // leftovers of that root, one to a line.
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
}

// The dialogs of the window, the login window and the message boxes that the operator's
// usual slips bring up: nothing of them stays Chinese under --lang en.
void TestWindowLanguage::noChineseInDialogsAndBoxes()
{
    QVERIFY(open(QStringLiteral("en")));
    // QVERIFY2 returns from the lambda only. A leftover marks the test as failed, yet the
    // remaining dialogs are still scanned.
    const auto none = [](const QStringList &found) { QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n'))); };

    // 报警限值…, with a lower limit that is no number (told) and cancelled.
    none(
        ChineseOfModal([this] { qobject_cast<QPushButton *>(control(QStringLiteral("cmdAlarmLimits")))->click(); },
                       [](QWidget *d) {
                           // With "x" as the limit accept() raises a message, which joins those
                           // checked at the end; reject() then closes the dialog so that the modal
                           // call can return.
                           d->findChild<QLineEdit *>(QStringLiteral("chartLimit1_lower"))->setText(QStringLiteral("x"));
                           qobject_cast<QDialog *>(d)->accept();
                           qobject_cast<QDialog *>(d)->reject();
                       }));
    // 保存图片…
    none(ChineseOfModal(
        [this] { m_window->findChild<qd::ui::ChartRecordView *>(QStringLiteral("chartLiveTrend"))->savePicture(); },
        [](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); }));
    // 查找设备, the traffic monitor, the About box, the login window.
    auto *diag = m_window->findChild<qd::ui::DiagPanel *>();
    // openFindDevice() hands back the dialog while the test keeps running, so it is scanned
    // directly and needs no timer.
    none(ChineseShown(diag->openFindDevice()));
    qobject_cast<QPushButton *>(control(QStringLiteral("cmdTrafficMonitor")))->click();
    none(ChineseShown(diag->monitor()));
    // create() makes the box without running it. It is deleted right after the scan and so does
    // not wait for its parent window to go.
    QMessageBox *about = qd::ui::AboutBox::create(m_window.get());
    none(ChineseShown(about));
    delete about;
    // Kept alive to the end of the test, because the empty login further down uses the same
    // window.
    qd::ui::LoginWindow login(m_dir.path(), nullptr, [](const QString &, QString *) { return false; });
    none(ChineseShown(&login));

    // Message boxes: a clear guard, an interval outside its range, 处理数据 with nothing to
    // process, an empty user name at the login.
    qobject_cast<QPushButton *>(control(QStringLiteral("cmdClearRecCount")))->click();
    // 0 is the interval outside the range; the click on the next line brings the message about it.
    qobject_cast<QLineEdit *>(control(QStringLiteral("txtRecInt")))->setText(QStringLiteral("0"));
    qobject_cast<QPushButton *>(control(QStringLiteral("cmdSetRecInt")))->click();
    qobject_cast<QPushButton *>(control(QStringLiteral("Command3")))->click();
    // The question of the clear guard need not be there when click() returns, so the event loop
    // runs until one has arrived.
    QTRY_VERIFY(
        std::any_of(m_messages.cbegin(), m_messages.cend(), [](const qd::ui::Message &m) { return m.question; }));
    // Emptied first, so that the attempt is one without a user name whatever the field held
    // before.
    login.findChild<QLineEdit *>(QStringLiteral("txtUserName"))->clear();
    login.attemptLogin();
    // One message each from the chart limit, the clear guard, the interval, Command3 and the login
    // make five. With fewer, the loop below would pass without having seen them all.
    QVERIFY(m_messages.size() >= 5);
    for (const qd::ui::Message &m : m_messages)
        QVERIFY2(!m.text.contains(Chinese()) && !m.title.contains(Chinese()),
                 qPrintable(m.title + QStringLiteral(": ") + m.text));
    QCOMPARE(login.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->text(), QStringLiteral("Cancel"));
    QCOMPARE(login.findChild<QLabel *>(QStringLiteral("lblLabels(1)"))->text(), QStringLiteral("Password(&P):"));
    // The clear guard names the button as it is captioned.
    const auto guard =
        std::find_if(m_messages.cbegin(), m_messages.cend(), [](const qd::ui::Message &m) { return m.question; });
    QVERIFY(guard != m_messages.cend());
    QVERIFY2(guard->text.startsWith(QStringLiteral("\"Clear count\"")), qPrintable(guard->text));
    QCOMPARE(qobject_cast<QPushButton *>(control(QStringLiteral("cmdClearRecCount")))->text(),
             QStringLiteral("Clear count"));
    QCOMPARE(qd::ui::YesCaption(), QStringLiteral("Yes"));
}

// Counts in English take their plural forms: one record, two records.
void TestWindowLanguage::pluralForms_data()
{
    // Two rows are enough, as English has two forms in Qt: one for exactly 1 and one for every
    // other number, 0 included.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("note");
    QTest::newRow("one") << 1 << "1 record with an invalid date not drawn";
    QTest::newRow("two") << 2 << "2 records with an invalid date not drawn";
}

void TestWindowLanguage::pluralForms()
{
    QFETCH(int, count);
    QFETCH(QString, note);
    QVERIFY(open(QStringLiteral("en")));
    auto records = std::make_shared<qd::charts::RecordSeries>();
    // The count is set by hand on a series without records, so the note about undated records can
    // be had without making any bad dates.
    records->undated = count;
    qd::chartview::ChartCanvas chart;
    chart.setRecords(records);
    // Only the beginning is compared; the note may go on after the count.
    QVERIFY2(chart.note().startsWith(note), qPrintable(chart.note()));
    // The guard: the records the archive lacks, then the records known, "(1 record)".
    qobject_cast<QLineEdit *>(control(QStringLiteral("txtRecord")))->setText(QString::number(count));
    qobject_cast<QPushButton *>(control(QStringLiteral("cmdWriteREC")))->click();
    QTRY_COMPARE(m_messages.size(), 2); // after the archive was asked what it lacks
    // Noun and verb both change, "1 record ... is" against "2 records ... are", so the sentence
    // needs a plural form of its own and not just another number.
    QVERIFY2(m_messages[0].text.startsWith(count == 1 ? QStringLiteral("1 record in the recorder is")
                                                      : QStringLiteral("2 records in the recorder are")),
             qPrintable(m_messages[0].text));
    QVERIFY2(m_messages[1].text.contains(count == 1 ? QStringLiteral("(1 record)") : QStringLiteral("(2 records)")),
             qPrintable(m_messages[1].text));
}

void TestWindowLanguage::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    // The empty language makes open() skip the translator, so the window is measured with its own
    // texts.
    QTest::newRow("recorder's texts") << QString();
    QTest::newRow("en") << "en";
}

void TestWindowLanguage::captionsFit()
{
    QFETCH(QString, language);
    QVERIFY(open(language));
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    for (QWidget *page : translatedPages()) {
        // Widgets on a page that is not current count as invisible and would all be skipped below.
        // Each page is brought to the front, and the pending events are handled, before any width
        // is read.
        tabs->setCurrentWidget(page);
        QCoreApplication::processEvents();
        for (auto *b : page->findChildren<QPushButton *>()) {
            if (!b->isVisible())
                continue;
            // The text plus the button's own margins.
            const int needed = b->fontMetrics().horizontalAdvance(b->text()) + 6;
            QVERIFY2(
                b->width() >= needed,
                qPrintable(
                    QStringLiteral("%1 \"%2\": %3 < %4").arg(b->objectName(), b->text()).arg(b->width()).arg(needed)));
        }
        for (auto *c : page->findChildren<QCheckBox *>()) {
            if (!c->isVisible())
                continue;
            // The size hint comes from the style and already includes the box and its gap, so no
            // allowance is added by hand.
            QVERIFY2(c->width() >= c->sizeHint().width(), qPrintable(QStringLiteral("%1 \"%2\": %3 < %4")
                                                                         .arg(c->objectName(), c->text())
                                                                         .arg(c->width())
                                                                         .arg(c->sizeHint().width())));
        }
        for (auto *l : page->findChildren<QLabel *>()) {
            // A wrapping label can put a long text on further lines, so its width says nothing
            // about the fit.
            if (!l->isVisible() || l->wordWrap() || l->text().isEmpty())
                continue;
            const int needed = l->fontMetrics().horizontalAdvance(l->text());
            QVERIFY2(
                l->width() >= needed,
                qPrintable(
                    QStringLiteral("%1 \"%2\": %3 < %4").arg(l->objectName(), l->text()).arg(l->width()).arg(needed)));
        }
    }
}

void TestWindowLanguage::loginWindowInOneLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("foreign"); // no text of the window may hold this
    // The same ranges as in Chinese(). It is held as text because a row carries its pattern in a
    // string column; the two must be kept alike.
    static const QString chinese = QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]");
    // Three English words in a row: a sentence left over.
    static const QString english = QStringLiteral("[A-Za-z][a-z]+ +[a-z]{2,} +[a-z]{2,}");
    // The recorder's own captions, its misspellings kept.
    QTest::newRow("recorder's texts") << QString() << "Cancle"
                                      << "PassWord(&P):" << chinese;
    QTest::newRow("en") << "en"
                        << "Cancel"
                        << "Password(&P):" << chinese;
    // Here English is the foreign language. "Enter the name" would be caught as three words in a
    // row, while a short term of one or two words passes.
    QTest::newRow("zh_CN") << "zh_CN"
                           << "取消"
                           << "密码(&P):" << english;
}

void TestWindowLanguage::loginWindowInOneLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QFETCH(QString, password);
    QFETCH(QString, foreign);
    // Before the login window is built, for the same reason as in open(). This test has no main
    // window, but cleanup() still removes the translator.
    if (!language.isEmpty())
        QVERIFY(qd::InstallLanguage(language));
    // An empty folder: the notice under the boxes says how to make an account.
    qd::InMemoryCredentialStore store;
    qd::ui::LoginWindow login(m_dir.path(), &store, {});
    // Needed for the notice check below: a label inside a window that is not shown is never
    // visible.
    login.show();
    QCOMPARE(login.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->text(), cancel);
    QCOMPARE(login.findChild<QLabel *>(QStringLiteral("lblLabels(1)"))->text(), password);
    QVERIFY(login.findChild<QLabel *>(QStringLiteral("lblNotice"))->isVisible());
    const QRegularExpression other(foreign);
    // The notice is one of the labels collected here, so its sentences are held against the
    // foreign pattern too.
    QStringList texts{login.windowTitle()};
    for (auto *l : login.findChildren<QLabel *>())
        texts << l->text();
    for (auto *b : login.findChildren<QAbstractButton *>())
        texts << b->text();
    for (const QString &t : texts)
        QVERIFY2(!t.contains(other), qPrintable(t));
}

// Provides the QApplication that widgets need. The moc file is included after it because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestWindowLanguage)
#include "tst_window_language.moc"
