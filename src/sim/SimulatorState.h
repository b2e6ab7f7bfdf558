#pragma once
// The built-in simulated recorders remember, as a recorder does, between runs of the
// window or the command line: their states live in one file of the program folder
// (simulator.state), the first recorder of the line first. A run takes them back at its
// start and writes them after every write request it answers and at its end.
#include "Recorder.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

namespace qd::sim {

// DIR/simulator.state
QString SimulatorStatePath(const QString &programDir);

// The file's text for the states, and the states of a file's text (nullopt and *error
// for one that is not a state file of this program, or that is damaged).
QByteArray EncodeSimulatorState(const QList<RecorderState> &states);
std::optional<QList<RecorderState>> DecodeSimulatorState(const QByteArray &bytes, QString *error);

class SimulatorKeeper : public QObject {
    Q_OBJECT
public:
    // The recorders of one line (not owned), the first one first.
    SimulatorKeeper(const QString &path, const QList<Recorder *> &recorders, QObject *parent = nullptr);
    // Writes the states a last time.
    ~SimulatorKeeper() override;

    // Gives each recorder its kept state; a missing file leaves them as they are (the demo
    // memory). False with *error for a file that cannot be read or is damaged (the
    // recorders then keep what they have, and the file is written anew later).
    bool restore(QString *error);
    // Writes the states now; false with *error when the file cannot be written.
    bool save(QString *error = nullptr);

private:
    void requestHandled(const QByteArray &request);

    QString m_path;
    QList<QPointer<Recorder>> m_recorders;
};

} // namespace qd::sim
