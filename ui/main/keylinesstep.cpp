#include "ui/main/keylinesstep.h"

#include "ui/main/form1.h"

KeyLinesStep::KeyLinesStep(Form1 *form, const QString &name, QList<KeyLinesChange> changes,
                           const StepSide &before, const StepSide &after)
    : QUndoCommand(name)
    , m_form(form)
    , m_changes(std::move(changes))
    , m_before(before)
    , m_after(after)
{}

void KeyLinesStep::undo()
{
    m_form->applyStepSide(m_changes, false, m_before);
    m_applied = false;
}

void KeyLinesStep::redo()
{
    if (m_applied)
        return;
    m_form->applyStepSide(m_changes, true, m_after);
    m_applied = true;
}
