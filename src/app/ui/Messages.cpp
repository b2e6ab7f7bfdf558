/*
 * Puts notices and yes/no questions on screen, or passes them to an installed handler instead.
 * Both entry points look at the one shared handler first and build a real box only while it is
 * empty, setting its button texts from the caption functions here.
 */
#include "Messages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

namespace {
// The texts of this file for the translations (context "qd::ui::Messages").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::Messages)
};
} // namespace

namespace qd::ui {

namespace {
MessageHandler &handler()
{
    // Constructed on the first call, so it is ready even when another file's static initialisation
    // installs a handler.
    static MessageHandler h;
    return h;
}
} // namespace

QString PromptTitle()
{
    return Tr::tr("系统提示");
}

QString AppTitle()
{
    return Tr::tr("QD4715多功能记录仪-Arvencor");
}

QString OkCaption()
{
    return Tr::tr("确定");
}

QString YesCaption()
{
    return Tr::tr("是");
}

QString NoCaption()
{
    return Tr::tr("否");
}

void SetMessageHandler(MessageHandler h)
{
    handler() = std::move(h);
}

void ShowMessage(QWidget *parent, const QString &title, const QString &text, QMessageBox::Icon icon)
{
    if (handler()) {
        handler()(Message{title, text, icon, false});
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(OkCaption());
    box.exec();
}

bool AskYesNo(QWidget *parent, const QString &title, const QString &text)
{
    if (handler())
        return handler()(Message{title, text, QMessageBox::Question, true});
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(YesCaption());
    box.button(QMessageBox::No)->setText(NoCaption());
    box.setDefaultButton(QMessageBox::No);
    // Closing the box or pressing Escape comes back as No, so only a press of Yes confirms.
    return box.exec() == QMessageBox::Yes;
}

} // namespace qd::ui
