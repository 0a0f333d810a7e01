#pragma once

#include "model/nationality.h"

#include <QString>

// The options of the program, the same for every window: the keyboard
// nationality, the background picture, tooltips and Check KeyCode, and the
// command file the settings name. They are application-wide; the command
// table is not (the windows are handed the document).
class Options
{
public:
    Options() = delete;

    // Keyboard nationality. The settings file may hold any other number,
    // which changes neither the menu nor the language.
    static inline Nationality nationality = Nationality::US;
    // Check KeyCode: show the raw code of a typed key (this run only).
    static inline bool checkKeyCode = false;
    // The background picture of the main window is on, and its path (empty
    // for the default picture).
    static inline bool background = true;
    static inline QString backgroundPath;
    // ToolTips (this run only).
    static inline bool tips = false;
    // The command file the settings name: the one last edited.
    static inline QString commandFile;

    // Puts every option back to its value at program start.
    static void reset();
};

// The name of the default background picture, appended to the program folder.
inline const QString DefaultBackgroundName = QStringLiteral("/Tolvane.bmp");
// The version stamp, the first line of the settings and colour files;
// project() in CMakeLists.txt sets it.
inline const QString Version = QStringLiteral(TOLVANE_VERSION);
