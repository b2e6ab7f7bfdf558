#pragma once
// "查找设备": searches the chosen port, or every port the program knows, for recorders
// (baud rates, station addresses and, when asked, line formats), lists what answered,
// and takes a found recorder into the settings, or into the site's list, with one click.
// It tells the late stations and the rates with unreadable bytes it saw, and, when
// nothing was found or the search was stopped, what it tried.
#include "diag/DeviceScan.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace qd::ui {

struct WindowContext;

class FindDeviceDialog : public QDialog {
    Q_OBJECT
public:
    using Take = std::function<void(const diag::ScanFinding &)>;
    FindDeviceDialog(WindowContext &ctx, Take take, QWidget *parent);

    diag::DeviceScan &scan() { return m_scan; }
    // The plan the boxes describe; nullopt (with the reason shown) for bad input.
    std::optional<diag::ScanPlan> planFromBoxes(QString *problem) const;
    void startScan();
    void takeSelected();
    // "加入站点": the selected recorder joins the site's list (its COM number and station).
    void addSelectedToSite();

protected:
    void reject() override;
    void showEvent(QShowEvent *event) override;

private:
    std::optional<diag::ScanFinding> selected() const;
    void addFinding(const diag::ScanFinding &f);
    void showProgress(int done, int total, qint64 msLeft);
    void finished(bool stopped);
    void showBaudOrder();
    // What the search saw besides the recorders, and what it tried.
    QStringList noteLines() const;
    QStringList coveredLines() const;

    WindowContext &m_ctx;
    Take m_take;
    diag::DeviceScan m_scan;
    QComboBox *m_ports;
    QLineEdit *m_first;
    QLineEdit *m_last;
    QLineEdit *m_timeout; // empty: fitted to each rate
    QCheckBox *m_formats;
    QPushButton *m_start;
    QPushButton *m_stop;
    QPushButton *m_use;
    QPushButton *m_addToSite;
    QProgressBar *m_progress;
    QLabel *m_status;
    QLabel *m_bauds;
    QLabel *m_problems; // ports of the search that did not open
    QLabel *m_notes;    // late stations, bytes that form no frame
    QStringList m_portProblems;
    QTableWidget *m_table;
};

} // namespace qd::ui
