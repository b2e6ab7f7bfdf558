// The load step and the three settings handlers against real files in a temporary
// program folder: comm.set and ModSet.set, the port list, the two save buttons.
#include "TestPort.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "modbus/TtyPort.h"
#include "ports/PortMap.h"
#include "settings/LinkSettings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using qd::PortOpenError;
using qd::ui::MainWindow;
using qd::ui::Message;

// Runs the settings panel end to end. A test puts chosen bytes in the program folder, builds a
// MainWindow whose serial port comes from a factory, runs its load step, then works the controls
// by object name and checks three places: the files on disk, the port, and the messages collected
// in m_messages. Qt Test calls init() and cleanup() around each data row, so rows share no folder
// or window. The files have to be written before start() or startWith(), because these run the
// load. The functions ending in _data supply the rows for the test of the same name.
class TestSettingsPanel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadSelectsStoredPort_data();
    void loadSelectsStoredPort();
    void firstStartCreatesBothFiles();
    void damagedFileKeepsDefaults_data();
    void damagedFileKeepsDefaults();
    void loadFillsSoftwareBoxesAndTitles();
    void portThatDoesNotOpen_data();
    void portThatDoesNotOpen();
    void deviceThatIsNoSerialPort_data();
    void deviceThatIsNoSerialPort();
    void choosingPortOpensItWithoutSaving();
    void saveSerial();
    void saveSerialWithPortThatDoesNotOpen();
    void saveSerialThatCannotWrite();
    void lineFormatKeptInLinkSet();
    void saveSoftware_data();
    void saveSoftware();
    void saveSoftwareRefusesBoxWithoutNumber_data();
    void saveSoftwareRefusesBoxWithoutNumber();
    void savedAddressUsedByNextRequest();
    void savingTwiceShowsSecondTypes();

private:
    void write(const QString &file, const QByteArray &bytes) const;
    QByteArray read(const QString &file) const;
    void start(PortOpenError failWith = PortOpenError::None);
    void startWith(const std::function<qd::SerialPort *(QObject *)> &makePort);
    // Finds a control by type and object name. findChild gives null when either does not match and
    // the callers use the result directly, so renaming a control in the window means renaming it
    // here too.
    template <typename T> T *c(const QString &name) const { return m_window->findChild<T *>(name); }
    QStringList texts() const;

    // Declared before m_window so that the window is also destroyed first when the members go, the
    // same order that cleanup() keeps.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Set by the factory inside start(), and of use only while that window lives. startWith()
    // leaves it alone, which is why deviceThatIsNoSerialPort() looks at the status line and not at
    // this pointer.
    TestPort *m_port = nullptr;
    // Messages in the order they were shown since init(). start() does not clear the list, so a
    // test that starts two windows collects from both.
    QList<Message> m_messages;
};

void TestSettingsPanel::init()
{
    m_messages.clear();
    // Installed before a window exists, so messages from the load step are recorded as well. The
    // lambda holds this, so cleanup() has to take it out again.
    qd::ui::SetMessageHandler([this](const Message &m) {
        m_messages << m;
        return false;
    });
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure here makes Qt Test skip the test function, so no test works on a folder that was
    // not created.
    QVERIFY(m_dir->isValid());
}

void TestSettingsPanel::cleanup()
{
    // The window goes while its folder and the message handler still exist, so anything it does on
    // the way out still finds both.
    m_window.reset();
    m_dir.reset();
    qd::ui::SetMessageHandler({});
}

// Opens without the Text flag, so "\r\n" reaches the disk byte for byte on each platform.
// WriteOnly truncates, so a second write to the same name replaces the first. A failed QVERIFY
// returns only from this helper: the test is marked failed, but the caller carries on.
void TestSettingsPanel::write(const QString &file, const QByteArray &bytes) const
{
    QFile f(m_dir->filePath(file));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing file and an empty one both come back as an empty array. Comparing with non-empty
// content therefore also proves that the file exists.
QByteArray TestSettingsPanel::read(const QString &file) const
{
    QFile f(m_dir->filePath(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The window as the program makes it (with the test's port), loaded.
void TestSettingsPanel::start(PortOpenError failWith)
{
    // failWith is set inside the factory because the load step already tries to open the port;
    // setting it after start() returns would only affect later opens.
    startWith([this, failWith](QObject *parent) {
        m_port = new TestPort(parent);
        m_port->failWith = failWith;
        return m_port;
    });
}

void TestSettingsPanel::startWith(const std::function<qd::SerialPort *(QObject *)> &makePort)
{
    qd::ui::MainWindowOptions options;
    options.programDir = m_dir->path();
    options.makePort = makePort;
    // make_unique builds the new window before the assignment drops the old one. A test that
    // starts twice therefore resets m_window first, so that two windows never share the folder.
    m_window = std::make_unique<MainWindow>(options);
    QString error;
    // load() has to succeed even in the tests where the port does not open or a settings file is
    // damaged: those are reported to the operator and do not stop the start.
    QVERIFY2(m_window->load(&error), qPrintable(error));
}

QStringList TestSettingsPanel::texts() const
{
    QStringList list;
    for (const Message &m : m_messages)
        list << m.text;
    return list;
}

// The list index is the port number less one, so 25 gives index 24. For 0, 26 and -3 nothing is
// selected (-1) while the text still reads COM4, which is why text and index are separate columns.
void TestSettingsPanel::loadSelectsStoredPort_data()
{
    QTest::addColumn<QByteArray>("comm");
    QTest::addColumn<QString>("portText");
    QTest::addColumn<int>("portIndex");
    QTest::addColumn<QString>("baudText");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("baud"); // the line settings of the port

    QTest::newRow("4,19200") << QByteArray("4,19200\r\n") << "COM4" << 3 << "19200" << true << 19200;
    QTest::newRow("25,38400") << QByteArray("25,38400\r\n") << "COM25" << 24 << "38400" << true << 38400;
    QTest::newRow("1,9600 spaced") << QByteArray(" 1 , 9600 \r\n") << "COM1" << 0 << "9600" << true << 9600;
    QTest::newRow("port 0") << QByteArray("0,9600\r\n") << "COM4" << -1 << "9600" << false << 9600;
    QTest::newRow("port 26") << QByteArray("26,19200\r\n") << "COM4" << -1 << "19200" << false << 19200;
    QTest::newRow("port -3") << QByteArray("-3,9600\r\n") << "COM4" << -1 << "9600" << false << 9600;
    // A rate the list does not hold: the port runs at it, the list keeps "9600".
    QTest::newRow("baud 4800") << QByteArray("2,4800\r\n") << "COM2" << 1 << "9600" << true << 4800;
}

void TestSettingsPanel::loadSelectsStoredPort()
{
    QFETCH(QByteArray, comm);
    QFETCH(QString, portText);
    QFETCH(int, portIndex);
    QFETCH(QString, baudText);
    QFETCH(bool, open);
    QFETCH(int, baud);
    write(QStringLiteral("comm.set"), comm);
    write(QStringLiteral("ModSet.set"), "3,2,1\r\n");
    start();

    auto *ports = c<QComboBox>(QStringLiteral("Combo1"));
    QCOMPARE(ports->currentText(), portText);
    QCOMPARE(ports->currentIndex(), portIndex);
    QCOMPARE(c<QComboBox>(QStringLiteral("Combo2"))->currentText(), baudText);
    QCOMPARE(m_port->isOpen(), open);
    // Counted, not just checked for open: a load that opened the port twice would end in the same
    // state but fail here.
    QCOMPARE(m_port->opens, open ? 1 : 0);
    if (open)
        QCOMPARE(m_port->portNumber(), portIndex + 1);
    // Checked for closed ports too. In the row "port 26" the port is not opened, yet it has
    // already been given the 19200 from the file.
    QCOMPARE(m_port->baudRate(), baud);
    QCOMPARE(texts(), QStringList());
    QCOMPARE(read(QStringLiteral("comm.set")), comm); // the load writes nothing
    // Red only while the port is closed, and then the status line says why.
    QCOMPARE(c<QWidget>(QStringLiteral("Picture2"))->property("frontImage").toString(),
             open ? QStringLiteral("ImgYellow") : QStringLiteral("imgNotConnected"));
    const QString line = c<QLabel>(QStringLiteral("lblStatusLine"))->text();
    if (open)
        QCOMPARE(line, QString());
    else
        QVERIFY2(line.contains(QStringLiteral("未打开")) && line.contains(QStringLiteral("comm.set")),
                 qPrintable(line));
}

// The folder is empty, so the load writes the defaults itself and shows no message. Types 3 and 2
// then give the soil moisture and air humidity captions, and address 1 goes to the station box. A
// file that exists but cannot be read is treated differently, see damagedFileKeepsDefaults().
void TestSettingsPanel::firstStartCreatesBothFiles()
{
    start();
    QCOMPARE(read(QStringLiteral("comm.set")), QByteArray("4,9600\r\n"));
    QCOMPARE(read(QStringLiteral("ModSet.set")), QByteArray("3,2,1\r\n"));
    QCOMPARE(texts(), QStringList());
    QCOMPARE(c<QComboBox>(QStringLiteral("Combo1"))->currentIndex(), 3);
    QVERIFY(m_port->isOpen());
    QCOMPARE(m_port->portNumber(), 4);
    QCOMPARE(c<QLineEdit>(QStringLiteral("txtStationID"))->text(), QStringLiteral("1"));
    QCOMPARE(c<QLabel>(QStringLiteral("lblValue(0)"))->text(), QStringLiteral("土壤水分"));
    QCOMPARE(c<QLabel>(QStringLiteral("lblUnit(0)"))->text(), QStringLiteral("%"));
    QCOMPARE(c<QLabel>(QStringLiteral("lblValue(1)"))->text(), QStringLiteral("环境湿度"));
    QCOMPARE(c<QLabel>(QStringLiteral("lblUnit(1)"))->text(), QStringLiteral("%RH"));
}

void TestSettingsPanel::damagedFileKeepsDefaults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("what"); // part of the message

    // The last column is either the value that could not be read or the count of values found: "4"
    // alone is reported as one value, an empty file as none. An empty file counts as damaged,
    // unlike a missing one. 99999 is refused as a value, whereas 26 in
    // loadSelectsStoredPort_data() is read without a message and only leaves the port closed.
    QTest::newRow("comm letters") << "comm.set" << QByteArray("abc,9600\r\n") << "abc";
    QTest::newRow("comm one value") << "comm.set" << QByteArray("4\r\n") << "1 个值";
    QTest::newRow("comm empty") << "comm.set" << QByteArray() << "0 个值";
    QTest::newRow("comm port too big") << "comm.set" << QByteArray("99999,9600\r\n") << "99999";
    QTest::newRow("ModSet letters") << "ModSet.set" << QByteArray("3,x,1\r\n") << "x";
    QTest::newRow("ModSet two values") << "ModSet.set" << QByteArray("3,2\r\n") << "2 个值";
    QTest::newRow("ModSet quoted text") << "ModSet.set" << QByteArray("3,2,\"one\"\r\n") << "one";
}

void TestSettingsPanel::damagedFileKeepsDefaults()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, what);
    // The other file holds values unlike the defaults, so the test sees they still count.
    write(QStringLiteral("comm.set"), "7,19200\r\n");
    write(QStringLiteral("ModSet.set"), "5,4,9\r\n");
    // Replaces one of the two good files just written, whichever this row is about.
    write(file, content);
    start();

    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].text.contains(file), qPrintable(m_messages[0].text));
    QVERIFY2(m_messages[0].text.contains(what), qPrintable(m_messages[0].text));
    QCOMPARE(m_messages[0].icon, QMessageBox::Warning);
    QCOMPARE(read(file), content); // left as it was

    const bool comm = file == QLatin1String("comm.set");
    // With comm.set damaged the port falls back to 4 at 9600 while ModSet.set still gives type 5
    // and station 9. With ModSet.set damaged it is the other way round: port 7 at 19200 from the
    // file, type 3 and station 1 from the defaults.
    QCOMPARE(m_port->portNumber(), comm ? 4 : 7);
    QCOMPARE(m_port->baudRate(), comm ? 9600 : 19200);
    QVERIFY(m_port->isOpen()); // the start went on
    QCOMPARE(c<QLineEdit>(QStringLiteral("txtStationID"))->text(), comm ? QStringLiteral("9") : QStringLiteral("1"));
    QCOMPARE(c<QLineEdit>(QStringLiteral("txtSensor1type"))->text(), comm ? QStringLiteral("5") : QStringLiteral("3"));
}

// The line "5,11,7" is the type of channel 1, the type of channel 2 and the device address. The
// address fills two boxes, txtDoADDress and txtStationID. Each type chooses a caption, a unit and
// a divisor: 5 gives V and 1000, 11 gives ug/m3 and 1.
void TestSettingsPanel::loadFillsSoftwareBoxesAndTitles()
{
    write(QStringLiteral("comm.set"), "4,9600\r\n");
    write(QStringLiteral("ModSet.set"), "5,11,7\r\n");
    start();
    QCOMPARE(c<QLineEdit>(QStringLiteral("txtSensor1type"))->text(), QStringLiteral("5"));
    QCOMPARE(c<QLineEdit>(QStringLiteral("txtSensor2type"))->text(), QStringLiteral("11"));
    QCOMPARE(c<QLineEdit>(QStringLiteral("txtDoADDress"))->text(), QStringLiteral("7"));
    QCOMPARE(c<QLineEdit>(QStringLiteral("txtStationID"))->text(), QStringLiteral("7"));
    QCOMPARE(c<QLineEdit>(QStringLiteral("txtDataLength"))->text(), QStringLiteral("2"));
    QCOMPARE(c<QLabel>(QStringLiteral("lblValue(0)"))->text(), QStringLiteral("电 压 值"));
    QCOMPARE(c<QLabel>(QStringLiteral("lblUnit(0)"))->text(), QStringLiteral("V"));
    QCOMPARE(c<QLabel>(QStringLiteral("lblValue(1)"))->text(), QStringLiteral("PM2.5 值"));
    QCOMPARE(c<QLabel>(QStringLiteral("lblUnit(1)"))->text(), QStringLiteral("ug/m3"));
    const qd::ui::WindowState &state = *m_window->context().state;
    QCOMPARE(state.titles.divisor[0], 1000);
    QCOMPARE(state.titles.divisor[1], 1);
    QCOMPARE(state.sensor1Type, 5.0);
    QCOMPARE(state.sensor2Type, 11.0);
    QCOMPARE(state.channelCount, 2);
}

void TestSettingsPanel::portThatDoesNotOpen_data()
{
    // The enum travels as an int, which QFETCH handles without registering a type; the test turns
    // it back with PortOpenError(error).
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("boxTitle"); // empty: no box, only the status line
    QTest::addColumn<QString>("boxText");

    QTest::newRow("busy") << int(PortOpenError::Busy) << "System Information"
                          << "Selected serial port has been used by other devices!";
    QTest::newRow("not found") << int(PortOpenError::NotFound) << ""
                               << "";
#ifdef Q_OS_LINUX
    // Built on Linux only, since the expected text names dialout, a Linux user group.
    QTest::newRow("access denied") << int(PortOpenError::AccessDenied) << "System Information"
                                   << "dialout";
#endif
    QTest::newRow("other") << int(PortOpenError::Other) << ""
                           << "";
}

void TestSettingsPanel::portThatDoesNotOpen()
{
    QFETCH(int, error);
    QFETCH(QString, boxTitle);
    QFETCH(QString, boxText);
    start(PortOpenError(error));

    QVERIFY(!m_port->isOpen());
    if (boxTitle.isEmpty()) {
        QCOMPARE(texts(), QStringList());
    } else {
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, boxTitle);
        QVERIFY2(m_messages[0].text.contains(boxText), qPrintable(m_messages[0].text));
        QCOMPARE(m_messages[0].icon, QMessageBox::Warning);
    }
    // The status line says the port is not open, whatever the cause.
    const QString line = c<QLabel>(QStringLiteral("lblStatusLine"))->text();
    QVERIFY2(line.contains(QStringLiteral("COM4")) && line.contains(QStringLiteral("未打开")), qPrintable(line));
    auto *images = c<QWidget>(QStringLiteral("Picture2"));
    QCOMPARE(images->property("frontImage").toString(), QStringLiteral("imgNotConnected"));

    // A port that opens later clears the notice.
    m_port->failWith = PortOpenError::None;
    auto *ports = c<QComboBox>(QStringLiteral("Combo1"));
    ports->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it to reach the window's handler.
    emit ports->activated(1);
    QVERIFY(m_port->isOpen());
    QCOMPARE(c<QLabel>(QStringLiteral("lblStatusLine"))->text(), QString());
    QCOMPARE(images->property("frontImage").toString(), QStringLiteral("ImgYellow"));
}

void TestSettingsPanel::deviceThatIsNoSerialPort_data()
{
    // The placeholder is needed because Qt Test calls this function before init(), when the row's
    // temporary folder does not exist yet.
    QTest::addColumn<QString>("device"); // @ stands for the program folder
    QTest::addColumn<QString>("reason");
    // A path below a regular file cannot exist, so this row does not depend on which devices the
    // machine has.
    QTest::newRow("missing") << "@/comm.set/ttyUSB0"
                             << "设备不存在";
    QTest::newRow("a regular file") << "@/comm.set"
                                    << "这是一个普通文件，不是串口";
    QTest::newRow("a folder") << "@"
                              << "这是一个文件夹，不是串口";
    // A device file, but not a terminal, so it gets past the checks for files and folders and
    // fails on the last one.
    QTest::newRow("/dev/null") << "/dev/null"
                               << "这个设备不是串口（不是终端设备）";
}

void TestSettingsPanel::deviceThatIsNoSerialPort()
{
    QFETCH(QString, device);
    QFETCH(QString, reason);
    device.replace(QLatin1Char('@'), m_dir->path());
    write(QStringLiteral("comm.set"), "4,9600\r\n");
    // The program's own serial port on what COM4 stands for.
    startWith([device](QObject *parent) { return new qd::TtyPort([device](int) { return device; }, parent); });

    // The same words as the command line's, and the devices to choose from instead.
    const QString line = c<QLabel>(QStringLiteral("lblStatusLine"))->text();
    // Only the start is compared, because a list of the devices present may follow the reason.
    QVERIFY2(line.startsWith(QStringLiteral("串口 COM4（%1） 未打开：%2").arg(device, reason)), qPrintable(line));
    // Depends on the machine running the test, so both outcomes are covered: with no serial
    // devices the line must not offer a list, otherwise it must name the first one.
    const QStringList present = qd::SerialDevicesPresent();
    if (present.isEmpty())
        QVERIFY2(!line.contains(QStringLiteral("现有")), qPrintable(line));
    else
        QVERIFY2(line.contains(QStringLiteral("（现有的串口设备：%1").arg(present.first())), qPrintable(line));
    QCOMPARE(texts(), QStringList()); // no box: the port stays closed, as a missing one does
}

void TestSettingsPanel::choosingPortOpensItWithoutSaving()
{
    start();
    auto *ports = c<QComboBox>(QStringLiteral("Combo1"));
    ports->setCurrentIndex(11);
    emit ports->activated(11);
    QVERIFY(m_port->isOpen());
    QCOMPARE(m_port->portNumber(), 12);
    // One open for COM4 during the load and one for COM12 at index 11.
    QCOMPARE(m_port->opens, 2);
    QCOMPARE(read(QStringLiteral("comm.set")), QByteArray("4,9600\r\n"));
    QCOMPARE(texts(), QStringList());
#ifndef Q_OS_WIN
    // Which device COM12 stands for.
    QCOMPARE(c<QLabel>(QStringLiteral("lblPortDevice"))->text(), QStringLiteral("/dev/ttyTEST12"));
    QVERIFY(ports->toolTip().contains(QStringLiteral("/dev/ttyTEST12")));
#endif
}

void TestSettingsPanel::saveSerial()
{
    start();
    // Without activated() the choice alone does not reach the port, so what is checked below is
    // the work of the save button. Index 2 is COM3 in the port list and 38400 in the rate list.
    c<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(2);
    c<QComboBox>(QStringLiteral("Combo2"))->setCurrentIndex(2);
    c<QPushButton>(QStringLiteral("cmdCom"))->click();

    QCOMPARE(read(QStringLiteral("comm.set")), QByteArray("3,38400\r\n"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QStringLiteral("Save successfully"));
    QCOMPARE(m_messages[0].title, QStringLiteral("System Prompted"));
    QCOMPARE(m_messages[0].icon, QMessageBox::NoIcon);
    QVERIFY(m_port->isOpen());
    QCOMPARE(m_port->portNumber(), 3);
    QCOMPARE(m_port->baudRate(), 38400);
}

void TestSettingsPanel::saveSerialWithPortThatDoesNotOpen()
{
    start();
    // Set after start(), so COM4 opened normally and only the open made by the save fails.
    m_port->failWith = PortOpenError::Busy;
    c<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(4);
    c<QComboBox>(QStringLiteral("Combo2"))->setCurrentIndex(1);
    c<QPushButton>(QStringLiteral("cmdCom"))->click();

    // The choice is stored although the port did not open. A single message reports both the save
    // and the closed port, and the earlier port is not left open in its place.
    QCOMPARE(read(QStringLiteral("comm.set")), QByteArray("5,19200\r\n"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].title, QStringLiteral("System Prompted"));
    QVERIFY(m_messages[0].text.startsWith(QStringLiteral("Save successfully")));
    QVERIFY2(m_messages[0].text.contains(QStringLiteral("COM5")) &&
                 m_messages[0].text.contains(QStringLiteral("未打开")),
             qPrintable(m_messages[0].text));
    QVERIFY(!m_port->isOpen());
}

void TestSettingsPanel::saveSerialThatCannotWrite()
{
    start();
    // comm.set replaced by a folder: the file cannot be written.
    QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("comm.set"))));
    // A folder of that name blocks the write for any user, whereas a read-only file could still be
    // written by an administrator. The first start created comm.set, so it has to be removed
    // before the folder can take its name.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("comm.set")));
    c<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(2);
    c<QPushButton>(QStringLiteral("cmdCom"))->click();

    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(!m_messages[0].text.contains(QStringLiteral("Save successfully")), qPrintable(m_messages[0].text));
    QVERIFY(m_messages[0].text.contains(QStringLiteral("comm.set")));
    QCOMPARE(m_messages[0].icon, QMessageBox::Warning);
}

// Parity and stop bits: the port takes them, link.set keeps them, the next start shows them.
void TestSettingsPanel::lineFormatKeptInLinkSet()
{
    start();
    QCOMPARE(c<QComboBox>(QStringLiteral("cboParity"))->currentText(), QStringLiteral("无"));
    QCOMPARE(c<QComboBox>(QStringLiteral("cboStopBits"))->currentText(), QStringLiteral("1"));
    c<QComboBox>(QStringLiteral("cboParity"))->setCurrentIndex(1);
    c<QComboBox>(QStringLiteral("cboStopBits"))->setCurrentIndex(1);
    c<QPushButton>(QStringLiteral("cmdCom"))->click();
    QCOMPARE(texts(), QStringList{QStringLiteral("Save successfully")});
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument.
    QVERIFY((m_port->lineFormat() == qd::LineFormat{qd::Parity::Even, 2}));
    // Reads the folder without going through the window, so it proves that the format is on disk
    // and not only in the controls.
    QVERIFY((qd::ReadLineFormat(m_dir->path()) == qd::LineFormat{qd::Parity::Even, 2}));

    m_window.reset(); // the next start, in the same program folder
    start();
    QCOMPARE(c<QComboBox>(QStringLiteral("cboParity"))->currentText(), QStringLiteral("偶校验"));
    QCOMPARE(c<QComboBox>(QStringLiteral("cboStopBits"))->currentText(), QStringLiteral("2"));
    QVERIFY((m_port->lineFormat() == qd::LineFormat{qd::Parity::Even, 2}));
}

// The warnings do not stop the save: each row still expects its line in ModSet.set. Type 12 passes
// without a warning while 13, 14 and 20 get one, and addresses 0, 251 and 300 are warned about.
// Fractions are cut off, not rounded: 2.9 is stored as 2, 1.5 as 1 and an address of 2.7 as 2.
void TestSettingsPanel::saveSoftware_data()
{
    QTest::addColumn<QString>("sensor1");
    QTest::addColumn<QString>("sensor2");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("typeWarnings");
    QTest::addColumn<bool>("addressWarning");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("station");

    QTest::newRow("type 14") << "14"
                             << "2"
                             << "1" << 1 << false << QByteArray("14,2,1\r\n") << "1";
    QTest::newRow("types 13 and 20") << "13"
                                     << "20"
                                     << "1" << 2 << false << QByteArray("13,20,1\r\n") << "1";
    QTest::newRow("type 12 passes") << "12"
                                    << "12"
                                    << "250" << 0 << false << QByteArray("12,12,250\r\n") << "250";
    QTest::newRow("address 0") << "3"
                               << "2"
                               << "0" << 0 << true << QByteArray("3,2,0\r\n") << "0";
    QTest::newRow("address 251") << "3"
                                 << "2"
                                 << "251" << 0 << true << QByteArray("3,2,251\r\n") << "251";
    QTest::newRow("address 2.7") << "3"
                                 << "2"
                                 << "2.7" << 0 << false << QByteArray("3,2,2\r\n") << "2";
    QTest::newRow("address -1") << "3"
                                << "2"
                                << "-1" << 0 << false << QByteArray("3,2,-1\r\n") << "-1";
    QTest::newRow("fractional types") << "2.9"
                                      << "1.5"
                                      << "5" << 0 << false << QByteArray("2,1,5\r\n") << "5";
    QTest::newRow("all three") << "13"
                               << "2"
                               << "300" << 1 << true << QByteArray("13,2,300\r\n") << "300";
}

void TestSettingsPanel::saveSoftware()
{
    QFETCH(QString, sensor1);
    QFETCH(QString, sensor2);
    QFETCH(QString, address);
    QFETCH(int, typeWarnings);
    QFETCH(bool, addressWarning);
    QFETCH(QByteArray, line);
    QFETCH(QString, station);
    start();
    c<QLineEdit>(QStringLiteral("txtSensor1type"))->setText(sensor1);
    c<QLineEdit>(QStringLiteral("txtSensor2type"))->setText(sensor2);
    c<QLineEdit>(QStringLiteral("txtDoADDress"))->setText(address);
    c<QPushButton>(QStringLiteral("cmdSaveSet"))->click();

    // Builds the exact sequence: one type warning for each channel over the limit, then the
    // address warning, then the success message. The row "all three" with 13, 2 and 300 gives one
    // of each.
    QStringList expected;
    for (int i = 0; i < typeWarnings; ++i)
        expected << QStringLiteral("测点类型数最大为11， 请检查后再保存");
    if (addressWarning)
        expected << QStringLiteral("设备地址最小值为1，最大为250，请检查后再保存");
    expected << QStringLiteral("设备初始设置保存成功");
    QCOMPARE(texts(), expected);
    // Stops before the last message, because the success message has a title of its own.
    for (int i = 0; i + 1 < m_messages.size(); ++i) {
        QCOMPARE(m_messages[i].title, qd::ui::AppTitle());
        QCOMPARE(m_messages[i].icon, QMessageBox::NoIcon);
    }
    QCOMPARE(m_messages.last().title, QStringLiteral("系统提示"));
    QCOMPARE(read(QStringLiteral("ModSet.set")), line);
    // The station box takes the stored number, not the typed text: "2.7" shows as "2".
    QCOMPARE(c<QLineEdit>(QStringLiteral("txtStationID"))->text(), station);
}

void TestSettingsPanel::saveSoftwareRefusesBoxWithoutNumber_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");

    QTest::newRow("type 1 empty") << "txtSensor1type"
                                  << ""
                                  << "通道1类型";
    QTest::newRow("type 2 letters") << "txtSensor2type"
                                    << "abc"
                                    << "通道2类型";
    QTest::newRow("address 1a") << "txtDoADDress"
                                << "1a"
                                << "默认操作设备地址";
    // Numbers the next start could not read back from ModSet.set.
    QTest::newRow("type 2 beyond 16 bits") << "txtSensor2type"
                                           << "99999"
                                           << "通道2类型";
    QTest::newRow("address beyond 16 bits") << "txtDoADDress"
                                            << "-40000"
                                            << "默认操作设备地址";
}

void TestSettingsPanel::saveSoftwareRefusesBoxWithoutNumber()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    // Values unlike the defaults 3,2,1, so the checks below can tell an untouched file from one
    // rewritten with defaults. The station box likewise has to keep 6.
    write(QStringLiteral("ModSet.set"), "4,5,6\r\n");
    start();
    c<QLineEdit>(box)->setText(text);
    c<QPushButton>(QStringLiteral("cmdSaveSet"))->click();

    // Exactly one message: a refused box is followed by neither the limit warnings nor the success
    // message.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].text.contains(caption), qPrintable(m_messages[0].text));
    QCOMPARE(m_messages[0].icon, QMessageBox::Warning);
    QCOMPARE(read(QStringLiteral("ModSet.set")), QByteArray("4,5,6\r\n"));
    QCOMPARE(c<QLineEdit>(QStringLiteral("txtStationID"))->text(), QStringLiteral("6"));
}

void TestSettingsPanel::savedAddressUsedByNextRequest()
{
    start();
    c<QLineEdit>(QStringLiteral("txtDoADDress"))->setText(QStringLiteral("7"));
    c<QPushButton>(QStringLiteral("cmdSaveSet"))->click();
    // Drops whatever the port was sent before this point, so the first entry afterwards belongs to
    // the request made with the new address.
    m_port->written.clear();
    // "读参数" of the recording interval: one request to the station.
    c<QPushButton>(QStringLiteral("cmdReadInterv"))->click();
    // Runs the event loop until something is written, so the test does not rely on the request
    // going out within the click.
    QTRY_VERIFY(!m_port->written.isEmpty());
    // A Modbus RTU request begins with the station address. The cast matters because char may be
    // signed.
    QCOMPARE(quint8(m_port->written.first().at(0)), quint8(7));
}

void TestSettingsPanel::savingTwiceShowsSecondTypes()
{
    start();
    // The saves run in this order on one window, so each starts from the state the one before
    // left. Type 13 in the second save leaves channel 2 on type 4, with LUX and divisor 1, while
    // channel 1 moves on to type 7. The third save shows that 0 is a valid type and that channel 2
    // can change again afterwards. Spaces inside the captions are part of the comparison.
    const struct {
        const char *type1, *type2, *title1, *unit1, *title2, *unit2;
        int divisor1, divisor2;
    } saves[] = {{"5", "4", "电 压 值", "V", "光 照 度", "LUX", 1000, 1},
                 {"7", "13", "酸 碱 度 ", " ", "光 照 度", "LUX", 100, 1}, // 13: channel 2 keeps its last type
                 {"0", "2", "土壤温度", "℃", "环境湿度", "%RH", 100, 100}};
    for (const auto &s : saves) {
        c<QLineEdit>(QStringLiteral("txtSensor1type"))->setText(QString::fromUtf8(s.type1));
        c<QLineEdit>(QStringLiteral("txtSensor2type"))->setText(QString::fromUtf8(s.type2));
        c<QPushButton>(QStringLiteral("cmdSaveSet"))->click();
        QCOMPARE(c<QLabel>(QStringLiteral("lblValue(0)"))->text(), QString::fromUtf8(s.title1));
        QCOMPARE(c<QLabel>(QStringLiteral("lblUnit(0)"))->text(), QString::fromUtf8(s.unit1));
        QCOMPARE(c<QLabel>(QStringLiteral("lblValue(1)"))->text(), QString::fromUtf8(s.title2));
        QCOMPARE(c<QLabel>(QStringLiteral("lblUnit(1)"))->text(), QString::fromUtf8(s.unit2));
        QCOMPARE(m_window->context().state->titles.divisor[0], s.divisor1);
        QCOMPARE(m_window->context().state->titles.divisor[1], s.divisor2);
    }
}

// Supplies main() with a QApplication, which widgets need before they can be created. The moc
// include has to follow the class because Q_OBJECT is used in a .cpp file here.
QTEST_MAIN(TestSettingsPanel)
#include "tst_settings_panel.moc"
