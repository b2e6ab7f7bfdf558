/*
 * Translates visit outcomes between the enum, fixed words and the operator's sentences, and totals
 * a run. OutcomeOfWord finds a word by asking OutcomeWord for each candidate, so every spelling
 * stands in one place. words() adds the cause to what outcomeWords() says.
 */
#include "SiteVisit.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::site::SiteVisit").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::site::SiteVisit)
};
} // namespace

namespace qd::site {

// Notes store these words, so a changed spelling would make older notes read back as NotVisited.
QString OutcomeWord(VisitOutcome outcome)
{
    switch (outcome) {
    case VisitOutcome::Done:
        return QStringLiteral("completed");
    case VisitOutcome::NoAnswer:
        return QStringLiteral("no-answer");
    case VisitOutcome::LinkFailed:
        return QStringLiteral("link-failed");
    case VisitOutcome::Incomplete:
        return QStringLiteral("incomplete");
    case VisitOutcome::ArchiveFailed:
        return QStringLiteral("archive-failed");
    case VisitOutcome::NotArchived:
        return QStringLiteral("not-archived");
    case VisitOutcome::Stopped:
        return QStringLiteral("stopped");
    case VisitOutcome::NotVisited:
        break;
    }
    return QStringLiteral("not-visited");
}

VisitOutcome OutcomeOfWord(const QString &word)
{
    // NotVisited is left out because it is the fallback anyway. A new outcome has to join this
    // list, or its word would come back as NotVisited.
    for (const VisitOutcome o :
         {VisitOutcome::Done, VisitOutcome::NoAnswer, VisitOutcome::LinkFailed, VisitOutcome::Incomplete,
          VisitOutcome::ArchiveFailed, VisitOutcome::NotArchived, VisitOutcome::Stopped})
        if (OutcomeWord(o) == word)
            return o;
    return VisitOutcome::NotVisited;
}

QString Visit::words() const
{
    // Both texts go into one arg() call, so a "%1" inside the detail is not taken for a
    // placeholder.
    return detail.isEmpty() ? outcomeWords() : Tr::tr("%1：%2").arg(outcomeWords(), detail);
}

QString Visit::outcomeWords() const
{
    switch (outcome) {
    case VisitOutcome::Done:
        return newRecords > 0 ? Tr::tr("完成，新记录 %1 条").arg(newRecords) : Tr::tr("完成，没有新记录");
    case VisitOutcome::NoAnswer:
        return Tr::tr("记录仪没有应答，已跳过");
    case VisitOutcome::LinkFailed:
        return Tr::tr("连接未建立，已跳过");
    case VisitOutcome::Incomplete:
        return Tr::tr("未读完，已读的 %1 条新记录已存档").arg(newRecords);
    case VisitOutcome::ArchiveFailed:
        return Tr::tr("已读取，但未能存入记录存档");
    case VisitOutcome::NotArchived:
        return Tr::tr("已读取 %1 条记录，没有记录存档保存它们").arg(newRecords);
    case VisitOutcome::Stopped:
        return Tr::tr("下载中被停止");
    case VisitOutcome::NotVisited:
        break;
    }
    return Tr::tr("未访问（已停止）");
}

// Everything but Done counts, visits not reached included: 3 done, 1 without an answer and 1 not
// visited give 2.
int VisitSummary::failed() const
{
    int n = 0;
    for (const Visit &v : visits)
        n += OutcomeOk(v.outcome) ? 0 : 1;
    return n;
}

// Records read without an archive are summed as well: 12 stored in one visit and 30 read but not
// archived in another give 42.
int VisitSummary::newRecords() const
{
    int n = 0;
    for (const Visit &v : visits)
        n += v.newRecords;
    return n;
}

} // namespace qd::site
