#pragma once
// The overview's rows in words, the same for the window's table and qd4715-cli site
// status: the column headings, each cell's text, the reason a cell needs attention, and
// a row as a JSON object with the plain numbers.
#include "SiteOverview.h"

#include <QJsonObject>
#include <QString>

namespace qd::site {

QString OverviewHeading(OverviewColumn column);
QString OverviewCell(const OverviewRow &row, OverviewColumn column, const std::array<archive::ChannelLabel, 2> &labels);
// "需要处理" / "请留意" / empty.
QString AttentionWord(Attention attention);
QJsonObject OverviewJson(const OverviewRow &row, const std::array<archive::ChannelLabel, 2> &labels);

// A time as the overview shows it: "2026-12-31 08:30".
QString OverviewTime(const QDateTime &t);

} // namespace qd::site
