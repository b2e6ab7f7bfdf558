#pragma once
// The history table's cells of values outside their alarm limits stand out: red on a
// light red ground (HistoryModel::OutsideRole tells which they are).
#include <QStyledItemDelegate>

namespace qd::ui {

class OutsideValueDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QColor textColour();
    static QColor groundColour();

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace qd::ui
