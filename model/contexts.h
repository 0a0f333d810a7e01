#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <unordered_map>

class CommandTable;

// The contexts of a command, from its Ctxt line: the game only lets two
// commands clash when they are active in a common context (Game, Pause, ...).
namespace Contexts {

// The context indexes of a Ctxt line ("Ctxt=1", "Ctxt=1,2", "Ctxt=1 3"),
// separated by commas and/or blanks, in the order written. nullopt stands for
// "every context": a missing, empty or unreadable line, so that nothing is
// hidden by a guess.
using Set = std::optional<QList<int>>;
Set parse(const std::optional<QString> &ctxtLine);

// True when the two commands meet in at least one context; a command with
// every context meets every other.
bool share(const Set &a, const Set &b);

// The contexts of a command of the table (its Ctxt line); every context for
// a command the table does not hold.
Set ofCommand(const CommandTable &table, int command);

// The names of the contexts: each ContextN= line of the file's [Contexts]
// section names context N, whatever ContextsNb says (a mod adds its own lines
// without raising it); an index the file does not name takes the game's own
// name ("Game"), and one past those is "Context N".
class Names
{
public:
    // The game's own names only.
    Names() = default;
    // The names the table's file gives, before its first command.
    static Names of(const CommandTable &table);

    QString name(int index) const;
    // The names joined by ", " ("Game, Pause"); "All" for every context.
    QString names(const Set &set) const;

private:
    QHash<int, QString> m_named;
};

// The contexts of the table's commands, each Ctxt line parsed once and only
// when asked for. Only the reader changes Ctxt lines, so one cache serves for
// as long as the table stays loaded: a window that asks on every key press
// (the Key Selector) keeps one, and parses nothing twice.
class Cache
{
public:
    explicit Cache(const CommandTable &table)
        : m_table(table)
    {}
    const Set &of(int command);
    // The names of the table's contexts, read once, when first asked for.
    const Names &names();

private:
    const CommandTable &m_table;
    // Only the commands asked about, which in a file of millions of commands
    // may be a handful. A node map: the references handed out stay valid as
    // it grows.
    std::unordered_map<int, Set> m_sets;
    std::optional<Names> m_names;
};

// The game's own name of one context index ("Game"); an index past them is
// "Context N". Names() gives the same.
QString name(int index);

// The game's own names joined by ", " ("Game, Pause"); "All" for every context.
QString names(const Set &set);

} // namespace Contexts
