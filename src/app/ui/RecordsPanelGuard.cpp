/*
 * Counts the work running in one window and keeps the same buttons disabled while the count is
 * above zero, so overlapping begin and end pairs need not know of each other.
 */
#include "RecordsPanelGuard.h"

#include "WindowContext.h"

#include <QPushButton>

namespace qd::ui {

RecordsWork::RecordsWork(const WindowContext &ctx) : QObject(ctx.window)
{
    setObjectName(QStringLiteral("recordsWork"));
    const RecordsTab &r = ctx.ui.records;
    // The downloads, processing and export, and the two clear buttons.
    m_buttons = {r.cmdReadOneRec, r.cmdRedall,     r.Command2, r.CmdReadByPage, ctx.ui.cmdReadAllpage,
                 r.Command3,      r.cmdDoWithData, r.Command4, r.cmdClearShow};
}

RecordsWork *RecordsWork::of(const WindowContext &ctx)
{
    // The object name set in the constructor is the key of this lookup; without it, each call
    // would make another counter.
    if (auto *found = ctx.window->findChild<RecordsWork *>(QStringLiteral("recordsWork"), Qt::FindDirectChildrenOnly))
        return found;
    return new RecordsWork(ctx);
}

void RecordsWork::begin()
{
    if (m_active++ == 0) {
        apply();
        emit activeChanged(true);
    }
}

void RecordsWork::end()
{
    if (m_active == 0)
        return;
    if (--m_active == 0) {
        apply();
        emit activeChanged(false);
    }
}

void RecordsWork::apply()
{
    for (const QPointer<QPushButton> &button : m_buttons)
        if (button)
            button->setEnabled(m_active == 0);
}

} // namespace qd::ui
