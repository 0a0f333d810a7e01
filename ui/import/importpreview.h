#pragma once

#include "ui/import/keymaprows.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

// The preview of File, Import Key Maps: one checked row per command whose
// keys would change, what the other file holds that finds no partner here,
// and how many commands here keep their keys for want of a partner there.
// Import accepts, Cancel rejects; the caller applies the checked rows.
class ImportPreview : public QDialog
{
    Q_OBJECT
public:
    // fromFile is the file the keys come from, as the user chose it.
    ImportPreview(const QString &fromFile, const QList<KeyMapRow> &rows,
                  const QStringList &notFound, qsizetype keptHere, QWidget *parent = nullptr);

    QList<KeyMapRow> checkedRows() const { return m_model->checkedRows(); }
    KeyMapRowsModel *model() const { return m_model; }

    QTreeView *tblKeyMaps = nullptr;
    QLabel *labSummary = nullptr;
    QLabel *labNotFound = nullptr;
    QPushButton *btnShowNotFound = nullptr;
    QListWidget *lstNotFound = nullptr;
    QLabel *labKept = nullptr;
    QPushButton *btnCheckAll = nullptr;
    QPushButton *btnCheckNone = nullptr;
    QPushButton *btnImport = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void toggleNotFound();

    KeyMapRowsModel *m_model = nullptr;
};
