#pragma once

#include "model/commandpairing.h"
#include "model/nationality.h"
#include "ui/common/uitext.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

class QTreeView;

// One paired command whose key maps differ, as the import preview and the
// comparison show it.
struct KeyMapRow
{
    int command = -1;  // the command of the open file
    int partner = -1;  // its partner in the other file
    QString name;      // display name
    QStringList now;   // its keys, named as the Key Selector names them
    QStringList other; // the partner's keys, named the same way
};

// The keys of a command's key lines as the Key Selector names them in the
// nationality, one text per line.
QStringList keyTexts(const QStringList &keyLines, Nationality nationality);

// The text of one or of many, as the count asks, with the count for %1.
QString countText(qsizetype count, TextId one, TextId many);

// One row per pair, in the order of the pairs.
QList<KeyMapRow> keyMapRows(const CommandSet &here, const CommandSet &there,
                            const QList<CommandPairing::Pair> &pairs, Nationality nationality);

// The rows as changes giving each command its partner's keys.
QList<KeyLinesChange> takeOver(const CommandSet &here, const CommandSet &there,
                               const QList<KeyMapRow> &rows);

// The rows as a table of three columns (command, keys now, keys of the other
// file), with a check box on the command column. A model rather than an item
// per cell, so that comparing two very different large files stays quick.
class KeyMapRowsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    KeyMapRowsModel(const QString &otherHeader, QObject *parent = nullptr);

    // Replaces the rows; a row of a command that was checked before stays
    // checked, new rows are checked when checkNew is set.
    void setRows(const QList<KeyMapRow> &rows, bool checkNew);
    void appendRow(const KeyMapRow &row, bool checked);
    const QList<KeyMapRow> &rows() const { return m_rows; }

    QList<KeyMapRow> checkedRows() const;
    bool anyChecked() const { return m_checked.contains(true); }
    void setAllChecked(bool checked);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString m_otherHeader;
    QList<KeyMapRow> m_rows;
    QList<bool> m_checked;
};

// A view for the model: whole rows selected one at a time, uniform row
// heights, nothing editable but the check boxes. The key columns are as wide
// as their widest text, whatever rows the model gets, so that no key hides
// behind an ellipsis; the view scrolls sideways instead. Each cell's tooltip
// holds its whole text, one key a line.
QTreeView *keyMapRowsView(KeyMapRowsModel *model, QWidget *parent);
