#include "Messages.h"

#include <QMessageBox>

namespace qd::ui {

namespace {
MessageHandler &handler()
{
    static MessageHandler h;
    return h;
}
} // namespace

QString AppTitle()
{
    return QStringLiteral("QD4715多功能记录仪-Arvencor");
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
    box.exec();
}

bool AskYesNo(QWidget *parent, const QString &title, const QString &text)
{
    if (handler())
        return handler()(Message{title, text, QMessageBox::Question, true});
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace qd::ui
