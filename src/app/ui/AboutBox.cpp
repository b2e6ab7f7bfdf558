/*
 * Builds the About message box and ties it to a window through one action, whose trigger creates a
 * fresh box and opens it without blocking the caller.
 */
#include "AboutBox.h"

#include "Messages.h"
#include "appinfo/Version.h"

#include <QAction>
#include <QMessageBox>
#include <QWidget>

namespace qd::ui {

QString AboutBox::title()
{
    return tr("关于 QD4715");
}

QMessageBox *AboutBox::create(QWidget *parent)
{
    auto *box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title());
    if (parent)
        box->setIconPixmap(parent->windowIcon().pixmap(64, 64));
    box->setTextFormat(Qt::RichText);
    // The title is escaped because the text is rendered as rich text, where a < or & in it would
    // be read as markup.
    box->setText(QStringLiteral("<h3>%1</h3><p>%2</p>")
                     .arg(AppTitle().toHtmlEscaped(), tr("版本 %1").arg(QLatin1String(ProgramVersion))));
    // qVersion() reports the Qt library loaded at run time, which can differ from the one compiled
    // against.
    box->setInformativeText(tr("QD4715 多功能记录仪的电脑端软件。") + QStringLiteral("<br>") +
                            tr("Qt 版本 %1").arg(QLatin1String(qVersion())));
    box->setStandardButtons(QMessageBox::Ok);
    return box;
}

QAction *AboutBox::install(QWidget *window)
{
    auto *action = new QAction(tr("关于 QD4715..."), window);
    action->setObjectName(QStringLiteral("actAbout"));
    action->setShortcut(QKeySequence::HelpContents);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, [window] { create(window)->open(); });
    // The action has to be in the window's own list, because its shortcut and
    // Qt::ActionsContextMenu both work from the actions added to the widget.
    window->addAction(action);
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

} // namespace qd::ui
