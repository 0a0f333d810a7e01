#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One line of the command table that a command may not have: nullopt stands
// for "this command has no such line", which is not the same as an empty line.
using LineList = QList<std::optional<QString>>;

// The key state being shown or edited, the counters of the command table, the
// selected command and slot, and the options of the run. Every window reads and
// writes these fields directly.
class KeyStates
{
public:
    KeyStates() = delete;

    // The key state: one decoded key entry, a shared scratch record.
    static inline bool CtrlState = false;
    static inline bool ShiftState = false;
    static inline quint16 KeyState = 0;
    static inline bool RepeatState = false;
    static inline bool CrewState = false;
    static inline bool ModifiedState = false;
    static inline bool nState = false;
    static inline bool mState = false;

    static inline int Index = -1;
    static inline int KeyCount = 0;
    static inline int IndexCount = 0;
    static inline int RadioState = 0;
    static inline int HelpPage = 0;
    static inline int SearchPos = -1;
    static inline int Nationality = 0;
    static inline bool CheckKeyCode = false;
    static inline bool Background = true;
    static inline QString BackPath;
    static inline const QString BackFile = QStringLiteral("/Tolvane.bmp");
    static inline const QString Version =
        QLatin1String(TOLVANE_VERSION); // project() in CMakeLists.txt
    static inline bool Tips = false;

    // Command table: the Str line of each command, and its display name.
    static inline LineList strItm;
    static inline QStringList LBlist;

    // Puts every field back to its value at program start.
    static void reset();
};
