// "报告…" on the "历史记录" tab: the PDF of the recorder and days shown, saved where the
// file dialog says, which opens in the data folder; a cancelled dialog writes nothing.
#include "ReportArchive.h"
#include "app/ui/HistoryPanel.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "archive/Archive.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace qd;
using namespace qd::ui;

// Fills an archive and a limits file in a temporary folder, opens the main window on it, then
// works the history tab through its widgets as a user would. Clicks start work that ends later, so
// the test waits until the panel is no longer busy before it looks at results. File dialogs are
// answered by a timer queued before the click, and messages go to a handler that collects them.
// Last, the saved PDF is turned into text and searched for whole lines.
class TestReportWindow : public QObject {
    Q_OBJECT
private slots:
    void reportOfTheShownDays();
};

namespace {

// Answers the next file dialog: cancels it when path is empty.
void AnswerFileDialog(const QString &path, QString *openedIn)
{
    // Has to be queued before the click that opens the dialog: the zero timer runs once an event
    // loop turns and queues itself again while no file dialog is the active modal widget. openedIn
    // is kept as a pointer, so the string must outlive the answer.
    QTimer::singleShot(0, [path, openedIn] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            AnswerFileDialog(path, openedIn); // not shown yet
            return;
        }
        *openedIn = dialog->directory().absolutePath() + u'/' + dialog->selectedFiles().value(0).section(u'/', -1);
        // The folder and name proposed are noted first, because selectFile() below would replace
        // them.
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        // accept() is protected in QFileDialog, so it is invoked by name as a slot.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace

void TestReportWindow::reportOfTheShownDays()
{
    QTemporaryDir dir;
    {
        // The inner scope destroys this Archive before the window is given the same folder.
        archive::Archive store;
        QVERIFY(store.open(archive::SqliteLocation(dir.path())));
        QVERIFY(report_archive::Store(store));
    }
    QVERIFY(charts::WriteLimitsFile(dir.path(), report_archive::Limits()));
    QList<Message> messages;
    SetMessageHandler([&](const Message &m) {
        messages.append(m);
        return true;
    });
    MainWindowOptions options;
    options.programDir = dir.path();
    MainWindow window(options, nullptr);
    QSignalSpy opened(&window, &MainWindow::archiveOpened);
    QVERIFY(window.load());
    // wait() counts only a signal that arrives while it waits, so the archive has to finish
    // opening after load() has returned.
    QVERIFY(opened.wait(10000));
    // The history tab asks the archive on its thread: each step waits for the answers.
    auto *panel = window.findChild<HistoryPanel *>();
    const auto answered = [panel] { return QTest::qWaitFor([panel] { return !panel->busy(); }, 10000); };
    window.findChild<QTabWidget *>("SSTab1")->setCurrentIndex(3);
    QVERIFY(answered());
    auto *recorder = window.findChild<QComboBox *>("cboHistoryRecorder");
    recorder->setCurrentIndex(recorder->findText("Station 2 on COM1", Qt::MatchStartsWith));
    window.findChild<QDateEdit *>("dtHistoryFrom")->setDate(QDate(2025, 3, 1));
    window.findChild<QDateEdit *>("dtHistoryTo")->setDate(QDate(2025, 3, 2));
    window.findChild<QPushButton *>("cmdHistoryQuery")->click();
    QVERIFY(answered());
    auto *button = window.findChild<QPushButton *>("cmdHistoryReport");
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("报告…"));

    // Cancelled: nothing written, nothing said.
    QString openedIn;
    AnswerFileDialog({}, &openedIn);
    button->click();
    QVERIFY(answered());
    QCOMPARE(openedIn, QDir(dir.path()).filePath("data/报告-recorder-1-2025-03-01_2025-03-02.pdf"));
    QVERIFY(messages.isEmpty());
    QVERIFY(QDir(dir.filePath("data")).entryList(QDir::Files).isEmpty());

    // Saved under the name typed, ".pdf" added.
    const QString path = dir.filePath("march");
    AnswerFileDialog(path, &openedIn);
    button->click();
    QVERIFY(answered());
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, QStringLiteral("报告已生成，文件所在位置为") + QDir::toNativeSeparators(path + ".pdf"));
    QFile pdf(path + ".pdf");
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF-"));
    // The handler refers to the local list, so it is removed before QSKIP can leave the function.
    SetMessageHandler({});

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is missing (poppler-utils): the PDF's text is not checked");
    QProcess p;
    p.start(pdftotext, {"-layout", path + ".pdf", "-"});
    QVERIFY(p.waitForFinished(30000));
    QStringList lines;
    // -layout pads the columns with spaces; squeezing each run to one lets a row be compared
    // whatever the column widths.
    for (QString l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        lines << l.replace(QRegularExpression("\\s+"), " ").trimmed();
    // contains() wants the whole line, not a part. The two table rows agree with each other: the
    // 43.25 at 11:10:00 falls inside 11:00:00 to 11:30:00, a span printed as 30分00秒.
    for (const char *line : {"记录仪报告：Station 2 on COM1", "时段 2025-03-01 – 2025-03-02",
                             "2025-03-01 21 30.00 08:00:00 43.25 11:10:00 32.89",
                             "土壤水分 (%) 高于上限 2025-03-01 11:00:00 2025-03-01 11:30:00 30分00秒 43.25 3"})
        QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
}

QTEST_MAIN(TestReportWindow)
#include "tst_report_window.moc"
