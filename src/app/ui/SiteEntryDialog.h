#pragma once
// "添加记录仪": a recorder of the site typed by hand: its link (COM number, serial device
// or network address), station, name, whether "全部下载" fetches it and the live
// reading's period. The boxes are checked as the site list checks them.
#include "site/SiteEntry.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace qd::ui {

class SiteEntryDialog : public QDialog {
    Q_OBJECT
public:
    explicit SiteEntryDialog(const site::SiteEntry &start, QWidget *parent);

    // The entry the boxes describe; nullopt with *problem for boxes that cannot be used.
    std::optional<site::SiteEntry> entry(QString *problem) const;

    void accept() override;

private:
    QLineEdit *m_link;
    QLineEdit *m_station;
    QLineEdit *m_name;
    QCheckBox *m_fetched;
    QLineEdit *m_period;
    QLabel *m_problem;
};

} // namespace qd::ui
