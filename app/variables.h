#pragma once

#include "app/keystates.h"
#include "model/textencoding.h"

// The path of the command file and the command table: one list per kind of
// line, entry i of every list belonging to command i in file order.
class Variables
{
public:
    Variables() = delete;

    static inline QString filePath;
    static inline QString junk;

    static inline QStringList CmdKey;
    static inline LineList NameItem;
    static inline LineList Ctxt;
    static inline LineList MnID;
    static inline LineList KeyLine0;
    static inline LineList KeyLine1;
    static inline LineList KeyLine2;
    static inline LineList KeyLine3;
    static inline LineList KeyLine4;
    static inline LineList KeyLine5;
    static inline LineList PageItem;
    static inline LineList GoBack;

    // Key lines past the sixth of a command, in file order. They are never
    // shown in a slot but are written back right after the sixth slot, so a
    // save does not lose what the game file held.
    static inline QList<QStringList> ExtraKeys;

    // The encoding the command file was read in; the file is written back in
    // it, so lines nobody edited keep their bytes.
    static inline TextEncoding::Encoding FileEncoding = TextEncoding::Encoding::Utf8;

    // Slot 0 to 5 as one of the six KeyLine lists.
    static LineList &KeyLine(int slot);

    // Empties every list of the command table (the two in KeyStates too) and
    // puts its counts back to 0.
    static void clearTable();

    // Puts every field back to its value at program start.
    static void reset();
};
