#pragma once
// "报告…" of the "历史记录" tab: the PDF report of the recorder and days shown, saved
// where the operator chooses (the data folder to begin with), in the window's language.
#include "archive/History.h"
#include "charts/Limits.h"

namespace qd::ui {

struct WindowContext;

void SaveHistoryReport(WindowContext &ctx, const archive::HistoryRange &range, const charts::Limits &limits);

} // namespace qd::ui
