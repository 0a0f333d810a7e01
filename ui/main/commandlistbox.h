#pragma once

#include <QListWidget>
#include <QStyledItemDelegate>

// The command list of the main window (listBox1).

// A single-selection list that, like the list box it stands for, always
// keeps its selected row: Qt would drop it on a Control-click or a click
// below the last row, and the slots would then go on showing a command that
// Edit and Clear still change but no refresh shows again.
class CommandListBox : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
};

// Every row of the command list is 15 pixels high, whatever the font says;
// with uniform item sizes the view never measures more than one row.
class FixedRowHeight : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
