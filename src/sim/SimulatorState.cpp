/*
 * Keeps the states of a line's recorders in a JSON file and gives them back on the next run.
 * Encoding and decoding work on plain lists of states, while the keeper ties such a list to live
 * recorders and to a path. States carry no name or station: restore() matches them to recorders by
 * position, so the recorders must be passed in the same order on each run. restore() is a separate
 * call that belongs before the first save(), which replaces the file's contents.
 */
#include "SimulatorState.h"

#include "SimLog.h"
#include "modbus/Frames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
// The texts of this file for the translations (context "qd::sim::SimulatorState").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::sim::SimulatorState)
};
} // namespace

namespace qd::sim {

namespace {

// DecodeSimulatorState() demands an exact match of both values, so changing either one makes
// existing state files unreadable.
const QString kFormat = QStringLiteral("qd4715 simulated recorders");
constexpr int kVersion = 1;

// The 64-bit times are stored as JSON doubles, which hold whole milliseconds exactly up to 2^53.
QJsonObject ToJson(const RecorderState &s)
{
    QJsonArray registers;
    for (quint16 r : s.registers)
        registers.append(int(r));
    return {{QStringLiteral("memory"), QString::fromLatin1(s.memory.toBase64())},
            {QStringLiteral("pointer"), s.pointer},
            {QStringLiteral("count"), s.count},
            {QStringLiteral("clockOffsetMs"), double(s.clockOffsetMs)},
            {QStringLiteral("interval"), s.interval},
            {QStringLiteral("recording"), s.recording},
            {QStringLiteral("registers"), registers},
            {QStringLiteral("nextRecordMs"), double(s.nextRecordMs)},
            {QStringLiteral("startAtMs"), double(s.startAtMs)},
            {QStringLiteral("signalEpochMs"), double(s.signalEpochMs)}};
}

// The memory and the registers must have their exact sizes, or the state is refused. The other
// fields are lenient: a missing number becomes 0, a missing interval the recorder's default, and a
// missing recording flag true.
std::optional<RecorderState> FromJson(const QJsonObject &o)
{
    RecorderState s;
    s.memory = QByteArray::fromBase64(o.value(QStringLiteral("memory")).toString().toLatin1());
    const QJsonArray registers = o.value(QStringLiteral("registers")).toArray();
    if (s.memory.size() != kMemorySize || registers.size() != Reg::Count)
        return std::nullopt;
    // Clamped before the cast, which would otherwise wrap: 70000 becomes 65535 rather than 4464,
    // and -1 becomes 0.
    for (const QJsonValue &r : registers)
        s.registers << quint16(qBound(0, r.toInt(), 0xFFFF));
    s.pointer = o.value(QStringLiteral("pointer")).toInt();
    s.count = o.value(QStringLiteral("count")).toInt();
    s.clockOffsetMs = qint64(o.value(QStringLiteral("clockOffsetMs")).toDouble());
    s.interval = o.value(QStringLiteral("interval")).toInt(Recorder::kDefaultInterval);
    s.recording = o.value(QStringLiteral("recording")).toBool(true);
    s.nextRecordMs = qint64(o.value(QStringLiteral("nextRecordMs")).toDouble());
    s.startAtMs = qint64(o.value(QStringLiteral("startAtMs")).toDouble());
    s.signalEpochMs = qint64(o.value(QStringLiteral("signalEpochMs")).toDouble());
    return s;
}

} // namespace

QString SimulatorStatePath(const QString &programDir)
{
    return QDir(programDir).filePath(QStringLiteral("simulator.state"));
}

QByteArray EncodeSimulatorState(const QList<RecorderState> &states)
{
    QJsonArray recorders;
    for (const RecorderState &s : states)
        recorders.append(ToJson(s));
    const QJsonObject root{{QStringLiteral("format"), kFormat},
                           {QStringLiteral("version"), kVersion},
                           {QStringLiteral("recorders"), recorders}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<QList<RecorderState>> DecodeSimulatorState(const QByteArray &bytes, QString *error)
{
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    const QJsonObject root = doc.object();
    // A document whose root is no object yields an empty root, which fails the format test as
    // well.
    if (doc.isNull() || root.value(QStringLiteral("format")).toString() != kFormat ||
        root.value(QStringLiteral("version")).toInt() != kVersion) {
        *error = Tr::tr("不是模拟记录仪的状态文件");
        return std::nullopt;
    }
    QList<RecorderState> states;
    for (const QJsonValue &v : root.value(QStringLiteral("recorders")).toArray()) {
        // One damaged state refuses the whole list, since leaving it out would shift the later
        // states to the wrong recorders.
        const auto s = FromJson(v.toObject());
        if (!s) {
            *error = Tr::tr("一台记录仪的状态已损坏");
            return std::nullopt;
        }
        states << *s;
    }
    return states;
}

SimulatorKeeper::SimulatorKeeper(const QString &path, const QList<Recorder *> &recorders, QObject *parent)
    : QObject(parent), m_path(path)
{
    for (Recorder *r : recorders) {
        m_recorders << r;
        connect(r, &Recorder::requestHandled, this, &SimulatorKeeper::requestHandled);
    }
}

SimulatorKeeper::~SimulatorKeeper()
{
    // No caller is left to take an error here, so a failed write shows only in the log.
    save();
}

bool SimulatorKeeper::restore(QString *error)
{
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    // The whole file is decoded before any recorder is touched, so a damaged one cannot leave the
    // line half restored.
    const auto states = DecodeSimulatorState(file.readAll(), error);
    if (!states)
        return false;
    // Stops at the shorter list: with three recorders and two kept states, the third recorder
    // stays as it is.
    for (qsizetype k = 0; k < m_recorders.size() && k < states->size(); ++k)
        if (m_recorders.at(k))
            m_recorders.at(k)->restore(states->at(k));
    return true;
}

bool SimulatorKeeper::save(QString *error)
{
    QList<RecorderState> states;
    for (const QPointer<Recorder> &r : m_recorders)
        if (r)
            states << r->state();
    // With every recorder already destroyed there is nothing to write, and the existing file must
    // not be replaced by an empty list.
    if (states.isEmpty())
        return true;
    // QSaveFile writes to a temporary file and replaces the real one only in commit(), so a
    // failure on the way leaves the previous states intact.
    QSaveFile file(m_path);
    const QByteArray bytes = EncodeSimulatorState(states);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcSim) << "cannot write" << m_path << file.errorString();
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void SimulatorKeeper::requestHandled(const QByteArray &request)
{
    // What a write changed is kept at once, so a run that is killed loses none of it.
    const quint8 function = request.size() > 1 ? quint8(request[1]) : 0;
    // The function code is the second byte of the frame; a request too short to have one counts as
    // 0, which matches no write.
    if (function == Function::WriteCoil || function == Function::WriteRegister || function == Function::WriteRegisters)
        save();
}

} // namespace qd::sim
