#pragma once

#include "app/keystates.h"
#include "app/variables.h"

#include <QStringList>
#include <optional>

// Builds a command table in the holders the way the reader leaves it.
namespace TestTable {

// Appends a command with the Name line name (nullopt for none) and its key
// entries in slots 0 upwards; counts the commands and the key entries.
inline int add(const std::optional<QString> &name, const QStringList &keys = {})
{
    const int index = static_cast<int>(Variables::NameItem.size());
    Variables::CmdKey.append(QStringLiteral("[Cmd%1]").arg(index));
    Variables::NameItem.append(name);
    Variables::Ctxt.append(QStringLiteral("Ctxt=0"));
    Variables::MnID.append(std::nullopt);
    for (int slot = 0; slot < 6; ++slot) {
        if (slot < keys.size())
            Variables::KeyLine(slot).append(keys.at(slot));
        else
            Variables::KeyLine(slot).append(std::nullopt);
    }
    Variables::PageItem.append(std::nullopt);
    Variables::GoBack.append(std::nullopt);
    Variables::ExtraKeys.append(QStringList());
    KeyStates::strItm.append(std::nullopt);
    QString display = name && name->size() > 5 ? name->mid(5) : QString();
    KeyStates::LBlist.append(display.replace(u'_', u' '));
    KeyStates::IndexCount = index + 1;
    KeyStates::KeyCount += static_cast<int>(keys.size());
    return index;
}

// A key entry for slot 0 with the code in hex and the flag letters.
inline QString key(const char *hex, const char *flags = "")
{
    return QStringLiteral("Key0=0x%1,%2,\"x\"").arg(QLatin1String(hex), QLatin1String(flags));
}

// The six slots of command index, nullopt shown as "-".
inline QStringList slotLines(int index)
{
    QStringList result;
    for (int slot = 0; slot < 6; ++slot) {
        const std::optional<QString> &line = Variables::KeyLine(slot).at(index);
        result.append(line ? *line : QStringLiteral("-"));
    }
    return result;
}

} // namespace TestTable
