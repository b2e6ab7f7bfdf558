/*
 * Recolours the cells the model flags through OutsideRole, after the base class has filled in the
 * option.
 */
#include "OutsideValueDelegate.h"

#include "archive/HistoryModel.h"

namespace qd::ui {

QColor OutsideValueDelegate::textColour()
{
    return {0xe0, 0x00, 0x00};
}

QColor OutsideValueDelegate::groundColour()
{
    return {0xff, 0xe0, 0xe0};
}

void OutsideValueDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(archive::HistoryModel::OutsideRole).toBool())
        return;
    option->palette.setColor(QPalette::Text, textColour());
    // A selected cell takes its text colour from HighlightedText, so it gets a paler red of its
    // own.
    option->palette.setColor(QPalette::HighlightedText, textColour().lighter(160));
    option->backgroundBrush = groundColour();
    option->font.setBold(true);
}

} // namespace qd::ui
