#include "ui/main/keylinesstep.h"

#include "model/commanddocument.h"

KeyLinesStep::KeyLinesStep(CommandDocument *document, const QString &name,
                           QList<KeyLinesChange> changes, const StepSide &before,
                           const StepSide &after, Show show)
    : QUndoCommand(name)
    , m_document(document)
    , m_changes(std::move(changes))
    , m_before(before)
    , m_after(after)
    , m_show(std::move(show))
{}

void KeyLinesStep::undo()
{
    apply(false);
    m_applied = false;
}

void KeyLinesStep::redo()
{
    if (m_applied)
        return;
    apply(true);
    m_applied = true;
}

void KeyLinesStep::apply(bool after)
{
    if (after) {
        for (const KeyLinesChange &change : std::as_const(m_changes))
            m_document->setKeys(change.command, change.after);
    } else {
        for (qsizetype i = m_changes.size() - 1; i >= 0; --i)
            m_document->setKeys(m_changes[i].command, m_changes[i].before);
    }
    // The count is a running counter, not the number of lines: it comes back
    // as it stood.
    const StepSide &side = after ? m_after : m_before;
    m_document->setKeyCount(side.keyCount);
    if (m_show)
        m_show(side);
    m_document->finishChange();
}
