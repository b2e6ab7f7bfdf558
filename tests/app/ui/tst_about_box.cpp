// The About box: F1 on the main window opens it with the version and the Qt version, and
// its marked texts follow the installed translation while the window keeps its caption.
#include "app/ui/AboutBox.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "appinfo/Language.h"
#include "appinfo/Version.h"

#include <QAction>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>

using qd::ui::AboutBox;
using qd::ui::MainWindow;

// Drives a real MainWindow in a temporary program folder to check the box that F1 brings up, then
// builds the same box without a window to check its texts per language. Installed translators
// belong to the whole application, so cleanup removes them after each test function and data row,
// and the next row starts from the untranslated texts.
class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void f1OpensBoxWithVersions();
    void textsFollowLanguage_data();
    void textsFollowLanguage();

private:
    void removeTranslations()
    {
        // findChildren returns its own list, so deleting a translator inside the loop does not
        // disturb the iteration. Only translators parented to the application object are found.
        for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so the window is also destroyed before its program folder when the
    // test object goes.
    std::unique_ptr<MainWindow> m_window;
};

void TestAboutBox::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qd::ui::MainWindowOptions options;
    options.programDir = m_dir->path();
    m_window = std::make_unique<MainWindow>(options);
}

void TestAboutBox::cleanup()
{
    // The window goes first; removing a translator sends language change events, and no window of
    // this test should still be there to react.
    m_window.reset();
    removeTranslations();
}

void TestAboutBox::f1OpensBoxWithVersions()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    QTest::keyClick(m_window.get(), Qt::Key_F1);
    QMessageBox *box = nullptr;
    // This line is reached only if the key click returns, so the box must not be opened with a
    // blocking exec(). It is polled for by object name, and the assignment keeps the pointer for
    // the checks below.
    QTRY_VERIFY((box = m_window->findChild<QMessageBox *>(QStringLiteral("aboutBox"))) && box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("关于 QD4715"));
    QVERIFY(box->text().contains(QLatin1String(qd::ProgramVersion)));
    QVERIFY(box->text().contains(QStringLiteral("QD4715多功能记录仪-Arvencor")));
    QVERIFY(box->informativeText().contains(QLatin1String(qVersion())));
    // The window keeps the recorder's caption.
    QCOMPARE(m_window->windowTitle(), qd::ui::AppTitle());
    // The same action is in the window's context menu.
    QCOMPARE(m_window->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(m_window->actions().contains(m_window->findChild<QAction *>(QStringLiteral("actAbout"))));
    box->accept();
}

void TestAboutBox::textsFollowLanguage_data()
{
    QTest::addColumn<QString>("language"); // empty: none installed
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("versionLine");
    QTest::newRow("default: the recorder's texts") << QString() << "关于 QD4715"
                                                   << "版本 %1";
    QTest::newRow("zh_CN: the recorder's texts") << "zh_CN"
                                                 << "关于 QD4715"
                                                 << "版本 %1";
    QTest::newRow("en: the English translation") << "en"
                                                 << "About QD4715"
                                                 << "Version %1";
}

void TestAboutBox::textsFollowLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, versionLine);
    if (!language.isEmpty())
        QVERIFY(qd::InstallLanguage(language));
    // Asked for after the language is installed: a title kept from an earlier row would fail in
    // the English row.
    QCOMPARE(AboutBox::title(), title);
    std::unique_ptr<QMessageBox> box(AboutBox::create(nullptr));
    QCOMPARE(box->windowTitle(), title);
    // The row holds the pattern and the version is filled in here, so a new program version needs
    // no change to the rows.
    QVERIFY2(box->text().contains(versionLine.arg(QLatin1String(qd::ProgramVersion))), qPrintable(box->text()));
}

QTEST_MAIN(TestAboutBox)
#include "tst_about_box.moc"
