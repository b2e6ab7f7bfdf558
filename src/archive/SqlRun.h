#pragma once
// Small helpers that run one statement and turn a failure into an exception, so a
// transaction is written straight through and rolled back in one place.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <initializer_list>

namespace qd::archive {

struct SqlFailure {
    QSqlError error;
};

// Prepares and runs text with the values bound in order; throws SqlFailure.
QSqlQuery Run(const QSqlDatabase &db, const QString &text, std::initializer_list<QVariant> values = {});
// Runs an already prepared query with the values bound in order; throws SqlFailure.
void Run(QSqlQuery &query, const QVector<QVariant> &values);
// The first column of the first row, or a null QVariant when there is no row.
QVariant RunValue(const QSqlDatabase &db, const QString &text, std::initializer_list<QVariant> values = {});

} // namespace qd::archive
