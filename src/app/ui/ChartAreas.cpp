/*
 * Creates the chart widgets for the window's tabs and returns them without connecting any signals.
 * The live area gives the spare width to the trend and puts the alarm list with its two buttons in
 * a narrow column beside it. Qt's parent widgets own what is built here, so the returned struct
 * holds plain pointers that are valid only while the area exists.
 */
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

LiveTrendControls BuildLiveTrendArea(QWidget *parent)
{
    LiveTrendControls c;
    auto *area = new QWidget(parent);
    area->setObjectName(QStringLiteral("chartLiveArea"));
    c.chartLiveArea = area;
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    c.chartLiveTrend = new ChartRecordView(ChartRecordView::Options{false, false}, area);
    c.chartLiveTrend->setObjectName(QStringLiteral("chartLiveTrend"));
    row->addWidget(c.chartLiveTrend, 1);

    // This layout starts without a parent; row->addLayout() below takes it over.
    auto *side = new QVBoxLayout;
    side->setSpacing(3);
    c.lstAlarms = new QListWidget(area);
    c.lstAlarms->setObjectName(QStringLiteral("lstAlarms"));
    c.lstAlarms->setWordWrap(true);
    c.lstAlarms->setFixedWidth(190);
    auto *label = new QLabel(Tr::tr("报警记录"), area);
    label->setObjectName(QStringLiteral("lblAlarms"));
    label->setBuddy(c.lstAlarms);
    side->addWidget(label);
    side->addWidget(c.lstAlarms, 1);
    auto *buttons = new QHBoxLayout;
    // A row ties an object name and a caption to the struct member that receives the button.
    // QT_TRANSLATE_NOOP only marks the caption for translation; Tr::tr() looks it up in the loop,
    // so the context written here must match the one declared in Tr.
    const struct {
        const char *name, *text;
        QPushButton *LiveTrendControls::*member;
    } made[] = {
        {"cmdAlarmLimits", QT_TRANSLATE_NOOP("qd::ui::ChartAreas", "报警限值…"), &LiveTrendControls::cmdAlarmLimits},
        {"cmdClearAlarms", QT_TRANSLATE_NOOP("qd::ui::ChartAreas", "清空报警"), &LiveTrendControls::cmdClearAlarms}};
    for (const auto &m : made) {
        auto *b = new QPushButton(Tr::tr(m.text), area);
        b->setObjectName(QString::fromLatin1(m.name));
        // Inside a dialog, an auto-default button could be pressed by Enter typed in another
        // control.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        c.*m.member = b;
    }
    side->addLayout(buttons);
    row->addLayout(side);
    return c;
}

} // namespace qd::ui
