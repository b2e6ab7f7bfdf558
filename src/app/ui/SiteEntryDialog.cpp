/*
 * Builds a form for one recorder and turns its boxes back into a SiteEntry. The constructor fills
 * the boxes from the start value; after that the widgets hold the dialog's only copy of the data.
 * The OK button runs the same checks as a direct call of entry, and accept closes the dialog only
 * when they pass.
 */
#include "SiteEntryDialog.h"

#include "modbus/StationAddress.h"
#include "site/SiteLink.h"
#include "text/TextNumber.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The texts of this file for the translations (context "qd::ui::SiteEntryDialog").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::SiteEntryDialog)
};
} // namespace

namespace qd::ui {

using namespace qd::site;

SiteEntryDialog::SiteEntryDialog(const SiteEntry &start, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSiteEntry"));
    setWindowTitle(Tr::tr("添加记录仪"));
    auto *column = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    const auto box = [this](const char *name, const QString &text) {
        auto *b = new QLineEdit(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_link = box("txtSiteLink", start.link);
    m_link->setPlaceholderText(QStringLiteral("COM3, /dev/ttyUSB0, tcp://10.0.0.5:4001"));
    m_station = box("txtSiteStation", QString::number(start.station));
    m_name = box("txtSiteName", start.name);
    m_fetched = new QCheckBox(this);
    m_fetched->setObjectName(QStringLiteral("chkSiteFetched"));
    m_fetched->setChecked(start.fetched);
    m_period = box("txtSitePeriod", QString::number(start.livePeriodMs));
    // The captions are only marked for translation here and looked up by Tr::tr in the loop, so
    // the table can hold plain pointers.
    const struct {
        const char *name, *caption;
        QWidget *buddy;
    } rows[] = {{"lblSiteLink", QT_TRANSLATE_NOOP("qd::ui::SiteEntryDialog", "连接"), m_link},
                {"lblSiteStation", QT_TRANSLATE_NOOP("qd::ui::SiteEntryDialog", "站号"), m_station},
                {"lblSiteName", QT_TRANSLATE_NOOP("qd::ui::SiteEntryDialog", "名称"), m_name},
                {"lblSiteFetched", QT_TRANSLATE_NOOP("qd::ui::SiteEntryDialog", "全部下载时下载"), m_fetched},
                {"lblSitePeriod", QT_TRANSLATE_NOOP("qd::ui::SiteEntryDialog", "轮询周期(ms)"), m_period}};
    for (const auto &r : rows) {
        auto *label = new QLabel(Tr::tr(r.caption), this);
        label->setObjectName(QLatin1String(r.name));
        label->setBuddy(r.buddy);
        form->addRow(label, r.buddy);
    }
    column->addLayout(form);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("lblSiteProblem"));
    // Left to itself, QLabel guesses the format, and a message containing tags could be shown as
    // markup.
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #e00000"));
    column->addWidget(m_problem);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Tr::tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Tr::tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &SiteEntryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SiteEntryDialog::reject);
    column->addWidget(buttons);
}

// Checks the boxes from top to bottom and stops at the first that fails, so problem holds one
// reason. It is written through without a test and must not be null.
std::optional<SiteEntry> SiteEntryDialog::entry(QString *problem) const
{
    const auto link = CheckSiteLink(m_link->text(), problem);
    if (!link)
        return std::nullopt;
    SiteEntry e;
    e.link = link->text;
    const auto station = ReadWholeNumber(m_station->text());
    // The missing number is ruled out first, because the second test reads the value. By the range
    // in the message, 247 passes and 248 is refused.
    if (!station || !StationAddress::Unicast(*station)) {
        *problem = Tr::tr("站号须在 1 到 247 之间");
        return std::nullopt;
    }
    e.station = int(*station);
    // Trimmed before the check, so a name of spaces is judged as an empty one.
    e.name = m_name->text().trimmed();
    if (const QString why = NameProblem(e.name); !why.isEmpty()) {
        *problem = why;
        return std::nullopt;
    }
    e.fetched = m_fetched->isChecked();
    const auto period = ReadWholeNumber(m_period->text());
    // Both limits are allowed values; the test also bounds the number before it is narrowed to
    // int.
    if (!period || *period < LivePeriodFirstMs || *period > LivePeriodLastMs) {
        *problem = Tr::tr("轮询周期须在 %1 到 %2 毫秒之间").arg(LivePeriodFirstMs).arg(LivePeriodLastMs);
        return std::nullopt;
    }
    e.livePeriodMs = int(*period);
    return e;
}

void SiteEntryDialog::accept()
{
    QString problem;
    // Only the success of the check counts here. The entry is dropped and can be built again from
    // the same boxes by calling entry after the dialog closes. On failure the dialog stays open
    // for a correction.
    if (!entry(&problem)) {
        m_problem->setText(problem);
        return;
    }
    QDialog::accept();
}

} // namespace qd::ui
