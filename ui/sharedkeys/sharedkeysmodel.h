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

    // Replaces every row; combinations are named for the nationality,
    // contexts as the file names them.
    void setRows(QList<SharedKeyMaps::Row> rows, Nationality nationality,
                 Contexts::Names contextNames = {});
    // Shows only the rows whose combination text or one of whose holders'
    // names holds text, in any case; every row when it is blank. A row is
    // shown whole, so the commands a match shares its keys with stay in view.
    void setFilter(const QString &text);
    // The rows on display, and how many there are without the filter.
    const QList<SharedKeyMaps::Row> &rows() const { return m_rows; }
    qsizetype unfilteredCount() const { return m_all.size(); }

    // "Map 3" for a slot, "Map 7" for a line past the sixth (numbered on from
    // the slots, as Further Key Maps does), in the interface language.
    static QString positionText(int position);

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
    void applyFilter();

    QList<SharedKeyMaps::Row> m_all;
    QList<SharedKeyMaps::Row> m_rows;
    QString m_filter;
    Nationality m_nationality = Nationality::US;
    Contexts::Names m_contextNames;
};
