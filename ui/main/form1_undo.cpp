#include "ui/main/form1.h"

void Form1::changeKeyLines(const QString &stepName, const QList<KeyLinesChange> &changes)
{
    Q_UNUSED(stepName);
    if (changes.isEmpty())
        return;
    for (const KeyLinesChange &change : changes)
        CommandKeys::setKeyLines(change.command, change.after);
    setModified(true);
    showCounts();
    RefreshForm1();
    emit tableChanged();
}
