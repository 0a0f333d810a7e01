#pragma once

#include "model/commandtable.h"
#include "model/fileresult.h"

#include <QList>
#include <QStringList>

#include <optional>

// The commands of a command file as plain values: what pairing two files
// needs. Entry i of every list belongs to command i in file order.
struct CommandSet
{
    QList<std::optional<QString>> names; // the whole Name line, nullopt for none
    QList<QStringList> keyLines;         // slots, then the lines past the sixth
    QStringList displayNames;

    qsizetype size() const { return names.size(); }

    // The commands of a table.
    static CommandSet of(const CommandTable &table);

    // Reads the command file at path the way File, Open does. On failure set
    // is left empty.
    static FileResult read(const QString &path, CommandSet &set);
};
