#pragma once

#include "app/keystates.h"
#include "model/fileresult.h"

#include <QList>
#include <QStringList>

// The commands of a command file as plain values: what pairing two files
// needs, apart from the command table in the holders. Entry i of every list
// belongs to command i in file order.
struct CommandSet
{
    LineList names;              // the whole Name line, nullopt for none
    QList<QStringList> keyLines; // slots, then the lines past the sixth
    QStringList displayNames;

    qsizetype size() const { return names.size(); }

    // The command table now in the holders.
    static CommandSet fromTable();

    // Reads the command file at path the way File, Open does, without
    // touching the table in the holders, which stays exactly as it was
    // (counters and modified state included) whatever happens. On failure
    // set is left empty.
    static FileResult read(const QString &path, CommandSet &set);
};
