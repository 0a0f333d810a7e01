#pragma once

#include "model/nationality.h"
#include "model/sharedkeymaps.h"

#include <QAbstractItemModel>

// The overview's rows for a tree view: a combination on each top row, its
// holders below it. It reads the rows where they lie, so a table whose
// holders run into the hundreds of thousands costs no item per line.
class SharedKeysModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Column { CombinationColumn, SlotColumn, ContextsColumn, MeetsColumn, ColumnCount };

    using QAbstractItemModel::QAbstractItemModel;

    // Replaces every row; combinations are named for the nationality.
    void setRows(QList<SharedKeyMaps::Row> rows, Nationality nationality);
    const QList<SharedKeyMaps::Row> &rows() const { return m_rows; }

    QModelIndex combinationIndex(int row) const;
    QModelIndex holderIndex(int row, int holder) const;
    // The row of the overview an index belongs to, and its holder (-1 for
    // the combination itself).
    int rowOf(const QModelIndex &index) const;
    int holderOf(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<SharedKeyMaps::Row> m_rows;
    Nationality m_nationality = Nationality::US;
};
