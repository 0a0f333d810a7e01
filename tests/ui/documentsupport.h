#pragma once

#include "model/commanddocument.h"
#include "modeltable.h"

// A document holding the commands added so far, for the windows that are
// handed one: the table is read anew whenever commands were added since.
class TestDocument
{
public:
    int add(const std::optional<QString> &name, const QStringList &keys = {},
            const QString &context = QStringLiteral("Ctxt=0"))
    {
        return m_commands.add(name, keys, context);
    }

    CommandDocument *get()
    {
        if (m_document.commandCount() != m_commands.count())
            m_document.setTable(m_commands.table());
        return &m_document;
    }
    CommandDocument *operator->() { return get(); }

    QStringList slotLines(int command) { return TestTable::slotLines(get()->table(), command); }

private:
    TestTable m_commands;
    CommandDocument m_document;
};
