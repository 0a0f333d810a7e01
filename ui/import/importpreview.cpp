#include "ui/import/importpreview.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

ImportPreview::ImportPreview(const QString &fromFile, const QList<KeyMapRow> &rows,
                             const QStringList &notFound, qsizetype keptHere, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(QStringLiteral("Import Key Maps"));
    resize(860, 500);

    labSummary = new QLabel(this);
    labSummary->setObjectName(QStringLiteral("labSummary"));
    labSummary->setWordWrap(true);
    labSummary->setText(commandCount(rows.size(), " command has", " commands have")
                        + QStringLiteral(" other key maps in %1. The checked ones take them over; "
                                         "nothing is written to a file before you save.")
                              .arg(QDir::toNativeSeparators(fromFile)));

    m_model = new KeyMapRowsModel(QStringLiteral("Keys after import"), this);
    m_model->setRows(rows, true);
    tblKeyMaps = keyMapRowsView(m_model, this);
    tblKeyMaps->setObjectName(QStringLiteral("tblKeyMaps"));

    btnCheckAll = new QPushButton(QStringLiteral("Check All"), this);
    btnCheckAll->setObjectName(QStringLiteral("btnCheckAll"));
    btnCheckNone = new QPushButton(QStringLiteral("Uncheck All"), this);
    btnCheckNone->setObjectName(QStringLiteral("btnCheckNone"));
    connect(btnCheckAll, &QPushButton::clicked, this, [this] { m_model->setAllChecked(true); });
    connect(btnCheckNone, &QPushButton::clicked, this, [this] { m_model->setAllChecked(false); });

    labNotFound = new QLabel(this);
    labNotFound->setObjectName(QStringLiteral("labNotFound"));
    labNotFound->setText(
        commandCount(notFound.size(), " command of that file is", " commands of that file are")
        + QStringLiteral(" not found in this one."));
    btnShowNotFound = new QPushButton(QStringLiteral("Show"), this);
    btnShowNotFound->setObjectName(QStringLiteral("btnShowNotFound"));
    btnShowNotFound->setEnabled(!notFound.isEmpty());
    connect(btnShowNotFound, &QPushButton::clicked, this, &ImportPreview::toggleNotFound);
    lstNotFound = new QListWidget(this);
    lstNotFound->setObjectName(QStringLiteral("lstNotFound"));
    lstNotFound->setUniformItemSizes(true);
    lstNotFound->addItems(notFound);
    lstNotFound->setMaximumHeight(120);
    lstNotFound->hide();

    labKept = new QLabel(this);
    labKept->setObjectName(QStringLiteral("labKept"));
    labKept->setText(
        keptHere == 1
            ? QStringLiteral("1 command of this file is not in that file; it keeps its keys.")
            : QStringLiteral("%1 commands of this file are not in that file; they keep their keys.")
                  .arg(keptHere));

    btnImport = new QPushButton(QStringLiteral("Import"), this);
    btnImport->setObjectName(QStringLiteral("btnImport"));
    btnImport->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnImport, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *checks = new QHBoxLayout;
    checks->addWidget(btnCheckAll);
    checks->addWidget(btnCheckNone);
    checks->addStretch();

    auto *notFoundRow = new QHBoxLayout;
    notFoundRow->addWidget(labNotFound, 1);
    notFoundRow->addWidget(btnShowNotFound);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnImport);
    buttons->addWidget(btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(labSummary);
    layout->addWidget(tblKeyMaps, 1);
    layout->addLayout(checks);
    layout->addLayout(notFoundRow);
    layout->addWidget(lstNotFound);
    layout->addWidget(labKept);
    layout->addLayout(buttons);
}

void ImportPreview::toggleNotFound()
{
    const bool show = lstNotFound->isHidden();
    lstNotFound->setVisible(show);
    btnShowNotFound->setText(show ? QStringLiteral("Hide") : QStringLiteral("Show"));
}
