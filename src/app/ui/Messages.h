#pragma once
// Every message box of the window goes through here, so tests can answer them instead
// of blocking on a modal dialog.
#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

namespace qd::ui {

struct Message {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool question = false; // a yes/no box
};

// The window's own title, used where a box carries "the application's title".
QString AppTitle();
// "系统提示", the title of the window's notices and questions.
QString PromptTitle();

// The captions of the boxes' buttons, "确定", "是" and "否" in the window's language
// (Qt's own would stay English without its translations): a question that names its
// answers names them with these.
QString OkCaption();
QString YesCaption();
QString NoCaption();

// Shows an OK box.
void ShowMessage(QWidget *parent, const QString &title, const QString &text,
                 QMessageBox::Icon icon = QMessageBox::NoIcon);

// Shows a yes/no box; true for yes. The default button is no.
bool AskYesNo(QWidget *parent, const QString &title, const QString &text);

// Tests install a handler that records each box and answers questions; it returns the
// answer for a question (ignored for an OK box). An empty handler restores real boxes.
using MessageHandler = std::function<bool(const Message &)>;
void SetMessageHandler(MessageHandler handler);

} // namespace qd::ui
