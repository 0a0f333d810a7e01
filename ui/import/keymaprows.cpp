#include "ui/import/keymaprows.h"

#include "model/keycodec.h"
#include "model/keynames.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QSet>
#include <QTreeView>

#include <algorithm>

QStringList keyTexts(const QStringList &keyLines, Nationality nationality)
{
    QStringList texts;
    texts.reserve(keyLines.size());
    for (const QString &line : keyLines) {
        const KeyEntry entry = KeyCodec::decode(line);
        QString text = KeyNames::keyText(entry.code, entry.crew, entry.repeat, entry.ctrl,
                                         entry.shift, nationality)
                           .trimmed();
        texts.append(text.isEmpty() ? uiText(TextId::KeyMapsNoKey) : text);
    }
    return texts;
}

QString countText(qsizetype count, TextId one, TextId many)
{
    return uiText(count == 1 ? one : many).arg(count);
}

namespace {

// All keys on one line for the cell, one key a line for the tooltip.
QString cellText(const QStringList &keys, bool oneLine)
{
    if (keys.isEmpty())
        return uiText(TextId::KeyMapsNone);
    return keys.join(oneLine ? QStringLiteral(", ") : QStringLiteral("\n"));
}

} // namespace

QList<KeyMapRow> keyMapRows(const CommandSet &here, const CommandSet &there,
                            const QList<CommandPairing::Pair> &pairs, Nationality nationality)
{
    QList<KeyMapRow> rows;
    rows.reserve(pairs.size());
    for (const CommandPairing::Pair &pair : pairs) {
        rows.append({pair.here, pair.there, here.displayNames.value(pair.here),
                     keyTexts(here.keyLines.at(pair.here), nationality),
                     keyTexts(there.keyLines.at(pair.there), nationality)});
    }
    return rows;
}

QList<KeyLinesChange> takeOver(const CommandSet &here, const CommandSet &there,
                               const QList<KeyMapRow> &rows)
{
    QList<CommandPairing::Pair> pairs;
    pairs.reserve(rows.size());
    for (const KeyMapRow &row : rows)
        pairs.append({row.command, row.partner});
    return CommandPairing::takeOver(here, there, pairs);
}

KeyMapRowsModel::KeyMapRowsModel(const QString &otherHeader, QObject *parent)
    : QAbstractTableModel(parent)
    , m_otherHeader(otherHeader)
{}

void KeyMapRowsModel::setRows(const QList<KeyMapRow> &rows, bool checkNew)
{
    QSet<int> wasChecked;
    QSet<int> wasShown;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        wasShown.insert(m_rows.at(i).command);
        if (m_checked.at(i))
            wasChecked.insert(m_rows.at(i).command);
    }
    beginResetModel();
    m_rows = rows;
    m_checked.clear();
    m_checked.reserve(rows.size());
    for (const KeyMapRow &row : rows)
        m_checked.append(wasShown.contains(row.command) ? wasChecked.contains(row.command)
                                                        : checkNew);
    endResetModel();
}

void KeyMapRowsModel::appendRow(const KeyMapRow &row, bool checked)
{
    const int at = rowCount();
    beginInsertRows({}, at, at);
    m_rows.append(row);
    m_checked.append(checked);
    endInsertRows();
}

QList<KeyMapRow> KeyMapRowsModel::checkedRows() const
{
    QList<KeyMapRow> result;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_checked.at(i))
            result.append(m_rows.at(i));
    }
    return result;
}

void KeyMapRowsModel::setAllChecked(bool checked)
{
    if (m_rows.isEmpty())
        return;
    m_checked.fill(checked);
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

int KeyMapRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int KeyMapRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant KeyMapRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const KeyMapRow &row = m_rows.at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_checked.at(index.row()) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        const bool oneLine = role == Qt::DisplayRole;
        switch (index.column()) {
        case 0: return row.name;
        case 1: return cellText(row.now, oneLine);
        case 2: return cellText(row.other, oneLine);
        default: break;
        }
    }
    return {};
}

bool KeyMapRowsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != 0 || index.row() >= m_rows.size())
        return false;
    m_checked[index.row()] = value.value<Qt::CheckState>() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags KeyMapRowsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant KeyMapRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0: return uiText(TextId::KeyMapsCommand);
    case 1: return uiText(TextId::KeyMapsKeysNow);
    case 2: return m_otherHeader;
    default: return {};
    }
}

namespace {

// Widens each key column to its widest text. Only the widest text of a
// column goes through the delegate, which adds its margins; the others are
// measured by the font alone, each distinct text once, so that a table of
// many thousand rows is fitted at once.
void fitKeyColumns(QTreeView *view)
{
    const QAbstractItemModel *model = view->model();
    const QFontMetrics metrics(view->font());
    for (const int column : {1, 2}) {
        QSet<QString> measured;
        QModelIndex widest;
        int widestAdvance = -1;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data().toString();
            if (measured.contains(text))
                continue;
            measured.insert(text);
            if (const int advance = metrics.horizontalAdvance(text); advance > widestAdvance) {
                widestAdvance = advance;
                widest = index;
            }
        }
        int width = view->header()->sectionSizeHint(column);
        if (widest.isValid())
            width = std::max(width, view->sizeHintForIndex(widest).width());
        view->header()->resizeSection(column, width);
    }
}

} // namespace

QTreeView *keyMapRowsView(KeyMapRowsModel *model, QWidget *parent)
{
    auto *view = new QTreeView(parent);
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTextElideMode(Qt::ElideRight);
    // A stretched last column would take the room left, not its text's.
    view->header()->setStretchLastSection(false);
    view->header()->setSectionsMovable(false);
    view->setColumnWidth(0, 220);
    fitKeyColumns(view);
    QObject::connect(model, &QAbstractItemModel::modelReset, view, [view] { fitKeyColumns(view); });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view,
                     [view] { fitKeyColumns(view); });
    return view;
}
