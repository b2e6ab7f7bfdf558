// The instrument settings panels in the real main window on the offscreen platform, with
// a scripted port: what each button sends, what lands in the boxes, the messages, and
// that a refused write sends no frame at all. The exchanges' waits and the ticks of
// Timer1 run on a TestClock, so their times are checked exactly.
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "common/FakePort.h"
#include "common/TestClock.h"
#include "config/ClockText.h"
#include "modbus/Frames.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace qd;
using namespace qd::ui;

namespace {
// Only the first six bytes are kept: station, function, register address and value or count, two
// bytes each for the last two. The checksum and any data after them are left out, so expected
// strings stay short, such as "01 03 00 1C 00 04".
QString head(const QByteArray &frame)
{
    return QString::fromLatin1(frame.left(6).toHex(' ').toUpper());
}

// Station and function are copied from the request, followed by the byte count and the data. The
// last two bytes are a fixed AA BB where the checksum belongs; they are not computed from the
// data.
QByteArray readReply(const QByteArray &frame, const QByteArray &data)
{
    return frame.left(2) + QByteArray(1, char(data.size())) + data + QByteArray("\xAA\xBB", 2);
}

// Writes echo their request; reads answer with zeros.
QByteArray echo(const QByteArray &frame)
{
    // Byte 5 is the low byte of the register count, and each register takes two bytes: a request
    // for 7 registers gets 14 zero bytes. The high count byte is ignored, which is enough for the
    // small reads made here.
    if (quint8(frame[1]) == Function::ReadHolding)
        return readReply(frame, QByteArray(2 * quint8(frame[5]), '\0'));
    // The reply to a multiple-register write carries only the start address and the count, not the
    // data, so the frame is rebuilt from the first six bytes of the request.
    if (quint8(frame[1]) == Function::WriteRegisters)
        return BuildFrame(quint8(frame[0]), quint8(frame[1]), quint8(frame[2]), quint8(frame[3]), quint8(frame[4]),
                          quint8(frame[5]));
    // For a single register or coil write, the normal Modbus reply is identical to the request.
    return frame;
}
} // namespace

// Qt Test calls the private slots as tests, with init() before and cleanup() after each row, so
// every row gets a new window, port and clock. A slot ending in _data supplies the rows of the
// slot with the same name. Tests find widgets by object name, click them, then compare the frames
// caught by m_sent, the waits logged by m_clock and the messages collected in m_messages.
class TestConfigPanels : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The test object outlives the single tests, so messages from the previous row would
        // otherwise be counted in this one.
        m_messages.clear();
        SetMessageHandler([this](const Message &m) {
            m_messages << m;
            // The hook runs before the handler returns, while the code that raised the message is
            // still waiting for its answer. writeAllWithWarningOpen uses this to let time pass
            // with the box open.
            if (m_onMessage)
                m_onMessage(m);
            // Every message gets the same answer. After it, a range warning still lets its write
            // go out, as interval and writeParamsWarnsAndWrites check.
            return false;
        });
        // A hook left by an earlier test would capture that test's intent and run the clock during
        // this one.
        m_onMessage = nullptr;
        // The clock exists before the window is built and is destroyed after it in cleanup(), so
        // nothing in the window outlives the clock it runs on.
        m_clock = std::make_unique<TestClock>();
        QVERIFY(m_dir.isValid());
        MainWindowOptions options;
        // One temporary directory serves the whole run, as m_dir is a member of the test object;
        // it is not emptied between rows.
        options.programDir = m_dir.path();
        // The window calls this factory and passes the parent for the port. The test keeps only a
        // plain pointer, to swap the responder or close the port later.
        options.makePort = [this](QObject *parent) {
            m_port = new FakePort(parent);
            m_port->responder = echo;
            return m_port;
        };
        m_window = std::make_unique<MainWindow>(options);
        // cleanup() sets m_port to null, so a pointer here proves that this window's constructor
        // called the factory.
        QVERIFY(m_port);
        QVERIFY(m_port->open());
        // Station 1 is the leading 01 of every expected frame.
        box("txtStationID")->setText("1");
        // The spy needs the link of the finished window, so frames are counted from here on and
        // the index 0 in frame(0) is the first one a test causes.
        m_sent = std::make_unique<QSignalSpy>(m_window->context().link, &Link::frameSent);
    }
    void cleanup()
    {
        // The spy goes before the window whose link it watches, and the window before the clock.
        // m_port is only cleared, not deleted, since the parent given to it owns it.
        m_sent.reset();
        m_window.reset();
        m_port = nullptr;
        m_clock.reset();
        // The installed handler captures this test object, so it is taken out again after each
        // row.
        SetMessageHandler({});
    }

    void readClock_data()
    {
        QTest::addColumn<QByteArray>("data");   // empty: an exception reply
        QTest::addColumn<QStringList>("boxes"); // txtTime(0..6)
        // The eight bytes are four registers: minute and second, day and hour, weekday and month,
        // then the year in two bytes. Their hex digits are the decimal digits, so 05 03 gives
        // minute 5 and second 3 without leading zeros. Weekday 3 is Tuesday because Sunday counts
        // as 1, and only 24 of 20 24 reaches the year box.
        QTest::newRow("2024-05-07 Tuesday 09:05:03")
            << QByteArray::fromHex("0503070903052024") << QStringList{"3", "5", "9", "3", "7", "5", "24"};
        QTest::newRow("exception leaves the boxes") << QByteArray() << QStringList{"a", "b", "c", "d", "e", "f", "g"};
    }
    void readClock()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, boxes);
        // The letters a to g cannot come from a reply, so a box that was left alone is told apart
        // from one that was filled.
        for (int i = 0; i < 7; ++i)
            box("txtTime", i)->setText(QString(QChar('a' + i)));
        // An exception reply is the function code with its top bit set, 03 becoming 83, then the
        // exception code 02. The last two bytes stand in the checksum's place.
        const QByteArray exception = QByteArray::fromHex("0183020000");
        m_port->responder = [&](const QByteArray &f) { return data.isEmpty() ? exception : readReply(f, data); };
        button("cmdTimeRead")->click();
        QCOMPARE(m_sent->count(), 1);
        // A read waits once, for 200 ms; the single write of a register waits 500 ms, as interval
        // checks.
        QCOMPARE(m_clock->waits(), QList<int>{200});
        QCOMPARE(head(frame(0)), "01 03 00 1C 00 04");
        for (int i = 0; i < 7; ++i)
            QCOMPARE(box("txtTime", i)->text(), boxes[i]);
        auto *drift = m_window->findChild<QGroupBox *>("设备时钟")->findChild<QLabel *>("lblClockDrift");
        QVERIFY(drift);
        if (data.isEmpty()) {
            // The state box shows the raw reply with a space before each byte, exception replies
            // included.
            QCOMPARE(state(), " 01 83 02 00 00");
            QCOMPARE(drift->text(), QString());
        } else {
            // The size of the drift depends on the day the test runs, so only the start of the
            // text, which says the recorder is behind the computer, can be compared.
            QVERIFY2(drift->text().startsWith("比电脑慢 "), qPrintable(drift->text())); // a clock of 2024
        }
    }

    // The record start time comes in the same byte layout as the clock, from register 0x18 instead
    // of 0x1C, but its weekday byte is not shown.
    void recordStartReadLeavesWeekday()
    {
        // The reply holds weekday 3, so a 6 that is still there afterwards proves the box was not
        // written.
        box("txtTime", 3)->setText("6");
        m_port->responder = [](const QByteArray &f) { return readReply(f, QByteArray::fromHex("0503070903052024")); };
        button("cmdRecStart")->click();
        QCOMPARE(head(frame(0)), "01 03 00 18 00 04");
        QCOMPARE(box("txtTime", 3)->text(), "6");
        QCOMPARE(box("txtTime", 6)->text(), "24");
        QCOMPARE(box("txtTime", 0)->text(), "3");
    }

    void currentTimeFill()
    {
        // The time is taken before the click, and minutes and seconds are not compared because
        // they may move on in between.
        const QDateTime before = QDateTime::currentDateTime();
        button("cmdCurrent")->click();
        QCOMPARE(m_sent->count(), 0);
        QCOMPARE(box("txtTime", 6)->text(), QString::number(before.date().year() - 2000));
        // RecorderWeekday supplies the expected number, since the recorder's count starts with 1
        // for Sunday and differs from Qt's.
        QCOMPARE(box("txtTime", 3)->text(), QString::number(config::RecorderWeekday(before.date())));
        QCOMPARE(box("txtTime", 2)->text().toInt(), before.time().hour());
    }

    void refusedWriteSendsNothing_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QStringList>("setup"); // box=text pairs
        QTest::addColumn<QString>("message");
        // These boxes stand for 2025-01-05 14:07:09 with the weekday left empty. A row appends a
        // second pair for the box it spoils; pairs are applied in order, so the later one wins.
        const QStringList clock{"txtTime(6)=25", "txtTime(5)=1", "txtTime(4)=5", "txtTime(3)=",
                                "txtTime(2)=14", "txtTime(1)=7", "txtTime(0)=9"};
        QTest::newRow("clock: empty year")
            << "cmdTimeWrite" << (clock + QStringList{"txtTime(6)="}) << "“年”不能为空，未写入。";
        QTest::newRow("clock: minute not hex") << "cmdTimeWrite" << (clock + QStringList{"txtTime(1)=1G"})
                                               << "“分”必须是 0 到 FF 之间的十六进制数，未写入。";
        // With the weekday box empty the weekday has to be worked out from the date, so a date
        // that does not exist stops the write although each box is valid alone.
        QTest::newRow("clock: no such date for the weekday")
            << "cmdTimeWrite" << (clock + QStringList{"txtTime(5)=2", "txtTime(4)=30"})
            << "2025-2-30 不是存在的日期，无法推算星期，未写入。";
        // The time boxes are read as hex digits, so 100 means 0x100, which is 256 and one above
        // FF.
        QTest::newRow("record start: second above FF") << "cmdSetRecTime" << (clock + QStringList{"txtTime(0)=100"})
                                                       << "“秒”必须是 0 到 FF 之间的十六进制数，未写入。";
        QTest::newRow("clock: station box") << "cmdTimeWrite" << (clock + QStringList{"txtStationID=300"})
                                            << "“设备地址”必须是 0 到 255 之间的数字，未发送";
        QTest::newRow("interval: empty") << "cmdSetRecInt" << QStringList{"txtRecInt="}
                                         << "“时间间隔”不能为空，未写入。";
        QTest::newRow("interval: not a number")
            << "cmdSetRecInt" << QStringList{"txtRecInt=abc"} << "“时间间隔”必须是数字，未写入。";
        // 70000 does not fit a 16-bit register and is refused. Values that fit but lie outside 1
        // to 9999 are only warned about and still written, see interval_data.
        QTest::newRow("interval: above 65535")
            << "cmdSetRecInt" << QStringList{"txtRecInt=70000"} << "“时间间隔”必须在 0 到 65535 秒之间，未写入。";
        QTest::newRow("params: empty coefficient of channel 1")
            << "CmdWrite(0)" << QStringList{"txtVoltageA(0)="} << "通道1的“校正系数”不能为空，参数未写入。";
        // A coefficient of 0 alone would raise the range warning. The display value of -70000 must
        // be refused first, so the user sees one message and not a warning followed by a refusal.
        QTest::newRow("params: out of range before the warnings")
            << "CmdWrite(1)" << QStringList{"txtVoltageA(1)=0", "txtDisplayL(1)=-70000"}
            << "通道2的“显示最大值”超出可写入的范围（-65535 到 65535），参数未写入。";
    }
    void refusedWriteSendsNothing()
    {
        QFETCH(QString, buttonName);
        QFETCH(QStringList, setup);
        QFETCH(QString, message);
        for (const QString &s : setup) {
            // The split is at the first equals sign; a pair such as "txtTime(6)=" has nothing
            // after it and empties the box.
            const int eq = s.indexOf('=');
            box(s.left(eq))->setText(s.mid(eq + 1));
        }
        button(buttonName)->click();
        QCOMPARE(m_sent->count(), 0);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, message);
    }

    // The clock write is one unit: a read clicked during its pauses waits for the coil.
    void clockWriteIsOneUnit()
    {
        const QStringList texts{"9", "7", "14", "", "5", "1", "25"}; // weekday empty: worked out
        for (int i = 0; i < 7; ++i)
            box("txtTime", i)->setText(texts[i]);
        auto *drift = m_window->findChild<QLabel *>("lblClockDrift");
        drift->setText("比电脑慢 37 秒"); // from an earlier read: no longer true once set
        // The first write takes 0 to 500 ms and its pause 500 to 1000 ms, so a click at 700 ms
        // falls into that pause.
        ClockSingleShot(700, this, [this] { button("cmdReadInterv")->click(); });
        button("cmdTimeWrite")->click();
        // Four register writes of 500 ms, each with a 500 ms pause, and the coil's 300 ms.
        QCOMPARE(m_clock->elapsedMs(), 4300.0);
        // The click on the write button returned at 4300 ms, before the 200 ms wait of the read.
        // The read runs later from the event loop, which this macro keeps turning.
        QTRY_COMPARE(m_sent->count(), 6);
        QCOMPARE(m_clock->waits(), (QList<int>{500, 500, 500, 500, 500, 500, 500, 500, 300, 200}));
        QStringList heads;
        for (int i = 0; i < 6; ++i)
            heads << head(frame(i));
        // Registers go out from 0x25 down to 0x22: year 20 25, weekday 01 and month 01, day 05 and
        // hour 14, minute 07 and second 09. Coil 8 then puts them into effect, and the read that
        // was clicked at 700 ms comes last.
        QCOMPARE(heads, QStringList({"01 06 00 25 20 25", "01 06 00 24 01 01", "01 06 00 23 05 14", "01 06 00 22 07 09",
                                     "01 05 00 08 FF 00", "01 03 00 2D 00 01"}));
        // 5 January 2025 is a Sunday; the weekday that was worked out is also put into the empty
        // box.
        QCOMPARE(box("txtTime", 3)->text(), "1"); // Sunday
        QCOMPARE(drift->text(), QString());
        QVERIFY(m_messages.isEmpty());
    }

    // A register write the recorder does not echo stops the clock write before coil 8,
    // with a message saying so; a silent recorder on the record start write likewise.
    void unechoedTimeWriteStopsAndTells_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<int>("silentRegister");
        QTest::addColumn<QStringList>("heads");
        QTest::addColumn<QList<int>>("waits");
        QTest::addColumn<QString>("message");
        // 0x24 is 36, the second register of the sequence. The waits are the first write, its
        // pause and the unanswered second write; no pause follows the failure.
        QTest::newRow("clock, register 36 silent")
            << "cmdTimeWrite" << 0x24 << QStringList{"01 06 00 25 20 25", "01 06 00 24 01 01"}
            << QList<int>{500, 500, 500}
            << "写时钟已停止：寄存器 36 "
               "的写入没有得到记录仪确认（无应答：记录仪没有应答，请检查接线、串口号、波特率和设备地址）。"
               "生效命令（线圈 8）未发送，请检查后重新写入。";
        // 0x1B is 27, the first register written for the record start, so one frame and one wait
        // are all there is.
        QTest::newRow("record start, register 27 silent")
            << "cmdSetRecTime" << 0x1B << QStringList{"01 06 00 1B 20 25"} << QList<int>{500}
            << "设置开始记录时间已停止：寄存器 27 "
               "的写入没有得到记录仪确认（无应答：记录仪没有应答，请检查接线、串口号、波特率和设备"
               "地址）。生效命令（线圈 10）未发送，请检查后重新写入。";
    }
    void unechoedTimeWriteStopsAndTells()
    {
        QFETCH(QString, buttonName);
        QFETCH(int, silentRegister);
        QFETCH(QStringList, heads);
        QFETCH(QList<int>, waits);
        QFETCH(QString, message);
        const QStringList texts{"9", "7", "14", "1", "5", "1", "25"};
        for (int i = 0; i < 7; ++i)
            box("txtTime", i)->setText(texts[i]);
        // Byte 3 is the low byte of the register address. An empty reply stands for silence; other
        // writes get their own frame back.
        m_port->responder = [&](const QByteArray &f) { return quint8(f[3]) == silentRegister ? QByteArray() : f; };
        button(buttonName)->click();
        QStringList sent;
        for (int i = 0; i < m_sent->count(); ++i)
            sent << head(frame(i));
        QCOMPARE(sent, heads);
        QCOMPARE(m_clock->waits(), waits);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, "系统提示");
        QCOMPARE(m_messages[0].text, message);
        QCOMPARE(state(), QString()); // the failed write had no reply
    }

    void interval_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("warning"); // shown, and the write still goes out
        QTest::newRow("read 00 3C") << "cmdReadInterv"
                                    << "1" << QByteArray::fromHex("003C") << "01 03 00 2D 00 01"
                                    << "60"
                                    << "";
        // 9C40 is 40000; read as a signed 16-bit number it would come out negative, so this row
        // fixes the unsigned reading.
        QTest::newRow("read 9C 40") << "cmdReadInterv"
                                    << "1" << QByteArray::fromHex("9C40") << "01 03 00 2D 00 01"
                                    << "40000"
                                    << "";
        QTest::newRow("read exception") << "cmdReadInterv"
                                        << "7" << QByteArray() << "01 03 00 2D 00 01"
                                        << "7"
                                        << "";
        QTest::newRow("write 300") << "cmdSetRecInt"
                                   << "300" << QByteArray() << "01 06 00 2D 01 2C"
                                   << "300"
                                   << "";
        // With the 13.5 row this pins the rounding: 12.5 goes out as 000C, 12, and 13.5 as 000E,
        // 14, so halves go to the even number. The box keeps the text as typed.
        QTest::newRow("write 12.5") << "cmdSetRecInt"
                                    << "12.5" << QByteArray() << "01 06 00 2D 00 0C"
                                    << "12.5"
                                    << "";
        QTest::newRow("write 13.5") << "cmdSetRecInt"
                                    << "13.5" << QByteArray() << "01 06 00 2D 00 0E"
                                    << "13.5"
                                    << "";
        QTest::newRow("write 9999, the top of the range") << "cmdSetRecInt"
                                                          << "9999" << QByteArray() << "01 06 00 2D 27 0F"
                                                          << "9999"
                                                          << "";
        QTest::newRow("write 0: warned, written") << "cmdSetRecInt"
                                                  << "0" << QByteArray() << "01 06 00 2D 00 00"
                                                  << "0"
                                                  << "记录时间间隔范围为1-9999秒，您设置的0秒不在范围内";
        // 20000 is 4E20 and fits the register, so being above 9999 brings a warning but does not
        // hold the write back.
        QTest::newRow("write 20000: warned, written") << "cmdSetRecInt"
                                                      << "20000" << QByteArray() << "01 06 00 2D 4E 20"
                                                      << "20000"
                                                      << "记录时间间隔范围为1-9999秒，您设置的20000秒不在范围内";
    }
    void interval()
    {
        QFETCH(QString, buttonName);
        QFETCH(QString, text);
        QFETCH(QByteArray, data);
        QFETCH(QString, frame);
        QFETCH(QString, after);
        QFETCH(QString, warning);
        box("txtRecInt")->setText(text);
        m_port->responder = [&](const QByteArray &f) {
            // Writes get their request back, so one responder serves both the read rows and the
            // write rows.
            if (quint8(f[1]) != Function::ReadHolding)
                return f;
            return data.isEmpty() ? QByteArray::fromHex("0183020000") : readReply(f, data);
        };
        button(buttonName)->click();
        QCOMPARE(m_sent->count(), 1);
        // The fetched column is also called frame and hides the method, hence the explicit this.
        QCOMPARE(head(this->frame(0)), frame);
        QCOMPARE(m_clock->waits(), QList<int>{buttonName == "cmdSetRecInt" ? 500 : 200});
        QCOMPARE(box("txtRecInt")->text(), after);
        if (warning.isEmpty()) {
            QVERIFY(m_messages.isEmpty());
        } else {
            QCOMPARE(m_messages.size(), 1);
            QCOMPARE(m_messages[0].text, warning);
            QCOMPARE(m_messages[0].title, "QD4715多功能记录仪-Arvencor"); // as the parameter warnings
        }
    }

    void readParams_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QByteArray>("reply"); // data bytes; empty: exception
        QTest::addColumn<QStringList>("boxes");
        // Coefficient and first voltage are unsigned: FDEA is 65002 and C350 is 50000. The others
        // turn negative from 35000 on, by subtracting 65535: 88B7 is 34999 and stays, 88B8 is
        // 35000 and becomes -30535, B1DF becomes -20000 and FFFE becomes -1.
        QTest::newRow("channel 2, signed and unsigned")
            << 1 << QByteArray::fromHex("FDEAFFFEC350B1DF88B788B8FFFF")
            << QStringList{"65002", "-1", "50000", "-20000", "34999", "-30535", "0"};
        // These are the texts channel 1 has when the window opens; the coefficient box starts
        // empty.
        QTest::newRow("channel 1, exception leaves the boxes")
            << 0 << QByteArray() << QStringList{"", "0", "352", "2352", "100", "119.4", "0"};
        // Five data bytes hold two whole registers, 25E4 for 9700 and FFFE for -1. The odd fifth
        // byte is dropped and the remaining boxes keep their start values.
        QTest::newRow("channel 1, short reply fills what arrived")
            << 0 << QByteArray::fromHex("25E4FFFE01") << QStringList{"9700", "-1", "352", "2352", "100", "119.4", "0"};
    }
    void readParams()
    {
        QFETCH(int, channel);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, boxes);
        m_port->responder = [&](const QByteArray &f) {
            if (reply.isEmpty())
                return QByteArray::fromHex("0183020000");
            // A short reply still announces 14 data bytes and has no checksum bytes, as if the
            // line had broken off in the middle.
            return reply.size() < 14 ? f.left(2) + QByteArray(1, 14) + reply : readReply(f, reply);
        };
        button("cmdRead", channel)->click();
        // Each channel has seven registers in a row, so channel 2 starts at 0x31 + 7 = 0x38.
        QCOMPARE(head(frame(0)), channel == 0 ? "01 03 00 31 00 07" : "01 03 00 38 00 07");
        QCOMPARE(m_clock->waits(), QList<int>{200});
        QCOMPARE(paramTexts(channel), boxes);
    }

    void writeParamsWarnsAndWrites_data()
    {
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("sent");
        // The two rows sit just outside the ends of the accepted range, 1 to 65530. Both values
        // fit the register and are sent unchanged, 65531 as FFFB.
        QTest::newRow("0") << "0"
                           << "00 00";
        QTest::newRow("65531") << "65531"
                               << "FF FB";
    }
    void writeParamsWarnsAndWrites()
    {
        QFETCH(QString, coefficient);
        QFETCH(QString, sent);
        // The reset gives all boxes of the channel valid values, so the coefficient is the only
        // one to raise a message.
        button("cmdReset", 1)->click();
        box("txtVoltageA", 1)->setText(coefficient);
        box("txtVoltageB", 1)->setText("-1");
        box("txtDisplayL", 1)->setText("119.4");
        button("CmdWrite", 1)->click();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, AppTitle());
        QCOMPARE(m_messages[0].text, "电压系数范围为1-65530，对应系数为0.001-6.553，您设置的系数不在范围内");
        QCOMPARE(m_sent->count(), 1);
        const QByteArray f = frame(0);
        QCOMPARE(QString::fromLatin1(f.left(7).toHex(' ').toUpper()), "01 10 00 38 00 07 0E");
        // The seven registers follow the order of paramTexts. An offset of -1 is sent as FFFE,
        // which is -1 + 65535 and what readParams turns back into -1; 5000 is 1388, and 119.4 goes
        // out as 0077, which is 119.
        QCOMPARE(QString::fromLatin1(f.mid(7, 14).toHex(' ').toUpper()), sent + " FF FE 00 00 13 88 00 00 00 77 00 03");
        QVERIFY(!state().isEmpty()); // the reply of the write
    }

    void resetAndCopy()
    {
        button("cmdReset", 1)->click();
        QCOMPARE(paramTexts(1), QStringList({"10000", "0", "0", "5000", "0", "5000", "3"}));
        button("cmdReset", 0)->click();
        QCOMPARE(paramTexts(0), QStringList({"10000", "0", "0", "5000", "0", "5000", "6"}));
        // After both resets the channels differ in the unit alone, 6 against 3. A new value of 13
        // shows that the copy takes the unit from channel 1's box and not from the reset values.
        box("txtUnit", 0)->setText("13");
        button("cmdSetAsOne")->click();
        QCOMPARE(paramTexts(1), QStringList({"10000", "0", "0", "5000", "0", "5000", "13"}));
        QCOMPARE(m_sent->count(), 0);
    }

    void readAllWithSilentRecorder()
    {
        // With no responder set the port stays silent, so each read runs its full wait and the
        // boxes must keep their text.
        m_port->responder = nullptr;
        const QStringList before0 = paramTexts(0), before1 = paramTexts(1);
        sendTimes();
        button("cmdReadAll")->click();
        auto *timer = m_window->findChild<ClockTimer *>("Timer1");
        QVERIFY(timer->isActive());
        // The second read starts with the tick at 1200 ms and ends after its 200 ms, exactly at
        // 1400 ms, where the timer must already be stopped.
        m_clock->run(1400);
        QVERIFY(!timer->isActive());
        QCOMPARE(head(frame(0)), "01 03 00 31 00 07");
        QCOMPARE(head(frame(1)), "01 03 00 38 00 07");
        // One channel per tick of 600 ms, each read waiting its 200 ms.
        QCOMPARE(m_sentAt, (QList<double>{600, 1200}));
        QCOMPARE(m_clock->waits(), (QList<int>{200, 200}));
        QCOMPARE(paramTexts(0), before0);
        QCOMPARE(paramTexts(1), before1);
        // 700 ms is longer than one tick of 600 ms, so a timer still running would send a third
        // frame here.
        m_clock->run(700);
        QCOMPARE(m_sent->count(), 2);
    }

    // Read all pressed again while a batch runs starts over from channel 1.
    void readAllRestarts()
    {
        sendTimes();
        // 900 ms lies after the first read, which ends at 800 ms, and before the tick at 1200 ms
        // that would have read channel 2.
        ClockSingleShot(900, this, [this] { button("cmdReadAll")->click(); });
        button("cmdReadAll")->click();
        m_clock->run(4000);
        QCOMPARE(m_sent->count(), 3);
        QVERIFY(!m_window->findChild<ClockTimer *>("Timer1")->isActive());
        QCOMPARE(head(frame(0)), "01 03 00 31 00 07");
        QCOMPARE(head(frame(1)), "01 03 00 31 00 07");
        QCOMPARE(head(frame(2)), "01 03 00 38 00 07");
        // The second press at 900 ms restarts Timer1: its ticks come at 1500 and 2100.
        QCOMPARE(m_sentAt, (QList<double>{600, 1500, 2100}));
    }

    void portClosed()
    {
        m_port->close();
        box("txtCommand")->setText("old");
        m_window->findChild<QPlainTextEdit *>("txtState")->setPlainText("old");
        // cmdCurrent fills the time boxes without needing the port, and it comes before
        // cmdTimeWrite, so the clock write is clicked with a complete time in its boxes.
        for (const char *name : {"cmdTimeRead", "cmdReadInterv", "cmdSetRecInt", "cmdCurrent", "cmdTimeWrite"})
            button(QString::fromLatin1(name))->click();
        QCOMPARE(m_sent->count(), 0);
        QCOMPARE(box("txtCommand")->text(), QString());
        QCOMPARE(state(), QString());
        QVERIFY(m_messages.isEmpty());

        // The parameter write still shows its range warning, then sends nothing.
        box("txtVoltageA", 0)->setText("0");
        button("CmdWrite", 0)->click();
        QCOMPARE(m_sent->count(), 0);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, "电压系数范围为1-65530，对应系数为0.001-6.553，您设置的系数不在范围内");
        QCOMPARE(state(), QString());
    }

    // A warning box open across several ticks: the ticks that find the step busy are
    // skipped, and each channel is still written once, in order.
    void writeAllWithWarningOpen()
    {
        // Channel 1's coefficient box is empty at the start, which would refuse the write instead
        // of warning, so both channels are reset first.
        button("cmdReset", 0)->click();
        button("cmdReset", 1)->click();
        box("txtVoltageA", 0)->setText("0"); // channel 1 warns
        // The box stays open for 1.5 s of the window's time, Timer1 ticking meanwhile.
        m_onMessage = [this](const Message &) { m_clock->run(1500); };
        sendTimes();
        button("cmdWriteAll")->click();
        m_clock->run(6000);
        QCOMPARE(m_sent->count(), 2);
        auto *timer = m_window->findChild<ClockTimer *>("Timer1");
        QVERIFY(!timer->isActive());
        QCOMPARE(head(frame(0)), "01 10 00 31 00 07");
        QCOMPARE(head(frame(1)), "01 10 00 38 00 07");
        QCOMPARE(m_messages.size(), 1);
        // Channel 1 goes out when the box closes (600 + 1500 ms); the ticks at 1200 and
        // 1800 found the line busy; channel 2 takes the tick at 2400.
        QCOMPARE(m_sentAt, (QList<double>{2100, 2400}));
        m_clock->run(700);
        QCOMPARE(m_sent->count(), 2);
    }

    void voltageReads_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("after");
        // The index in the button name is the channel less one and selects register 8 or 9.
        // cmdReadV and cmdReadV2 read the same register and differ in the box they fill,
        // txtVoltageH or txtVoltageL.
        QTest::newRow("channel 1 low, 09 30")
            << "cmdReadV(0)" << QByteArray::fromHex("0103020930AABB") << "01 03 00 08 00 01"
            << "txtVoltageH(0)"
            << "2352";
        // C350 stays 50000 here, although readParams turns values from 35000 on negative for this
        // same box.
        QTest::newRow("channel 2 high, C3 50")
            << "cmdReadV2(1)" << QByteArray::fromHex("010302C350AABB") << "01 03 00 09 00 01"
            << "txtVoltageL(1)"
            << "50000";
        QTest::newRow("channel 2 low reads register 9")
            << "cmdReadV(1)" << QByteArray::fromHex("0103020001AABB") << "01 03 00 09 00 01"
            << "txtVoltageH(1)"
            << "1";
        QTest::newRow("exception leaves the box")
            << "cmdReadV(0)" << QByteArray::fromHex("0183020000") << "01 03 00 08 00 01"
            << "txtVoltageH(0)"
            << "352";
        // The reply announces two data bytes but brings one, 09. Half a register is not used, so
        // the start value 2352 stays.
        QTest::newRow("short reply leaves the box")
            << "cmdReadV2(0)" << QByteArray::fromHex("01030209") << "01 03 00 08 00 01"
            << "txtVoltageL(0)"
            << "2352";
    }
    void voltageReads()
    {
        QFETCH(QString, buttonName);
        QFETCH(QByteArray, reply);
        QFETCH(QString, frame);
        QFETCH(QString, target);
        QFETCH(QString, after);
        m_port->responder = [&](const QByteArray &) { return reply; };
        button(buttonName)->click();
        QCOMPARE(head(this->frame(0)), frame);
        QCOMPARE(m_clock->waits(), QList<int>{200});
        QCOMPARE(box(target)->text(), after);
        QCOMPARE(state(), QString::fromLatin1(" " + reply.toHex(' ').toUpper()));
    }

    void calibrate_data()
    {
        QTest::addColumn<QStringList>("inputs"); // V1, V2, R1, R2
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // The coefficient is (R2 - R1) / (V2 - V1) times 1000000: 19.4 / 2000 gives 9700. The
        // offset is (R1 - V1 × slope) times 100: 100 - 352 × 0.0097 is 96.5856, and the fraction
        // of 9658.56 is cut off.
        QTest::newRow("start values") << QStringList{"352", "2352", "100", "119.4"} << "9700"
                                      << "9658"
                                      << ""
                                      << "";
        // On paper 23.24 / 2000 gives 11620; the 11619 shows a floating-point result just below it
        // being cut, not rounded. The offset uses the uncut slope: 95.90976 gives 9590, while a
        // slope of 0.011619 would give 9591.
        QTest::newRow("R2 123.24") << QStringList{"352", "2352", "100", "123.24"} << "11619"
                                   << "9590"
                                   << ""
                                   << "";
        // 20000 × 0.0097 is 194, so the offset is 100 - 194 = -94, times 100.
        QTest::newRow("negative offset") << QStringList{"20000", "22000", "100", "119.4"} << "9700"
                                         << "-9400"
                                         << ""
                                         << "";
        QTest::newRow("V2 equal to V1") << QStringList{"352", "352", "100", "119.4"} << "k"
                                        << "b"
                                        << "除数不能为零" << AppTitle();
        // The divisor would be -2000 here, yet the message is the one for zero: V2 has to be
        // greater than V1.
        QTest::newRow("V2 below V1") << QStringList{"2352", "352", "100", "119.4"} << "k"
                                     << "b"
                                     << "除数不能为零" << AppTitle();
        QTest::newRow("empty resistance") << QStringList{"352", "2352", "", "119.4"} << "k"
                                          << "b"
                                          << "“低温电阻值”不能为空，无法计算参数。"
                                          << "系统提示";
    }
    void calibrate()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, coefficient);
        QFETCH(QString, offset);
        QFETCH(QString, message);
        QFETCH(QString, title);
        // Letters that no calculation can produce show that a refused calculation leaves both
        // result boxes alone.
        box("txtVoltageA", 0)->setText("k");
        box("txtVoltageB", 0)->setText("b");
        const QStringList channel2 = paramTexts(1);
        // The names follow the order V1, V2, R1, R2, so the low point goes into the boxes ending
        // in H and the high point into those ending in L.
        const char *names[] = {"txtVoltageH", "txtVoltageL", "txtDisplayH", "txtDisplayL"};
        for (int i = 0; i < 4; ++i)
            box(names[i], 0)->setText(inputs[i]);
        button("cmdCatalute")->click();
        QCOMPARE(box("txtVoltageA", 0)->text(), coefficient);
        QCOMPARE(box("txtVoltageB", 0)->text(), offset);
        QCOMPARE(m_messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(m_messages[0].text, message);
            QCOMPARE(m_messages[0].title, title);
        }
        QCOMPARE(paramTexts(1), channel2);
        QCOMPARE(m_sent->count(), 0);
    }

private:
    // The search covers the whole window. An unknown name gives a null pointer, which the callers
    // use unchecked, so names must match the form exactly.
    QLineEdit *box(const QString &name) const { return m_window->findChild<QLineEdit *>(name); }
    // Indexed widgets carry their index in the object name, so ("txtTime", 3) looks up
    // "txtTime(3)".
    QLineEdit *box(const char *name, int i) const
    {
        return box(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
    }
    QPushButton *button(const QString &name) const
    {
        auto *b = m_window->findChild<QPushButton *>(name);
        Q_ASSERT(b);
        return b;
    }
    QPushButton *button(const char *name, int i) const
    {
        return button(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
    }
    // The frame is the first argument of the recorded signal. The index must be below
    // m_sent->count(), so tests that can send fewer frames check the count first.
    QByteArray frame(int i) const { return m_sent->at(i).at(0).toByteArray(); }
    // From now on m_sentAt collects when each frame goes out, in ms from now.
    void sendTimes()
    {
        m_sentAt.clear();
        const double start = m_clock->elapsedMs();
        // The connection lasts as long as the window's link. A second call in the same test would
        // add another one and record each frame twice, so a test calls this once, before the click
        // it measures.
        connect(m_window->context().link, &Link::frameSent, this,
                [this, start] { m_sentAt << m_clock->elapsedMs() - start; });
    }
    QString state() const { return m_window->findChild<QPlainTextEdit *>("txtState")->toPlainText(); }
    QStringList paramTexts(int channel) const
    {
        QStringList out;
        // This is also the order of the seven registers in a parameter frame, so the lists can be
        // compared with frame data position by position.
        for (const char *n :
             {"txtVoltageA", "txtVoltageB", "txtVoltageH", "txtVoltageL", "txtDisplayH", "txtDisplayL", "txtUnit"})
            out << box(n, channel)->text();
        return out;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TestClock> m_clock;
    std::unique_ptr<MainWindow> m_window;
    // Not owned; valid from the construction of the window until cleanup() destroys it.
    FakePort *m_port = nullptr;
    std::unique_ptr<QSignalSpy> m_sent;
    QList<Message> m_messages;
    QList<double> m_sentAt;
    // Called for each message after it is stored; empty unless a test sets it.
    std::function<void(const Message &)> m_onMessage;
};

// The macro creates the application object that the widgets need and runs the slots. The class is
// declared in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(TestConfigPanels)
#include "tst_config_panels.moc"
