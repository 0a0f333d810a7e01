#pragma once

#include "model/commandtable.h"
#include "ui/common/uitext.h"

#include <QUndoCommand>

#include <functional>

class CommandDocument;

// The names of the undo steps, in English whatever the interface language:
// the German entries translate them by these names (form1_undo.cpp).
namespace StepName {
inline const QString EditKeyMap = uiText(TextId::StepEditKeyMap, false);
inline const QString ClearKeyMap = uiText(TextId::StepClearKeyMap, false);
inline const QString ClearRedundancies = uiText(TextId::StepClearRedundancies, false);
inline const QString ImportKeyMaps = uiText(TextId::StepImportKeyMaps, false);
inline const QString RestoreKeyMaps = uiText(TextId::StepRestoreKeyMaps, false);
} // namespace StepName

// Where the user stands in the main window: the selected row of the command
// list (-1 for none), and the command and slot on display.
struct SlotSelection
{
    int row = -1;
    int command = -1;
    int slot = 0;
    bool operator==(const SlotSelection &) const = default;
};

// One side of a step: the KeyMaps count and where the user stood.
struct StepSide
{
    int keyCount = 0;
    SlotSelection selection;
    bool operator==(const StepSide &) const = default;
};

// One change of the command table as a step of the undo history. It keeps
// only the key lines of the commands the change touched, before and after
// (the lines share their text with the table), and the count and the
// selection on either side: a step costs the same on a table of any size.
class KeyLinesStep : public QUndoCommand
{
public:
    // Shows the document after the step was applied, standing at a side.
    using Show = std::function<void(const StepSide &)>;

    // The change has already been made when the step is pushed, so the redo
    // that QUndoStack::push runs at once does nothing.
    KeyLinesStep(CommandDocument *document, const QString &name, QList<KeyLinesChange> changes,
                 const StepSide &before, const StepSide &after, Show show);

    void undo() override;
    void redo() override;

    const QList<KeyLinesChange> &changes() const { return m_changes; }
    const StepSide &before() const { return m_before; }
    const StepSide &after() const { return m_after; }

private:
    // Puts the key lines of the changes to their after (or before) lines and
    // the key count back as it stood at that side.
    void apply(bool after);

    CommandDocument *m_document;
    QList<KeyLinesChange> m_changes;
    StepSide m_before;
    StepSide m_after;
    Show m_show;
    bool m_applied = true;
};
