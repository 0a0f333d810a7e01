#include "ui/import/comparekeymaps.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

CompareChoice::CompareChoice(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CompareChoice"));
    setWindowTitle(uiText(TextId::CompareTitle));

    auto *text = new QLabel(uiText(TextId::CompareQuestion), this);
    text->setObjectName(QStringLiteral("labChoice"));
    btnWithBackup = new QPushButton(uiText(TextId::CompareWithBackup), this);
    btnWithBackup->setObjectName(QStringLiteral("btnWithBackup"));
    btnWithBackup->setToolTip(uiText(TextId::CompareWithBackupTip));
    btnWithBackup->setDefault(true);
    btnWithFile = new QPushButton(uiText(TextId::CompareWithFile), this);
    btnWithFile->setObjectName(QStringLiteral("btnWithFile"));
    btnCancel = new QPushButton(uiText(TextId::KeyMapsCancel), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnWithBackup, &QPushButton::clicked, this, [this] { done(WithBackup); });
    connect(btnWithFile, &QPushButton::clicked, this, [this] { done(WithFile); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnWithBackup);
    buttons->addWidget(btnWithFile);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

CompareKeyMaps::CompareKeyMaps(const QString &otherName, QWidget *parent)
    : QDialog(parent)
    , m_otherName(otherName)
{
    setObjectName(QStringLiteral("CompareKeyMaps"));
    setWindowTitle(uiText(TextId::CompareKeyMapsTitle));
    resize(860, 580);

    labSummary = new QLabel(this);
    labSummary->setObjectName(QStringLiteral("labSummary"));
    labSummary->setWordWrap(true);

    m_model = new KeyMapRowsModel(uiText(TextId::CompareKeysIn).arg(otherName), this);
    tblKeyMaps = keyMapRowsView(m_model, this);
    tblKeyMaps->setObjectName(QStringLiteral("tblKeyMaps"));
    connect(tblKeyMaps->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CompareKeyMaps::updateButtons);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &CompareKeyMaps::updateButtons);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CompareKeyMaps::updateButtons);

    btnRestoreOne = new QPushButton(uiText(TextId::CompareRestoreOne), this);
    btnRestoreOne->setObjectName(QStringLiteral("btnRestoreOne"));
    btnRestoreOne->setToolTip(uiText(TextId::CompareRestoreOneTip));
    btnRestoreChecked = new QPushButton(uiText(TextId::CompareRestoreChecked), this);
    btnRestoreChecked->setObjectName(QStringLiteral("btnRestoreChecked"));
    btnRestoreChecked->setToolTip(uiText(TextId::CompareRestoreCheckedTip));
    btnRestoreAll = new QPushButton(uiText(TextId::CompareRestoreAll), this);
    btnRestoreAll->setObjectName(QStringLiteral("btnRestoreAll"));
    btnRestoreAll->setToolTip(uiText(TextId::CompareRestoreAllTip));
    connect(btnRestoreOne, &QPushButton::clicked, this, [this] {
        const QModelIndex current = tblKeyMaps->selectionModel()->currentIndex();
        if (current.isValid() && tblKeyMaps->selectionModel()->isRowSelected(current.row()))
            emit restoreRequested({m_model->rows().at(current.row())});
    });
    connect(btnRestoreChecked, &QPushButton::clicked, this, [this] {
        if (const QList<KeyMapRow> rows = m_model->checkedRows(); !rows.isEmpty())
            emit restoreRequested(rows);
    });
    connect(btnRestoreAll, &QPushButton::clicked, this, [this] {
        if (!m_model->rows().isEmpty())
            emit restoreRequested(m_model->rows());
    });

    labOnlyHere = new QLabel(this);
    labOnlyHere->setObjectName(QStringLiteral("labOnlyHere"));
    lstOnlyHere = new QListWidget(this);
    lstOnlyHere->setObjectName(QStringLiteral("lstOnlyHere"));
    lstOnlyHere->setUniformItemSizes(true);
    labOnlyThere = new QLabel(this);
    labOnlyThere->setObjectName(QStringLiteral("labOnlyThere"));
    lstOnlyThere = new QListWidget(this);
    lstOnlyThere->setObjectName(QStringLiteral("lstOnlyThere"));
    lstOnlyThere->setUniformItemSizes(true);

    btnClose = new QPushButton(uiText(TextId::CompareClose), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *restore = new QHBoxLayout;
    restore->addWidget(btnRestoreOne);
    restore->addWidget(btnRestoreChecked);
    restore->addWidget(btnRestoreAll);
    restore->addStretch();

    auto *oneSided = new QGridLayout;
    oneSided->addWidget(labOnlyHere, 0, 0);
    oneSided->addWidget(labOnlyThere, 0, 1);
    oneSided->addWidget(lstOnlyHere, 1, 0);
    oneSided->addWidget(lstOnlyThere, 1, 1);

    auto *close = new QHBoxLayout;
    close->addStretch();
    close->addWidget(btnClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(labSummary);
    layout->addWidget(tblKeyMaps, 3);
    layout->addLayout(restore);
    layout->addLayout(oneSided, 1);
    layout->addLayout(close);

    updateButtons();
}

void CompareKeyMaps::setComparison(const QList<KeyMapRow> &rows, const QStringList &onlyHere,
                                   const QStringList &onlyThere)
{
    m_model->setRows(rows, false);
    labSummary->setText(rows.isEmpty() ? uiText(TextId::CompareSame).arg(m_otherName)
                                       : countText(rows.size(), TextId::CompareSummaryOne,
                                                   TextId::CompareSummaryMany)
                                             .arg(m_otherName));
    labOnlyHere->setText(uiText(TextId::CompareOnlyHere).arg(onlyHere.size()));
    labOnlyThere->setText(
        uiText(TextId::CompareOnlyThere).arg(m_otherName, QString::number(onlyThere.size())));
    lstOnlyHere->clear();
    lstOnlyHere->addItems(onlyHere);
    lstOnlyThere->clear();
    lstOnlyThere->addItems(onlyThere);
}

void CompareKeyMaps::updateButtons()
{
    const QItemSelectionModel *selection = tblKeyMaps->selectionModel();
    btnRestoreOne->setEnabled(selection->hasSelection());
    btnRestoreChecked->setEnabled(m_model->anyChecked());
    btnRestoreAll->setEnabled(!m_model->rows().isEmpty());
}
