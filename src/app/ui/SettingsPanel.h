#pragma once
// The settings of the "仪器设置" tab and the window's load step: comm.set and ModSet.set,
// the channel titles, the station box, the port list (choosing an entry opens the port),
// and the two save buttons "保存" (serial settings) and "保存设置" (software settings).
#include "modbus/LineFormat.h"

#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;

namespace qd::ui {

struct WindowContext;

class SettingsPanel : public QObject {
    Q_OBJECT
public:
    SettingsPanel(WindowContext &ctx, QObject *parent);

    // The load step. Problems with the files or the port are shown; the start goes on.
    bool load(QString *error = nullptr);

    // Combo1: entry index chosen (COM1 is 0).
    void choosePort(int index);
    // cmdCom
    void saveSerial();
    // cmdSaveSet
    void saveSoftware();
    // A recorder the search found: the port list, the baud list (an entry is added for a
    // rate it lacks), the line format and the station box take its values, and the port
    // opens with them. Nothing is saved until "保存".
    void useFound(int comNumber, qint32 baud, const LineFormat &format, int station);

private:
    void showLineFormat(const LineFormat &format);
    LineFormat lineFormatShown() const;
    // Closes the port and opens it as COM number; false (with the reason shown or put
    // in the status line unless quiet) when it did not open.
    bool reopenPort(int number, bool quiet);
    void showPortDevice();
    void applyTitles();
    void setStatusLine(const QString &text);

    WindowContext &m_ctx;
    QComboBox *m_port;
    QComboBox *m_baud;
    QComboBox *m_parity;   // 无, 偶校验, 奇校验: Parity None, Even, Odd
    QComboBox *m_stopBits; // 1, 2
    QLabel *m_device;
    QLineEdit *m_sensor1;
    QLineEdit *m_sensor2;
    QLineEdit *m_address;
};

} // namespace qd::ui
