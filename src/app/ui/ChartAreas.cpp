#include "ChartAreas.h"

#include "ChartRecordView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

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
    auto *label = new QLabel(QStringLiteral("报警记录"), area);
    label->setObjectName(QStringLiteral("lblAlarms"));
    label->setBuddy(alarms);
    side->addWidget(label);
    side->addWidget(alarms, 1);
    auto *buttons = new QHBoxLayout;
    for (const auto &[name, text] : {std::pair{"cmdAlarmLimits", "报警限值…"}, {"cmdClearAlarms", "清空报警"}}) {
        auto *b = new QPushButton(QString::fromUtf8(text), area);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    side->addLayout(buttons);
    row->addLayout(side);
    return area;
}

} // namespace qd::ui
