#pragma once
// The PDF of one or more recorders' reports: A4, each recorder from a new page with its
// header, the records chart of the period as vector graphics and the tables; page
// numbers and the generation time on every page. Needs a QApplication (the chart).
#include "ChartedReport.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace qd::reports {

// Written anew through a temporary file. False and *error in the operator's words.
bool WritePdfReport(const QVector<ChartedReport> &reports, const QString &path, const QDateTime &generated,
                    QString *error = nullptr);

} // namespace qd::reports
