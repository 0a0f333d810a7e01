#include "ui/sharedkeys/sharedkeyswindow.h"

#include "model/commanddocument.h"
#include "model/keynames.h"
#include "settings/options.h"
#include "settings/preferences.h"
#include "ui/common/dialogs.h"
#include "ui/main/keylinesstep.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr qsizetype ExpandAllLines = 5000;

} // namespace

SharedKeysWindow::SharedKeysWindow(CommandDocument *document, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_document(document)
    , m_model(new SharedKeysModel(this))
{
    setObjectName(QStringLiteral("SharedKeysWindow"));
    setWindowTitle(QStringLiteral("Shared Key Maps"));
    resize(720, 480);

    chkSameContext = new QCheckBox(QStringLiteral("&Same context only"), this);
    chkSameContext->setObjectName(QStringLiteral("chkSameContext"));
    chkSameContext->setToolTip(QStringLiteral(
        "Show only the commands that share a context, the ones that really clash in the game."));
    chkSameContext->setChecked(Preferences::sameContextOnly());

    treeShared = new QTreeView(this);
    treeShared->setObjectName(QStringLiteral("treeShared"));
    treeShared->setModel(m_model);
    treeShared->setUniformRowHeights(true);
    treeShared->setAlternatingRowColors(true);
    treeShared->setSelectionMode(QAbstractItemView::SingleSelection);
    treeShared->setExpandsOnDoubleClick(false);
    treeShared->header()->setStretchLastSection(false);
    treeShared->header()->setSectionResizeMode(SharedKeysModel::CombinationColumn,
                                               QHeaderView::Stretch);
    treeShared->setColumnWidth(SharedKeysModel::SlotColumn, 90);
    treeShared->setColumnWidth(SharedKeysModel::ContextsColumn, 150);
    treeShared->setColumnWidth(SharedKeysModel::MeetsColumn, 110);

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));

    btnGoTo = new QPushButton(QStringLiteral("&Go to Command"), this);
    btnGoTo->setObjectName(QStringLiteral("btnGoTo"));
    btnGoTo->setToolTip(
        QStringLiteral("Select this command in the main window (Enter or double-click)."));
    btnClearHolder = new QPushButton(QStringLiteral("C&lear Key Map"), this);
    btnClearHolder->setObjectName(QStringLiteral("btnClearHolder"));
    btnClearHolder->setToolTip(QStringLiteral("Remove this key map from the command (Delete)."));
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblSummary, 1);
    buttons->addWidget(btnGoTo);
    buttons->addWidget(btnClearHolder);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(chkSameContext);
    layout->addWidget(treeShared, 1);
    layout->addLayout(buttons);

    setTabOrder(chkSameContext, treeShared);
    setTabOrder(treeShared, btnGoTo);
    setTabOrder(btnGoTo, btnClearHolder);
    setTabOrder(btnClearHolder, btnClose);

    treeShared->installEventFilter(this);
    connect(chkSameContext, &QCheckBox::toggled, this, [this] { rebuild(); });
    // Double-click and Enter both activate.
    connect(treeShared, &QTreeView::activated, this, [this] { goToHolder(); });
    connect(treeShared->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { updateButtons(); });
    connect(btnGoTo, &QPushButton::clicked, this, &SharedKeysWindow::goToHolder);
    connect(btnClearHolder, &QPushButton::clicked, this, &SharedKeysWindow::clearHolder);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(document, &CommandDocument::tableChanged, this, &SharedKeysWindow::rebuild);
    updateButtons();
    // The list is what the keyboard user came for.
    treeShared->setFocus();
}

void SharedKeysWindow::rebuild()
{
    m_stale = true;
    if (!isHidden())
        fill();
}

void SharedKeysWindow::showEvent(QShowEvent *event)
{
    if (m_stale)
        fill();
    QWidget::showEvent(event);
}

void SharedKeysWindow::fill()
{
    m_stale = false;
    // Keep the selected holder (or combination) selected across the rebuild.
    const QModelIndex current = treeShared->currentIndex();
    const int keepRow = m_model->rowOf(current);
    const bool keep = keepRow >= 0;
    const quint32 keepCombination = keep ? rows().at(keepRow).combination : 0;
    const SharedKeyMaps::Holder *kept = currentHolder();
    const int keepCommand = kept ? kept->command : -1;
    const int keepPosition = kept ? kept->position : -1;

    CombinationIndex index;
    index.build(m_document->table());
    m_model->setRows(SharedKeyMaps::rows(m_document->table(), index, chkSameContext->isChecked()),
                     Options::nationality);
    // Opened up, every holder is on view; but laying out hundreds of
    // thousands of lines takes seconds, so a large table opens with only the
    // first combination open (Right or * opens the others).
    qsizetype lines = 0;
    for (const SharedKeyMaps::Row &row : rows())
        lines += row.holders.size();
    if (lines <= ExpandAllLines)
        treeShared->expandAll();
    else
        treeShared->expand(m_model->combinationIndex(0));

    QModelIndex restore;
    int clashes = 0;
    for (int r = 0; r < rows().size(); ++r) {
        const SharedKeyMaps::Row &row = rows().at(r);
        clashes += row.clash ? 1 : 0;
        if (!keep || restore.isValid() || row.combination != keepCombination)
            continue;
        restore = m_model->combinationIndex(r);
        for (int h = 0; h < row.holders.size(); ++h) {
            if (row.holders.at(h).command == keepCommand
                && row.holders.at(h).position == keepPosition)
                restore = m_model->holderIndex(r, h);
        }
    }
    if (!restore.isValid())
        restore = m_model->combinationIndex(0);
    if (restore.isValid())
        treeShared->setCurrentIndex(restore);

    lblSummary->setText(QStringLiteral("%1 shared combinations, %2 of them in a common context")
                            .arg(rows().size())
                            .arg(clashes));
    updateButtons();
}

const SharedKeyMaps::Holder *SharedKeysWindow::currentHolder() const
{
    const QModelIndex current = treeShared->currentIndex();
    const int row = m_model->rowOf(current);
    const int holder = m_model->holderOf(current);
    if (row < 0 || holder < 0 || row >= rows().size() || holder >= rows().at(row).holders.size())
        return nullptr;
    return &rows().at(row).holders.at(holder);
}

void SharedKeysWindow::updateButtons()
{
    const bool holder = currentHolder() != nullptr;
    btnGoTo->setEnabled(holder);
    btnClearHolder->setEnabled(holder);
}

void SharedKeysWindow::goToHolder()
{
    const SharedKeyMaps::Holder *holder = currentHolder();
    if (!holder)
        return;
    emit showRequested(holder->command, holder->position);
}

void SharedKeysWindow::clearHolder()
{
    const SharedKeyMaps::Holder *holder = currentHolder();
    if (!holder)
        return;
    const int command = holder->command;
    const int position = holder->position;
    if (!Dialogs::ask(this,
                      QStringLiteral("Do you want to clear this Key Map (%1) of \"%2\"?")
                          .arg(SharedKeyMaps::positionText(position), holder->name),
                      QStringLiteral("Clear Shared Key Map"), Dialogs::Icon::Warning))
        return;
    KeyLinesChange change;
    change.command = command;
    change.before = m_document->keys(command);
    change.after = change.before;
    if (position < 0 || position >= change.after.size())
        return;
    change.after.removeAt(position);
    // The window rebuilds itself through the table's change notice.
    emit changeRequested(StepName::ClearKeyMap, {change});
}

bool SharedKeysWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The tree would take Delete as the start of a keyboard search.
    if (watched == treeShared && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        clearHolder();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SharedKeysWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
