#pragma once

#include "model/commandtable.h"
#include "model/contexts.h"
#include "model/fileresult.h"
#include "model/keycodec.h"

#include <QObject>
#include <QStringList>

// The command file being edited: its lines and the command table over them,
// where it lives, and whether the table holds changes not saved yet. The
// windows and the command-line jobs are handed it; every change of the table
// is announced once by tableChanged().
class CommandDocument : public QObject
{
    Q_OBJECT
public:
    explicit CommandDocument(QObject *parent = nullptr);

    const CommandTable &table() const { return m_table; }
    int commandCount() const { return int(m_table.count()); }
    bool holds(int command) const { return m_table.holds(command); }

    // The number of key entries: counted by the reading, then following each
    // change by one, and put back as it stood by undo.
    int keyCount() const { return m_table.keyCount(); }
    void setKeyCount(int count) { m_table.setKeyCount(count); }

    // The display names of the commands, as the command list shows them.
    const QStringList &displayNames() const { return m_displayNames; }
    QString displayName(int command) const { return m_displayNames.value(command); }

    // The command file's path; empty before any was chosen.
    const QString &path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }

    // Reads the file at path() in place of the table. On failure the table
    // is empty and isLoaded() false. Either way the table is unmodified.
    FileResult read();
    // True when the table is a file's content: the last reading succeeded.
    bool isLoaded() const { return m_loaded; }
    // Empties the table, as before reading another file.
    void clear();
    // Takes a table read elsewhere, as a reading would.
    void setTable(CommandTable table, bool loaded = true);

    // Saves the table to path() (backup first). On success the table is
    // unmodified.
    FileResult save();

    // The key lines of a command: its slots, then those past the sixth.
    const QStringList &keys(int command) const { return m_table.keys(command); }
    // Replaces them (the key count follows). Announces nothing: the change
    // that it belongs to ends with finishChange().
    void setKeys(int command, const QStringList &keys) { m_table.setKeys(command, keys); }
    bool removeKey(int command, int position) { return m_table.removeKey(command, position); }
    // Removes the key lines holding the combination from every command but
    // command (with sameContext, only from those sharing a context with it)
    // and says what it changed. Announces nothing either.
    QList<KeyLinesChange> clearCombination(const KeyEntry &combination, int command,
                                           bool sameContext, Contexts::Cache *contexts = nullptr);
    // Ends a change of the table: tableChanged() tells whoever shows it.
    void finishChange() { emit tableChanged(); }

    bool isModified() const { return m_modified; }
    void setModified(bool modified);

signals:
    // The table was read, emptied or its key lines changed.
    void tableChanged();
    void modifiedChanged(bool modified);

private:
    CommandTable m_table;
    QStringList m_displayNames;
    QString m_path;
    bool m_loaded = false;
    bool m_modified = false;
};
