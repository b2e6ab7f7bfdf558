#pragma once
// The window's "save as" dialogs go through here, so tests can answer them instead of
// blocking on a modal dialog.
#include <QString>
#include <functional>

class QWidget;

namespace qd::ui {

struct SaveFileRequest {
    QString title;
    QString path;   // the folder and name the dialog starts with
    QString filter; // "EXCEL 工作簿 (*.xls)"
};

// The file chosen, empty when the operator cancelled. A name typed without an extension
// gets defaultSuffix ("xls"); a file that exists is replaced only when the operator agrees.
QString AskSaveFileName(QWidget *parent, const SaveFileRequest &request, const QString &defaultSuffix);

// Tests install a handler that answers each dialog with a path (empty: cancelled). An
// empty handler restores the real dialogs.
using SaveFileHandler = std::function<QString(const SaveFileRequest &)>;
void SetSaveFileHandler(SaveFileHandler handler);

} // namespace qd::ui
