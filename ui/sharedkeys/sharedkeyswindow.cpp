#include "ui/sharedkeys/sharedkeyswindow.h"

#include "app/keystates.h"
#include "app/preferences.h"
#include "model/commandkeys.h"
#include "model/keynames.h"
#include "ui/common/dialogs.h"
#include "ui/main/form1.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { ColCombination, ColSlot, ColContexts, ColMeets };

// Where a tree item points into the rows: the row, and the holder or -1.
constexpr int RowRole = Qt::UserRole;
constexpr int HolderRole = Qt::UserRole + 1;

QString yesNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

} // namespace

SharedKeysWindow::SharedKeysWindow(Form1 *form)
    : QWidget(form, Qt::Window), m_form(form)
{
    setObjectName(QStringLiteral("SharedKeysWindow"));
    setWindowTitle(QStringLiteral("Shared Key Maps"));
    resize(720, 480);

    chkSameContext = new QCheckBox(QStringLiteral("&Same context only"), this);
    chkSameContext->setObjectName(QStringLiteral("chkSameContext"));
    chkSameContext->setToolTip(QStringLiteral(
        "Show only the commands that share a context, the ones that really clash in the game."));
    chkSameContext->setChecked(Preferences::sameContextOnly());

    treeShared = new QTreeWidget(this);
    treeShared->setObjectName(QStringLiteral("treeShared"));
    treeShared->setColumnCount(4);
    treeShared->setHeaderLabels({QStringLiteral("Key combination / Command"), QStringLiteral("Slot"),
                                 QStringLiteral("Contexts"), QStringLiteral("Shares a context")});
    treeShared->setUniformRowHeights(true);
    treeShared->setAlternatingRowColors(true);
    treeShared->setSelectionMode(QAbstractItemView::SingleSelection);
    treeShared->setExpandsOnDoubleClick(false);
    treeShared->header()->setStretchLastSection(false);
    treeShared->header()->setSectionResizeMode(ColCombination, QHeaderView::Stretch);
    treeShared->setColumnWidth(ColSlot, 90);
    treeShared->setColumnWidth(ColContexts, 150);
    treeShared->setColumnWidth(ColMeets, 110);

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));

    btnGoTo = new QPushButton(QStringLiteral("&Go to Command"), this);
    btnGoTo->setObjectName(QStringLiteral("btnGoTo"));
    btnGoTo->setToolTip(QStringLiteral("Select this command in the main window (Enter or double-click)."));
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
    connect(treeShared, &QTreeWidget::itemActivated, this, [this] { goToHolder(); });
    connect(treeShared, &QTreeWidget::currentItemChanged, this, [this] { updateButtons(); });
    connect(btnGoTo, &QPushButton::clicked, this, &SharedKeysWindow::goToHolder);
    connect(btnClearHolder, &QPushButton::clicked, this, &SharedKeysWindow::clearHolder);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(form, &Form1::tableChanged, this, &SharedKeysWindow::rebuild);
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
    int keepCommand = -1;
    int keepPosition = -1;
    quint32 keepCombination = 0;
    bool keep = false;
    if (const QTreeWidgetItem *current = treeShared->currentItem()) {
        const int row = current->data(0, RowRole).toInt();
        if (row >= 0 && row < m_rows.size()) {
            keep = true;
            keepCombination = m_rows.at(row).combination;
            if (const SharedKeyMaps::Holder *holder = holderOf(current)) {
                keepCommand = holder->command;
                keepPosition = holder->position;
            }
        }
    }

    CombinationIndex index;
    index.build();
    m_rows = SharedKeyMaps::rows(index, chkSameContext->isChecked());

    treeShared->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(m_rows.size());
    QTreeWidgetItem *restore = nullptr;
    int clashes = 0;
    const int nationality = KeyStates::Nationality;
    for (int r = 0; r < m_rows.size(); ++r) {
        const SharedKeyMaps::Row &row = m_rows.at(r);
        clashes += row.clash ? 1 : 0;
        auto *top = new QTreeWidgetItem;
        top->setText(ColCombination, KeyNames::keyText(Combination::code(row.combination), false, false,
                                                    Combination::ctrl(row.combination),
                                                    Combination::shift(row.combination), nationality));
        top->setText(ColMeets, yesNo(row.clash));
        top->setData(0, RowRole, r);
        top->setData(0, HolderRole, -1);
        QFont bold = top->font(ColCombination);
        bold.setBold(row.clash);
        top->setFont(ColCombination, bold);
        for (int h = 0; h < row.holders.size(); ++h) {
            const SharedKeyMaps::Holder &holder = row.holders.at(h);
            auto *child = new QTreeWidgetItem(top);
            child->setText(ColCombination, holder.name);
            child->setText(ColSlot, SharedKeyMaps::positionText(holder.position));
            child->setText(ColContexts, Contexts::names(holder.contexts));
            child->setText(ColMeets, yesNo(holder.meetsAnother));
            child->setData(0, RowRole, r);
            child->setData(0, HolderRole, h);
            if (keep && row.combination == keepCombination && holder.command == keepCommand
                && holder.position == keepPosition)
                restore = child;
        }
        if (keep && !restore && row.combination == keepCombination)
            restore = top;
        items.append(top);
    }
    treeShared->addTopLevelItems(items);
    treeShared->expandAll();
    if (!restore && !items.isEmpty())
        restore = items.constFirst();
    if (restore)
        treeShared->setCurrentItem(restore);

    lblSummary->setText(QStringLiteral("%1 shared combinations, %2 of them in a common context")
                            .arg(m_rows.size())
                            .arg(clashes));
    updateButtons();
}

const SharedKeyMaps::Holder *SharedKeysWindow::holderOf(const QTreeWidgetItem *item) const
{
    if (!item)
        return nullptr;
    const int row = item->data(0, RowRole).toInt();
    const int holder = item->data(0, HolderRole).toInt();
    if (row < 0 || row >= m_rows.size() || holder < 0 || holder >= m_rows.at(row).holders.size())
        return nullptr;
    return &m_rows.at(row).holders.at(holder);
}

void SharedKeysWindow::updateButtons()
{
    const bool holder = holderOf(treeShared->currentItem()) != nullptr;
    btnGoTo->setEnabled(holder);
    btnClearHolder->setEnabled(holder);
}

void SharedKeysWindow::goToHolder()
{
    const SharedKeyMaps::Holder *holder = holderOf(treeShared->currentItem());
    if (!holder)
        return;
    m_form->showKeyLine(holder->command, holder->position);
}

void SharedKeysWindow::clearHolder()
{
    const SharedKeyMaps::Holder *holder = holderOf(treeShared->currentItem());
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
    change.before = CommandKeys::keyLines(command);
    change.after = change.before;
    if (position < 0 || position >= change.after.size())
        return;
    change.after.removeAt(position);
    // The window rebuilds itself through the table's change notice.
    m_form->changeKeyLines(QStringLiteral("Clear Key Map"), {change});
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
