/*
 * Creates the window's Qt controls. Each builder hands the parent to the widget's constructor, so
 * the parent deletes the control and the returned pointer is only borrowed. No builder sets
 * geometry, a layout or a signal connection; that is left to the caller.
 */
#include "WindowWidgets.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace qd::ui::build {

QString Indexed(const QString &name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

QLabel *Label(QWidget *parent, const QString &name, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QLineEdit *Box(QWidget *parent, const QString &name, const QString &text, bool centred)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    if (centred)
        box->setAlignment(Qt::AlignCenter);
    return box;
}

QPushButton *Button(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // In a dialog a push button is an auto-default button unless told otherwise, so Enter pressed
    // in a box could click it.
    button->setAutoDefault(false);
    return button;
}

QGroupBox *Frame(QWidget *parent, const QString &name, const QString &title)
{
    auto *frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    return frame;
}

QFrame *Panel(QWidget *parent, const QString &name)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    return panel;
}

void SetTextColour(QWidget *widget, const char *colour)
{
    // Works on a copy, so the other palette roles stay as they were.
    QPalette p = widget->palette();
    // Labels draw with WindowText and line edits with Text.
    p.setColor(QPalette::WindowText, QColor(QString::fromLatin1(colour)));
    p.setColor(QPalette::Text, QColor(QString::fromLatin1(colour)));
    widget->setPalette(p);
}

} // namespace qd::ui::build
