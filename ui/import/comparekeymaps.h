#pragma once

#include "ui/import/keymaprows.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

// Asks what File, Compare compares the open file with. exec() gives
// WithBackup, WithFile or QDialog::Rejected.
class CompareChoice : public QDialog
{
    Q_OBJECT
public:
    enum Choice { WithBackup = 2, WithFile = 3 };

    explicit CompareChoice(QWidget *parent = nullptr);

    QPushButton *btnWithBackup = nullptr;
    QPushButton *btnWithFile = nullptr;
    QPushButton *btnCancel = nullptr;
};

// The commands whose key maps differ between the open table and another file,
// with both sides, and the commands found on one side only. The restore
// buttons ask, through restoreRequested, for rows to take over the other
// side's keys; the owner applies them and hands the window the new state.
class CompareKeyMaps : public QDialog
{
    Q_OBJECT
public:
    // otherName names the other side in the texts ("the backup", a file name).
    explicit CompareKeyMaps(const QString &otherName, QWidget *parent = nullptr);

    // Shows the state of the comparison; check marks of rows still shown stay.
    void setComparison(const QList<KeyMapRow> &rows, const QStringList &onlyHere,
                       const QStringList &onlyThere);

    KeyMapRowsModel *model() const { return m_model; }

    QLabel *labSummary = nullptr;
    QTreeView *tblKeyMaps = nullptr;
    QPushButton *btnRestoreOne = nullptr;
    QPushButton *btnRestoreChecked = nullptr;
    QPushButton *btnRestoreAll = nullptr;
    QLabel *labOnlyHere = nullptr;
    QListWidget *lstOnlyHere = nullptr;
    QLabel *labOnlyThere = nullptr;
    QListWidget *lstOnlyThere = nullptr;
    QPushButton *btnClose = nullptr;

signals:
    void restoreRequested(const QList<KeyMapRow> &rows);

private:
    void updateButtons();

    QString m_otherName;
    KeyMapRowsModel *m_model = nullptr;
};
