#include "ChartAreas.h"

#include "ChartRecordView.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The texts of this file for the translations (context "qd::ui::ChartAreas").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::ChartAreas)
};
} // namespace

namespace qd::ui {

ChartRecordView *BuildRecordChart(QWidget *parent)
{
    auto *view = new ChartRecordView(parent);
    view->setObjectName(QStringLiteral("chartRecords"));
    return view;
}

QWidget *BuildLiveTrendArea(QWidget *parent)
{
    auto *area = new QWidget(parent);
    area->setObjectName(QStringLiteral("chartLiveArea"));
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    auto *trend = new ChartRecordView(ChartRecordView::Options{false, false}, area);
    trend->setObjectName(QStringLiteral("chartLiveTrend"));
    row->addWidget(trend, 1);

    auto *side = new QVBoxLayout;
    side->setSpacing(3);
    auto *alarms = new QListWidget(area);
    alarms->setObjectName(QStringLiteral("lstAlarms"));
    alarms->setWordWrap(true);
    alarms->setFixedWidth(190);
    auto *label = new QLabel(Tr::tr("报警记录"), area);
    label->setObjectName(QStringLiteral("lblAlarms"));
    label->setBuddy(alarms);
    side->addWidget(label);
    side->addWidget(alarms, 1);
    auto *buttons = new QHBoxLayout;
    for (const auto &[name, text] : {std::pair{"cmdAlarmLimits", QT_TRANSLATE_NOOP("qd::ui::ChartAreas", "报警限值…")},
                                     {"cmdClearAlarms", QT_TRANSLATE_NOOP("qd::ui::ChartAreas", "清空报警")}}) {
        auto *b = new QPushButton(Tr::tr(text), area);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    side->addLayout(buttons);
    row->addLayout(side);
    return area;
}

} // namespace qd::ui
