/*
 * Moves the serial and software settings between their files, the boxes of the window and the
 * port. At the start, load fills the shared state and the boxes from the files, then opens the
 * port through choosePort. Here the port is opened only by reopenPort, which is called from jobs
 * submitted to the line, so that it does not close the port during an exchange. The sensor types
 * and titles live in the shared state; applyTitles has to run after the types change, or the
 * labels keep the old texts.
 */
#include "SettingsPanel.h"

#include "Messages.h"
#include "PortNotice.h"
#include "WindowContext.h"
#include "export/StoredRecord.h"
#include "modbus/SerialPort.h"
#include "settings/LinkSettings.h"
#include "settings/StartupSettings.h"
#include "text/TextNumber.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <algorithm>
#include <limits>

namespace {
// The texts of this file for the translations (context "qd::ui::SettingsPanel").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::SettingsPanel)
};
} // namespace

Q_LOGGING_CATEGORY(lcSettings, "qd.ui.settings")

namespace qd::ui {

namespace {

// Fifteen significant digits keep a large type readable as a whole number: the default of six
// would show 1234567 as 1.23457e+06.
QString NumberText(double v)
{
    return QString::number(v, 'g', 15);
}

} // namespace

SettingsPanel::SettingsPanel(WindowContext &ctx, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_port(ctx.ui.settings.Combo1), m_baud(ctx.ui.settings.Combo2),
      m_parity(ctx.ui.settings.cboParity), m_stopBits(ctx.ui.settings.cboStopBits),
      m_device(ctx.ui.settings.lblPortDevice), m_sensor1(ctx.ui.settings.txtSensor1type),
      m_sensor2(ctx.ui.settings.txtSensor2type), m_address(ctx.ui.settings.txtDoADDress)
{
    connect(m_port, &QComboBox::activated, this, &SettingsPanel::choosePort);
    connect(ctx.ui.settings.cmdCom, &QPushButton::clicked, this, &SettingsPanel::saveSerial);
    connect(ctx.ui.settings.cmdSaveSet, &QPushButton::clicked, this, &SettingsPanel::saveSoftware);
}

bool SettingsPanel::load(QString *error)
{
    Q_UNUSED(error);
    m_ctx.state->channelCount = ChannelCount;

    const auto comm = LoadCommSettings(m_ctx.programDir);
    const auto soft = LoadSoftwareSettings(m_ctx.programDir);
    for (const QString &problem : {comm.problem, soft.problem}) {
        if (!problem.isEmpty()) {
            qCWarning(lcSettings) << problem;
            ShowMessage(m_ctx.window, Tr::tr("系统出错提示"), problem, QMessageBox::Warning);
        }
    }

    m_ctx.state->sensor1Type = soft.values.sensor1Type;
    m_ctx.state->sensor2Type = soft.values.sensor2Type;
    applyTitles();
    m_ctx.ui.live.txtStationID->setText(QString::number(soft.values.address));
    m_ctx.ui.live.txtDataLength->setText(QStringLiteral("2"));
    // The software-settings boxes show what is stored, so saving keeps it.
    m_sensor1->setText(NumberText(soft.values.sensor1Type));
    m_sensor2->setText(QString::number(soft.values.sensor2Type));
    m_address->setText(QString::number(soft.values.address));

    // Number, rate and line format go to the port before choosePort opens it. A port number below
    // 1 or a rate of 0 or less leaves the port's own value in place.
    if (SerialPort *port = m_ctx.link->port()) {
        if (comm.values.portNumber >= 1)
            port->setPortNumber(comm.values.portNumber);
        if (comm.values.baudRate > 0)
            port->setBaudRate(comm.values.baudRate);
        port->setLineFormat(ReadLineFormat(m_ctx.programDir));
    }
    showLineFormat(ReadLineFormat(m_ctx.programDir));
    const int baudIndex = m_baud->findText(QString::number(comm.values.baudRate), Qt::MatchExactly);
    if (baudIndex >= 0)
        m_baud->setCurrentIndex(baudIndex);
    // COM numbers start at 1 and list entries at 0: with the list beginning at COM1, a stored 3
    // finds entry 2, and choosePort turns that back into 3.
    const int portIndex = m_port->findText(QStringLiteral("COM%1").arg(comm.values.portNumber), Qt::MatchExactly);
    if (portIndex >= 0) {
        m_port->setCurrentIndex(portIndex);
        // setCurrentIndex does not emit activated, so the port has to be opened by this call.
        choosePort(portIndex);
    } else {
        // The list keeps its text "COM4" although no port is open: say so.
        setStatusLine(Tr::tr("%1 中的串口号 %2 不在 COM1 到 COM25 之中，串口未打开；请选择串口。")
                          .arg(QString::fromLatin1(kCommFile))
                          .arg(comm.values.portNumber));
    }
    return true;
}

void SettingsPanel::choosePort(int index)
{
    if (index < 0)
        return;
    // Waits for an exchange on the line to finish before the port changes under it.
    m_ctx.line->submit([this, index] { reopenPort(index + 1, false); });
}

// A failure goes to the log and the status line in both modes; quiet only leaves out the message
// box, because saveSerial shows its own after saving.
bool SettingsPanel::reopenPort(int number, bool quiet)
{
    SerialPort *port = m_ctx.link->port();
    if (!port)
        return false;
    if (port->isOpen())
        port->close();
    port->setPortNumber(number);
    const bool opened = port->open();
    showPortDevice();
    // Red only while the port is closed; an open port shows yellow until an exchange
    // decides otherwise.
    m_ctx.link->raise(opened ? StatusLight::Yellow : StatusLight::Red);
    if (opened) {
        // Bytes that arrived before this moment belong to no request and could be taken for the
        // start of the first answer.
        port->discardInput();
        setStatusLine(QString());
        return true;
    }
    const PortNotice notice = DescribeOpenFailure(*port);
    qCWarning(lcSettings) << notice.line << port->errorString();
    setStatusLine(notice.line);
    if (quiet)
        return false;
    // Only a busy port or a denied access gets a message box; other errors stay in the status line
    // and the log.
    if (notice.error == PortOpenError::Busy)
        ShowMessage(m_ctx.window, BusyTitle(), BusyText() + QStringLiteral("\n\n") + notice.text, QMessageBox::Warning);
    else if (notice.error == PortOpenError::AccessDenied)
        ShowMessage(m_ctx.window, BusyTitle(), notice.text, QMessageBox::Warning);
    return false;
}

void SettingsPanel::saveSerial()
{
    // The boxes are read when the job runs, not at the click, so a change made while an exchange
    // finishes is saved too.
    m_ctx.line->submit([this] {
        SerialPort *port = m_ctx.link->port();
        if (!port)
            return;
        if (port->isOpen())
            port->close();
        const int index = m_port->currentIndex();
        CommSettings s;
        s.portNumber = index >= 0 ? index + 1 : port->portNumber();
        const int baudIndex = m_baud->currentIndex();
        s.baudRate = baudIndex >= 0 ? m_baud->itemText(baudIndex).toInt() : 9600;
        port->setBaudRate(s.baudRate);
        // The line format of the boxes; one other than link.set's is kept there, so the
        // next start uses it too.
        const LineFormat format = lineFormatShown();
        port->setLineFormat(format);
        // The port is tried before the settings are written, but a failed opening does not stop
        // the save: the result only decides which message ends it. The call is quiet so that the
        // failure is told in that one message box.
        const bool opened = reopenPort(s.portNumber, true);

        QString error;
        // link.set is written only when the format differs from what it gives now. If that write
        // fails, the method returns before the serial settings are saved.
        if (!(format == ReadLineFormat(m_ctx.programDir)) && !SaveLineFormat(m_ctx.programDir, format, &error)) {
            qCWarning(lcSettings) << "link.set:" << error;
            ShowMessage(m_ctx.window, BusyTitle(), Tr::tr("校验位和停止位未能保存到 link.set：%1").arg(error),
                        QMessageBox::Warning);
            return;
        }
        if (!SaveCommSettings(m_ctx.programDir, s, &error)) {
            ShowMessage(m_ctx.window, BusyTitle(),
                        Tr::tr("串口设置未能保存到 %1：%2").arg(QString::fromLatin1(kCommFile), error),
                        QMessageBox::Warning);
            return;
        }
        if (opened) {
            ShowMessage(m_ctx.window, Tr::tr("System Prompted"), Tr::tr("Save successfully"));
            return;
        }
        const PortNotice notice = DescribeOpenFailure(*port);
        const QString text = Tr::tr("Save successfully") + QStringLiteral("\n\n") + notice.text;
        ShowMessage(m_ctx.window, Tr::tr("System Prompted"), text, QMessageBox::Warning);
    });
}

void SettingsPanel::saveSoftware()
{
    // Boxes without a number refuse the save before any warning.
    const struct {
        QLineEdit *box;
        const char *caption;
    } boxes[] = {{m_address, QT_TRANSLATE_NOOP("qd::ui::SettingsPanel", "默认操作设备地址")},
                 {m_sensor1, QT_TRANSLATE_NOOP("qd::ui::SettingsPanel", "通道1类型")},
                 {m_sensor2, QT_TRANSLATE_NOOP("qd::ui::SettingsPanel", "通道2类型")}};
    QStringList notNumbers;
    // All boxes are looked at before the save is refused, so one message can name several of them.
    // Past this check, each box is known to hold a whole number, which the dereferences of
    // ReadWholeNumber below rely on.
    for (const auto &b : boxes)
        if (!ReadWholeNumber(b.box->text()))
            notNumbers << QStringLiteral("“%1”").arg(Tr::tr(b.caption));
    if (!notNumbers.isEmpty()) {
        ShowMessage(m_ctx.window, Tr::tr("系统提示"),
                    Tr::tr("%1中没有数字，设置未保存").arg(notNumbers.join(Tr::tr("、"))), QMessageBox::Warning);
        return;
    }
    // The channel 2 type and the address are read back as 16-bit numbers at the next
    // start; a file holding more would be taken as damaged.
    QStringList tooLarge;
    // Takes the address and the channel 2 type: 32767 passes and 32768 is refused. The channel 1
    // type is left out, since it is kept as a floating-point value.
    for (const auto &b : {boxes[0], boxes[2]}) {
        const long long v = *ReadWholeNumber(b.box->text());
        if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
            tooLarge << QStringLiteral("“%1”").arg(Tr::tr(b.caption));
    }
    if (!tooLarge.isEmpty()) {
        ShowMessage(m_ctx.window, Tr::tr("系统提示"),
                    Tr::tr("%1中的数字超出 -32768 到 32767，设置未保存").arg(tooLarge.join(Tr::tr("、"))),
                    QMessageBox::Warning);
        return;
    }

    const double sensor1 = *ReadNumber(m_sensor1->text());
    const double sensor2 = *ReadNumber(m_sensor2->text());
    const double address = *ReadNumber(m_address->text());
    // The messages from here to the address test only warn. None of them returns, so a type of 13
    // is still stored after its message.
    const QString typeWarning = Tr::tr("测点类型数最大为11， 请检查后再保存");
    if (sensor1 > 12)
        ShowMessage(m_ctx.window, AppTitle(), typeWarning);
    if (sensor2 > 12)
        ShowMessage(m_ctx.window, AppTitle(), typeWarning);
    // Below the range only 0 is warned about, as the recorder's program always did.
    if (address == SavedAddressFirst - 1 || address > SavedAddressLast)
        ShowMessage(m_ctx.window, AppTitle(), Tr::tr("设备地址最小值为1，最大为250，请检查后再保存"));

    const long long whole1 = *ReadWholeNumber(m_sensor1->text());
    const long long whole2 = *ReadWholeNumber(m_sensor2->text());
    const long long wholeAddress = *ReadWholeNumber(m_address->text());
    QString error;
    if (!SaveSoftwareSettings(m_ctx.programDir, whole1, whole2, wholeAddress, &error)) {
        ShowMessage(m_ctx.window, Tr::tr("系统出错提示"),
                    Tr::tr("软件设置未能保存到 %1：%2").arg(QString::fromLatin1(kSoftwareFile), error),
                    QMessageBox::Warning);
        return;
    }
    // State, station box and titles change only once the file is written, so after a failed save
    // the window goes on with the old values.
    m_ctx.state->sensor1Type = double(whole1);
    m_ctx.state->sensor2Type = double(whole2);
    m_ctx.ui.live.txtStationID->setText(QString::number(wholeAddress));
    applyTitles();
    ShowMessage(m_ctx.window, Tr::tr("系统提示"), Tr::tr("设备初始设置保存成功"));
}

void SettingsPanel::showLineFormat(const LineFormat &format)
{
    // The list order has to follow the Parity values 0 to 2; reordering one alone would give the
    // wrong parity here and in lineFormatShown.
    m_parity->setCurrentIndex(int(format.parity));
    m_stopBits->setCurrentIndex(format.stopBits == 2 ? 1 : 0);
}

LineFormat SettingsPanel::lineFormatShown() const
{
    LineFormat format;
    // A list without a choice gives -1; the clamp makes that 0, no parity, and the stop bits
    // likewise fall back to 1.
    format.parity = Parity(std::clamp(m_parity->currentIndex(), 0, 2));
    format.stopBits = m_stopBits->currentIndex() == 1 ? 2 : 1;
    return format;
}

void SettingsPanel::useFound(int comNumber, qint32 baud, const LineFormat &format, int station)
{
    showLineFormat(format);
    const QString baudText = QString::number(baud);
    int baudIndex = m_baud->findText(baudText, Qt::MatchExactly);
    if (baudIndex < 0) {
        // The list offers the usual rates; a recorder found at another gets its entry.
        int at = 0;
        // Finds the first entry not below the new rate, which keeps an ascending list ascending:
        // 7200 lands between 4800 and 9600, and a rate above them all goes to the end.
        while (at < m_baud->count() && m_baud->itemText(at).toInt() < baud)
            ++at;
        m_baud->insertItem(at, baudText);
        baudIndex = at;
    }
    m_baud->setCurrentIndex(baudIndex);
    m_ctx.ui.live.txtStationID->setText(QString::number(station));
    // A COM number beyond the list leaves the shown choice alone; the job below still opens the
    // port by its number.
    const int portIndex = comNumber - 1;
    if (portIndex >= 0 && portIndex < m_port->count())
        m_port->setCurrentIndex(portIndex);
    // The values are captured by copy, because the job may run after this method has returned.
    // Rate and format are set first, so the port opens with them.
    m_ctx.line->submit([this, comNumber, baud, format] {
        if (SerialPort *port = m_ctx.link->port()) {
            port->setBaudRate(baud);
            port->setLineFormat(format);
        }
        reopenPort(comNumber, false);
    });
}

void SettingsPanel::applyTitles()
{
    ShowChannelTitles(m_ctx.state->sensor1Type, m_ctx.state->sensor2Type, m_ctx.state->titles);
    for (int channel = 0; channel < 2; ++channel) {
        m_ctx.ui.live.lblValue[std::size_t(channel)]->setText(m_ctx.state->titles.title.at(std::size_t(channel)));
        m_ctx.ui.live.lblUnit[std::size_t(channel)]->setText(m_ctx.state->titles.unit.at(std::size_t(channel)));
    }
}

// Does nothing on Windows. Its caller reopenPort has already made sure that there is a port, so
// the pointer is used without a test.
void SettingsPanel::showPortDevice()
{
#ifndef Q_OS_WIN
    const SerialPort *port = m_ctx.link->port();
    const QString device = port->deviceName();
    const QString shown = device.isEmpty() ? Tr::tr("（无设备）") : device;
    m_device->setText(shown);
    m_port->setToolTip(QStringLiteral("COM%1 = %2").arg(port->portNumber()).arg(shown));
#endif
}

void SettingsPanel::setStatusLine(const QString &text)
{
    m_ctx.ui.lblStatusLine->setText(text);
}

} // namespace qd::ui
