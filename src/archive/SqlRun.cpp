/*
 * Runs single statements for the archive and throws SqlFailure with the driver's error when one
 * fails, so callers need no check after each step.
 */
#include "SqlRun.h"

namespace qd::archive {

QSqlQuery Run(const QSqlDatabase &db, const QString &text, std::initializer_list<QVariant> values)
{
    QSqlQuery q(db);
    // Callers can only step forward with next(); the driver then need not keep rows already
    // passed.
    q.setForwardOnly(true);
    // Without values the text runs as it is: PostgreSQL cannot prepare BEGIN or SET.
    if (values.size() == 0) {
        if (!q.exec(text))
            throw SqlFailure{q.lastError()};
        return q;
    }
    if (!q.prepare(text))
        throw SqlFailure{q.lastError()};
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw SqlFailure{q.lastError()};
    return q;
}

void Run(QSqlQuery &query, const QVector<QVariant> &values)
{
    // Binding by place overwrites the last run's values, so one prepared INSERT serves row after
    // row.
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec())
        throw SqlFailure{query.lastError()};
}

QVariant RunValue(const QSqlDatabase &db, const QString &text, std::initializer_list<QVariant> values)
{
    QSqlQuery q = Run(db, text, values);
    QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}

} // namespace qd::archive
