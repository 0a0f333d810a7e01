#include "ui/sharedkeys/sharedkeysmodel.h"

#include "ui/common/uitext.h"

#include <QFont>

#include <algorithm>

namespace {

// The internal id of an index: 0 on a combination row, the combination's row
// plus one on a holder.
constexpr quintptr TopLevel = 0;

QString yesNo(bool value) { return uiText(value ? TextId::SharedYes : TextId::SharedNo); }

bool matches(const SharedKeyMaps::Row &row, const QString &filter, Nationality nationality)
{
    if (Combination::text(row.combination, nationality).contains(filter, Qt::CaseInsensitive))
        return true;
    return std::any_of(row.holders.cbegin(), row.holders.cend(), [&](const auto &holder) {
        return holder.name.contains(filter, Qt::CaseInsensitive);
    });
}

} // namespace

void SharedKeysModel::setRows(QList<SharedKeyMaps::Row> rows, Nationality nationality,
                              Contexts::Names contextNames)
{
    beginResetModel();
    m_all = std::move(rows);
    m_nationality = nationality;
    m_contextNames = std::move(contextNames);
    applyFilter();
    endResetModel();
}

void SharedKeysModel::setFilter(const QString &text)
{
    const QString filter = text.trimmed();
    if (filter == m_filter)
        return;
    beginResetModel();
    m_filter = filter;
    applyFilter();
    endResetModel();
}

void SharedKeysModel::applyFilter()
{
    if (m_filter.isEmpty()) {
        m_rows = m_all;
        return;
    }
    m_rows.clear();
    for (const SharedKeyMaps::Row &row : m_all) {
        if (matches(row, m_filter, m_nationality))
            m_rows.append(row);
    }
}

QString SharedKeysModel::positionText(int position)
{
    return uiText(TextId::MapPosition).arg(position + 1);
}

QModelIndex SharedKeysModel::combinationIndex(int row) const
{
    return row >= 0 && row < m_rows.size() ? createIndex(row, 0, TopLevel) : QModelIndex();
}

QModelIndex SharedKeysModel::holderIndex(int row, int holder) const
{
    if (row < 0 || row >= m_rows.size() || holder < 0 || holder >= m_rows.at(row).holders.size())
        return {};
    return createIndex(holder, 0, quintptr(row) + 1);
}

int SharedKeysModel::rowOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    return index.internalId() == TopLevel ? index.row() : int(index.internalId() - 1);
}

int SharedKeysModel::holderOf(const QModelIndex &index) const
{
    return index.isValid() && index.internalId() != TopLevel ? index.row() : -1;
}

QModelIndex SharedKeysModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column < 0 || column >= ColumnCount || row < 0)
        return {};
    if (!parent.isValid())
        return row < m_rows.size() ? createIndex(row, column, TopLevel) : QModelIndex();
    if (parent.internalId() != TopLevel || parent.row() >= m_rows.size()
        || row >= m_rows.at(parent.row()).holders.size())
        return {};
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex SharedKeysModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == TopLevel)
        return {};
    return createIndex(int(child.internalId() - 1), 0, TopLevel);
}

int SharedKeysModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_rows.size());
    if (parent.internalId() != TopLevel || parent.column() != 0)
        return 0;
    return int(m_rows.at(parent.row()).holders.size());
}

int SharedKeysModel::columnCount(const QModelIndex &) const { return ColumnCount; }

QVariant SharedKeysModel::data(const QModelIndex &index, int role) const
{
    const int row = rowOf(index);
    if (row < 0 || row >= m_rows.size())
        return {};
    const SharedKeyMaps::Row &combination = m_rows.at(row);
    const int holder = holderOf(index);
    if (holder < 0) {
        if (role == Qt::FontRole && index.column() == CombinationColumn && combination.clash) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        if (role != Qt::DisplayRole)
            return {};
        if (index.column() == CombinationColumn)
            return Combination::text(combination.combination, m_nationality);
        return index.column() == MeetsColumn ? QVariant(yesNo(combination.clash)) : QVariant();
    }
    if (role != Qt::DisplayRole)
        return {};
    const SharedKeyMaps::Holder &line = combination.holders.at(holder);
    switch (index.column()) {
    case CombinationColumn: return line.name;
    case SlotColumn: return positionText(line.position);
    case ContextsColumn:
        // The game's context names are the game's own; only "all" is ours.
        return line.contexts ? m_contextNames.names(line.contexts)
                             : uiText(TextId::SharedAllContexts);
    case MeetsColumn: return yesNo(line.meetsAnother);
    default: return {};
    }
}

QVariant SharedKeysModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case CombinationColumn: return uiText(TextId::SharedCombinationColumn);
    case SlotColumn: return uiText(TextId::SharedSlotColumn);
    case ContextsColumn: return uiText(TextId::SharedContextsColumn);
    case MeetsColumn: return uiText(TextId::SharedMeetsColumn);
    default: return {};
    }
}
