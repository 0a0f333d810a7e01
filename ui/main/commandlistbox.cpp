#include "ui/main/commandlistbox.h"

QItemSelectionModel::SelectionFlags CommandListBox::selectionCommand(const QModelIndex &index,
                                                                     const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || flags.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return flags;
}

QSize FixedRowHeight::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), 15};
}
