/*
 * Builds the dialog that settles which recorder a download belongs to and hands the answer to a
 * callback. AskRecorderChoice opens it and returns at once; the answer follows through chosen()
 * when the dialog finishes. The candidates fill a list whose items carry the recorder ids, and
 * selectionChanged() keeps the name box in step with the radio buttons and the list until a name
 * is typed. choice() turns the state of the widgets into the result, in which id 0 stands for a
 * new recorder.
 */
#include "RecorderChoiceDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The texts of this file for the translations (context "qd::ui::RecorderChoiceDialog").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::RecorderChoiceDialog)
};
} // namespace

namespace qd::ui {

using namespace qd::archive;

namespace {

// Makes one list row: name, id, last sighting and record count, then the reasons that speak for or
// against a match. The reasons are joined after a semicolon, and that part is dropped when none
// applies.
QString CandidateText(const Candidate &c)
{
    QStringList notes;
    if (c.memoryRecords > 0)
        notes << Tr::tr("存档中有它记忆里的记录");
    if (c.settingsAgree)
        notes << Tr::tr("参数一致");
    if (c.samePlace)
        notes << Tr::tr("上次也在这里读取");
    if (c.elsewhereNow)
        notes << Tr::tr("刚在本线路的另一设备地址读取过");
    QString seen =
        c.lastSeen.isEmpty()
            ? Tr::tr("从未下载")
            : Tr::tr("上次 %1 在 %2（设备地址 %3）").arg(c.lastSeen, c.lastPlace.port).arg(c.lastPlace.station);
    QString text = Tr::tr("%1（编号 %2）：%3，存档中 %4 条记录").arg(c.name).arg(c.id).arg(seen).arg(c.records);
    if (!notes.isEmpty())
        text += Tr::tr("；%1").arg(notes.join(Tr::tr("，")));
    return text;
}

} // namespace

// Keeps its own copy of the identification, since the dialog outlives the call that opens it. The
// starting state is set before the signals are connected, so that it does not run the handlers
// meant for the operator's changes.
RecorderChoiceDialog::RecorderChoiceDialog(const Identification &identity, QWidget *parent)
    : QDialog(parent), m_identity(identity)
{
    setObjectName(QStringLiteral("dlgRecorderChoice"));
    setWindowTitle(Tr::tr("是哪一台记录仪？"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(Tr::tr("存档无法确定这是哪一台记录仪：它的参数或记忆与存档中的记录仪不完全相符。\n"
                                    "请选择它是存档中已有的哪一台，或作为新的记录仪存档。"),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_new = new QRadioButton(Tr::tr("新的记录仪"), this);
    m_new->setObjectName(QStringLiteral("optNewRecorder"));
    m_known = new QRadioButton(Tr::tr("存档中已有的记录仪（最相符的在最前）："), this);
    m_known->setObjectName(QStringLiteral("optKnownRecorder"));
    layout->addWidget(m_new);
    layout->addWidget(m_known);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstRecorders"));
    for (const Candidate &c : identity.candidates) {
        auto *item = new QListWidgetItem(CandidateText(c), m_list);
        // The id travels with the row, so a selection is turned back into a recorder without
        // relying on row order.
        item->setData(Qt::UserRole, c.id);
    }
    layout->addWidget(m_list, 1);

    auto *nameRow = new QHBoxLayout;
    auto *nameLabel = new QLabel(Tr::tr("名称(&N)："), this);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtRecorderName"));
    nameLabel->setBuddy(m_name);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(m_name, 1);
    layout->addLayout(nameRow);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Tr::tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Tr::tr("取消"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The archive's own answer to start with: the recorder it took, or a new one.
    const bool known = identity.recorderId > 0 && !identity.candidates.isEmpty();
    (known ? m_known : m_new)->setChecked(true);
    m_known->setEnabled(!identity.candidates.isEmpty());
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->data(Qt::UserRole).toLongLong() == identity.recorderId)
            m_list->setCurrentRow(row);
    // Without a match the first candidate becomes current, so switching to the known recorders has
    // a selection from the start. Were currentRowChanged already connected, this line would also
    // check m_known and override the preset for a new recorder.
    if (m_list->currentRow() < 0 && m_list->count() > 0)
        m_list->setCurrentRow(0);
    selectionChanged();
    // One connection covers both radio buttons: they share a parent and exclude each other, so
    // checking either one toggles m_new.
    connect(m_new, &QRadioButton::toggled, this, &RecorderChoiceDialog::selectionChanged);
    // Moving to another row also selects the option for known recorders, so a row can be picked
    // while "new" is still checked.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] {
        if (!m_known->isChecked())
            m_known->setChecked(true);
        selectionChanged();
    });
    // textEdited comes from typing only, not from setText(), so the names filled in by
    // selectionChanged() do not count as the operator's.
    connect(m_name, &QLineEdit::textEdited, this, [this] { m_nameEdited = true; });
    connect(this, &QDialog::finished, this, [this](int result) {
        RecorderChoice c;
        if (result == QDialog::Accepted) {
            c = choice();
        } else { // the archive's own answer
            // The name stays unset here, even if one was typed before cancelling.
            c.recorderId = m_identity.recorderId;
        }
        emit chosen(c);
    });
    resize(640, 360);
}

// The name box shows the name of what is chosen until the operator types one.
void RecorderChoiceDialog::selectionChanged()
{
    // Follows whether known recorders can be chosen at all, not whether that option is checked;
    // otherwise the rows could not be clicked while "new" is selected.
    m_list->setEnabled(m_known->isEnabled());
    if (m_nameEdited)
        return;
    if (m_new->isChecked()) {
        m_name->setText(m_identity.newName);
        return;
    }
    for (const Candidate &c : m_identity.candidates)
        if (m_list->currentItem() && c.id == m_list->currentItem()->data(Qt::UserRole).toLongLong())
            m_name->setText(c.name);
}

RecorderChoice RecorderChoiceDialog::choice() const
{
    RecorderChoice c;
    if (m_known->isChecked() && m_list->currentItem())
        c.recorderId = m_list->currentItem()->data(Qt::UserRole).toLongLong();
    const QString name = m_name->text().trimmed();
    // A new recorder takes whatever the box shows, the suggested name included. A known one gets a
    // name only if it was typed: choosing id 3 untouched returns 3 without a name, while typing
    // "A1 " returns 3 with "A1".
    if (c.recorderId == 0 || m_nameEdited)
        c.name = name;
    return c;
}

void AskRecorderChoice(QWidget *window, const Identification &identity, std::function<void(RecorderChoice)> answer)
{
    auto *dialog = new RecorderChoiceDialog(identity, window);
    // open() does not block, so no caller is left to free the dialog; it deletes itself once
    // closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // With the window as context object, the callback is dropped if the window is destroyed first.
    QObject::connect(dialog, &RecorderChoiceDialog::chosen, window,
                     [answer = std::move(answer)](const RecorderChoice &c) { answer(c); });
    dialog->open();
}

} // namespace qd::ui
