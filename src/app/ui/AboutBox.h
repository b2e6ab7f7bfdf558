#pragma once
// The About box: the program's name, version and the Qt it runs on. F1 or the window's
// context menu (right click on the window) opens it; the window keeps its caption.
#include <QCoreApplication>
#include <QString>

class QAction;
class QMessageBox;
class QWidget;

namespace qd::ui {

class AboutBox {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::AboutBox)
public:
    // The box, not yet shown (object name "aboutBox"); it deletes itself when closed.
    static QMessageBox *create(QWidget *parent);

    // Adds the "关于" action (F1, and the window's context menu) to the window.
    static QAction *install(QWidget *window);

    // The box's title.
    static QString title();
};

} // namespace qd::ui
