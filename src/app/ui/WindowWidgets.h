#pragma once
// Small builders for the controls of the main window: each control gets its objectName
// (array members "name(i)"), its caption or default text, and its buddy where a label
// captions a box.
#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qd::ui::build {

// "name(i)" for member i of a control array.
QString Indexed(const QString &name, int index);

QLabel *Label(QWidget *parent, const QString &name, const QString &text, QWidget *buddy = nullptr);
// A one-line box; centred boxes hold numbers.
QLineEdit *Box(QWidget *parent, const QString &name, const QString &text, bool centred = true);
QPushButton *Button(QWidget *parent, const QString &name, const QString &text);
QGroupBox *Frame(QWidget *parent, const QString &name, const QString &title);
QFrame *Panel(QWidget *parent, const QString &name);

// Created hidden; nothing in the program shows it.
template <typename W> W *Hidden(W *widget)
{
    widget->hide();
    return widget;
}

// Colours the window uses for titles, counters and notes.
void SetTextColour(QWidget *widget, const char *colour);
inline constexpr const char *kRed = "#e00000";
inline constexpr const char *kDarkGreen = "#006400";
inline constexpr const char *kDarkBlue = "#000080";

} // namespace qd::ui::build
