#pragma once
// "New or known?": asked once for a recorder whose settings and memory the archive cannot
// place for sure. The operator takes a recorder of the archive (the list has the best
// match first) or keeps it as a new one, and may name it. Shown with open(): the window
// and the download go on living while it is up; chosen() comes when it is closed
// (Cancel keeps the archive's own answer).
#include "archive/Identity.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace qd::ui {

class RecorderChoiceDialog : public QDialog {
    Q_OBJECT
public:
    RecorderChoiceDialog(const archive::Identification &identity, QWidget *parent);

    // The answer as the dialog stands (the archive's own answer before any change).
    archive::RecorderChoice choice() const;

signals:
    void chosen(const qd::archive::RecorderChoice &choice);

private:
    void selectionChanged();

    archive::Identification m_identity;
    QRadioButton *m_new = nullptr;
    QRadioButton *m_known = nullptr;
    QListWidget *m_list = nullptr;
    QLineEdit *m_name = nullptr;
    bool m_nameEdited = false;
};

// Asks the operator from the window (the job's askRecorder).
void AskRecorderChoice(QWidget *window, const archive::Identification &identity,
                       std::function<void(archive::RecorderChoice)> answer);

} // namespace qd::ui
