#include "ui/main/form1.h"

#include "model/commanddocument.h"
#include "ui/common/documentundo.h"
#include "ui/common/picturebutton.h"
#include "ui/common/uitext.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// The steps are known by their English names; a step whose name is not
// listed keeps it in the German entries too.
constexpr TextId Steps[] = {TextId::StepEditKeyMap, TextId::StepClearKeyMap,
                            TextId::StepClearRedundancies, TextId::StepImportKeyMaps,
                            TextId::StepRestoreKeyMaps};

QString stepText(const QString &name, bool german)
{
    QString text = name;
    if (german) {
        for (const TextId step : Steps) {
            if (name == uiText(step, false)) {
                text = uiText(step, true);
                break;
            }
        }
    }
    // A step name is shown as it is, never as a menu mnemonic.
    return text.replace(u'&', QStringLiteral("&&"));
}

QString entryText(TextId entry, TextId entryWithStep, const QString &name, bool german)
{
    if (name.isEmpty())
        return uiText(entry, german);
    return uiText(entryWithStep, german).arg(stepText(name, german));
}

} // namespace

void Form1::buildUndo()
{
    undoStack = new DocumentUndo(document, this);
    undoStack->setObjectName(QStringLiteral("undoStack"));

    menuItemUndoSeparator = menuItem25->addSeparator();
    menuItemUndoSeparator->setObjectName(QStringLiteral("menuItemUndoSeparator"));
    menuItemUndo = menuItem25->addAction(QString());
    menuItemUndo->setObjectName(QStringLiteral("menuItemUndo"));
    menuItemUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    menuItemRedo = menuItem25->addAction(QString());
    menuItemRedo->setObjectName(QStringLiteral("menuItemRedo"));
    menuItemRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    connect(menuItemUndo, &QAction::triggered, undoStack, &QUndoStack::undo);
    connect(menuItemRedo, &QAction::triggered, undoStack, &QUndoStack::redo);
    connect(undoStack, &QUndoStack::canUndoChanged, this, &Form1::refreshUndoEntries);
    connect(undoStack, &QUndoStack::canRedoChanged, this, &Form1::refreshUndoEntries);
    connect(undoStack, &QUndoStack::undoTextChanged, this, &Form1::refreshUndoEntries);
    connect(undoStack, &QUndoStack::redoTextChanged, this, &Form1::refreshUndoEntries);
    refreshUndoEntries();
}

void Form1::refreshUndoEntries()
{
    if (!undoStack)
        return;
    menuItemUndo->setText(
        entryText(TextId::UndoEntry, TextId::UndoEntryStep, undoStack->undoText(), m_germanTexts));
    menuItemRedo->setText(
        entryText(TextId::RedoEntry, TextId::RedoEntryStep, undoStack->redoText(), m_germanTexts));
    menuItemUndo->setEnabled(undoStack->canUndo());
    menuItemRedo->setEnabled(undoStack->canRedo());
}

StepSide Form1::stepSide() const
{
    return {document->keyCount(), {selectedRow(), selectedCommand, selectedSlot}};
}

void Form1::finishKeyLinesChange(const QString &name, QList<KeyLinesChange> changes,
                                 const StepSide &before)
{
    setModified(true);
    showCounts();
    RefreshForm1();
    // A step that changed no line still marks the table modified, as the
    // change it stands for did; it just keeps nothing.
    changes.removeIf([](const KeyLinesChange &change) { return change.before == change.after; });
    undoStack->push(new KeyLinesStep(document, name, std::move(changes), before, stepSide(),
                                     [this](const StepSide &side) { showStepSide(side); }));
    document->finishChange();
}

void Form1::changeKeyLines(const QString &stepName, const QList<KeyLinesChange> &changes)
{
    if (changes.isEmpty())
        return;
    const StepSide before = stepSide();
    // The step keeps the lines the table really held, whatever the caller
    // believed them to be.
    QList<KeyLinesChange> made;
    made.reserve(changes.size());
    for (const KeyLinesChange &change : changes) {
        KeyLinesChange &step = made.emplaceBack();
        step.command = change.command;
        step.before = document->keys(change.command);
        document->setKeys(change.command, change.after);
        step.after = document->keys(change.command);
    }
    finishKeyLinesChange(stepName, std::move(made), before);
}

void Form1::showStepSide(const StepSide &side)
{
    showCounts();
    restoreSelection(side.selection);
}

void Form1::restoreSelection(const SlotSelection &selection)
{
    if (selection.row >= 0 && selection.row < listBox1->count()) {
        if (selectedRow() == selection.row)
            listBox1_SelectedIndexChanged();
        else
            listBox1->setCurrentRow(selection.row);
        listBox1->scrollToItem(listBox1->item(selection.row));
        if (selection.slot >= 0 && selection.slot < 6)
            makeCurrentSlot(selection.row, selection.slot);
    } else {
        // No row was selected, as after reading a file: the slot area goes
        // back to how the reading left it.
        {
            const QSignalBlocker blocker(listBox1);
            listBox1->selectionModel()->clear();
        }
        emptySlots();
        button1->hide();
        button2->hide();
        statCmdName->clear();
    }
    selectedCommand = selection.command;
    selectedSlot = selection.slot;
}
