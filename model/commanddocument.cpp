#include "model/commanddocument.h"

#include "model/commandfile.h"
#include "model/sharedkeys.h"

CommandDocument::CommandDocument(QObject *parent)
    : QObject(parent)
{}

FileResult CommandDocument::read()
{
    CommandTable table;
    const FileResult result = CommandFile::read(m_path, table);
    setTable(std::move(table), result.ok);
    return result;
}

void CommandDocument::clear() { setTable(CommandTable(), false); }

void CommandDocument::setTable(CommandTable table, bool loaded)
{
    m_table = std::move(table);
    m_displayNames = m_table.displayNames();
    m_loaded = loaded;
    setModified(false);
    emit tableChanged();
}

FileResult CommandDocument::save()
{
    const FileResult result = CommandFile::write(m_path, m_table);
    if (result)
        setModified(false);
    return result;
}

void CommandDocument::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

QList<KeyLinesChange> CommandDocument::clearCombination(const KeyEntry &combination, int command,
                                                        bool sameContext, Contexts::Cache *contexts)
{
    return SharedKeys::clear(m_table, combination, command, sameContext, contexts).changes;
}
