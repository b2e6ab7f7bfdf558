/*
 * Asks for a file name to save to, through an installed handler when there is one and a modal
 * QFileDialog otherwise.
 */
#include "FileDialogs.h"

#include <QFileDialog>

namespace qd::ui {

namespace {
SaveFileHandler &handler()
{
    static SaveFileHandler h;
    return h;
}
} // namespace

void SetSaveFileHandler(SaveFileHandler h)
{
    handler() = std::move(h);
}

QString AskSaveFileName(QWidget *parent, const SaveFileRequest &request, const QString &defaultSuffix)
{
    // The handler's answer is returned as it is: defaultSuffix is applied only by the dialog
    // below.
    if (handler())
        return handler()(request);
    QFileDialog dialog(parent, request.title, request.path, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(request.path);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace qd::ui
