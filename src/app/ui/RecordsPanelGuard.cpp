#include "RecordsPanelGuard.h"

#include "WindowContext.h"

#include <QPushButton>

namespace qd::ui {

namespace {
const char *const GuardedButtons[] = {
    "cmdReadOneRec", "cmdRedall",     "Command2", "CmdReadByPage", "cmdReadAllpage", // downloads
    "Command3",      "cmdDoWithData",                                                // processing, export
    "Command4",      "cmdClearShow",                                                 // the two clear buttons
};
} // namespace

RecordsWork::RecordsWork(QWidget *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("recordsWork"));
}

RecordsWork *RecordsWork::of(const WindowContext &ctx)
{
    if (auto *found = ctx.window->findChild<RecordsWork *>(QStringLiteral("recordsWork"), Qt::FindDirectChildrenOnly))
        return found;
    return new RecordsWork(ctx.window);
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
    for (const char *name : GuardedButtons)
        if (auto *button = m_window->findChild<QPushButton *>(QLatin1String(name)))
            button->setEnabled(m_active == 0);
}

} // namespace qd::ui
