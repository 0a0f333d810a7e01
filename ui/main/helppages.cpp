#include "ui/main/helppages.h"

namespace HelpPages {

namespace {

struct PageText
{
    const char16_t *title;
    std::array<const char16_t *, 4> paragraphs;
};

// The texts are English in every interface language. A blank at the end of a
// paragraph is part of it.
const std::array<PageText, 22> &pageTable()
{
    static const std::array<PageText, 22> table = {{
        // 0
        {u"Help on Help",
         {
             u"The Help system for this utility consists of several pages that contain information "
             u"on various aspects of the program. These pages will display on this page and will "
             u"remain until the 'Done' button is clicked to dismiss the help system.",
             u"Once in the help system, simply use the 'Previous' and 'Next' buttons to move between "
             u"the pages.",
         }},
        // 1
        {u"Requirements",
         {
             u"This program needs the Qt 6 libraries (Qt Core, Qt Gui and Qt Widgets, version 6.4 or "
             u"later) to run. On Linux they are installed from the distribution's packages, usually "
             u"together with the program; elsewhere they come with the program or must be installed "
             u"before it is started.",
             u"The Qt libraries are free software. They are available free of charge from the Qt "
             u"Project's web site, qt.io.",
             u"This program allows the user to edit both the command_en.cfg and the command_de.cfg "
             u"files, which seem to be the same.",
         }},
        // 2
        {u"Selecting a Command",
         {
             u"The list box on the left side of the application window contains the names of every "
             u"command type loaded from the command_XX.cfg file specified by the path you've "
             u"selected. ",
             u"When the program first starts or a new file is loaded, none of these commands are "
             u"selected. Selecting a command will show the edit controls above the Command list box, "
             u"and on the right side of the form. Use the scroll bar in the box or the Edit menu: "
             u"Find... option to find the command you wish to edit, and click the name of the "
             u"command to select it.",
         }},
        // 3
        {u"Searching for a Command",
         {
             u"Clicking the Edit menu item reveals a Find option. Click this option to show the find "
             u"controls. Here the user can enter a word, phrase or fragment of text to search for. ",
             u"To start the search, once you've entered a phrase, click the 'Next' button. The "
             u"search starts at the top of the command list, and moves to the next instance each "
             u"time you click 'Next.' Once the end is reached, the Search will be continued from the "
             u"top again if you click the 'Next' button. Click the 'Done' button to hide the "
             u"controls again.",
         }},
        // 4
        {u"Editing a Keymap",
         {
             u"Once you have selected a command, a list of the keymaps associated with that command "
             u"is displayed on the right side of the window. ",
             u"The program automatically selects the first empty slot of 6 possible keymaps that you "
             u"may edit or create. Click on a map to edit, or accept the map that the program "
             u"selects. Once a command is selected, the 'Edit Current Key Map' button appears above "
             u"the Command list box. Click the 'Edit Current Key Map' button to go to the Key "
             u"Selector window.",
         }},
        // 5
        {u"Clearing a Keymap",
         {
             u"If you wish to clear a keymap from the selected command, you can select its radio "
             u"button control and clear it by clicking the 'Clear Current Key Map' button. This "
             u"button appears on the left after you select a keymap slot that is not empty. The "
             u"program will prompt you to be sure you really want to clear the keymap, and will move "
             u"any keymaps below the cleared keymap up. Once you clear a keymap, it cannot be "
             u"recovered.",
         }},
        // 6
        {u"Multiple Keymaps",
         {
             u"Silent Hunter III allows the user to assign multiple keymaps to one command, or one "
             u"command to multiple keymaps. ",
             u"Assigning more than one key map to one command causes the command to be activated by "
             u"several different keys or key combinations. This program will allow the user to map "
             u"up to six keys per command. ",
             u"Assigning one key to several commands will allow the user to create macro-like "
             u"effects in the game; that is, one keystroke will activate all the commands that are "
             u"mapped to it. (cont)",
         }},
        // 7
        {u"Multiple Keymaps (continued)",
         {
             u"There is no limit placed, by this program, on the number of commands that the user "
             u"can assign to one key, but some commands may not be compatible with others, and there "
             u"is no guarantee that the game will work properly with any number of (or combination "
             u"of) commands assigned to one key. Some of the commands simply may not be compatible "
             u"with keystroke activation at all. The user should test this fuctionality on a case by "
             u"case basis.",
         }},
        // 8
        {u"The Key Selector",
         {
             u"Once the user clicks on the 'Edit Current Key Map' button, the Key Selector will "
             u"appear. This window is made to look like a standard U.S. keyboard, with a few notable "
             u"keys missing. The Alt key does not seem to function with SHIII, so it has been "
             u"omitted. The arrow keys are heavily mapped in the game, and have been omitted to "
             u"avoid other problems. They may be included in a later version if there is enough "
             u"interest in remapping these keys. The PrintScreen key has also been omitted to avoid "
             u"possible system conflicts Again, this key may be included in a later version if there "
             u"is enough interest. (cont)",
         }},
        // 9
        {u"The Key Selector (continued 1)",
         {
             u"These keys (excluding the arrow keys) can be mapped using direct keyboard input, if "
             u"desired. There are also 4 checkboxes at the bottom of the window that toggle the "
             u"control and shift keys, along with the 'repeat' and 'performed by crew' features of "
             u"the game. There are also 'with mouse capture' and 'without mouse capture' features, "
             u"but they are not configurable in this version of the program. Keymaps that contain "
             u"these features will continue to contain them, but new maps will not have them. "
             u"Setting a new keymap is as simple as clicking the keys or checkboxes you want. The "
             u"key combination you've selected appears (cont)",
         }},
        // 10
        {u"The Key Selector (continued 2)",
         {
             u"in the blue window above the keys along with up to 3 commands that have the same key "
             u"combination mapped to them. Please note that only 3 commands will be shown at the top "
             u"of the window. There may be other commands that have the same key combination. At the "
             u"bottom of the window there is a 'Cancel' button, an 'Accept Key Map' button, and if "
             u"there are any redundant keys, a 'Clear Redundancies' key. (cont)",
         }},
        // 11: no page; paging steps over it.
        {nullptr, {}},
        // 12
        {u"The Key Selector: Cancel or Accept",
         {
             u"If you decide to return to the main window without making any changes, click the "
             u"'Cancel' button.",
             u"If you want to assign the current key combination to the slot you selected in the "
             u"main window, click the 'Accept Key Map' button. If there are any key map "
             u"redundancies, they will remain as they are. Use this feature build up macro-like "
             u"commands.",
         }},
        // 13
        {u"The Key Selector: Clear Redundancies",
         {
             u"If the key combination you have selected is shared by other commands and you want to "
             u"clear ALL the redundancies, click the 'Clear Redundancies' button. The Key Selector "
             u"window displays up to 3 shared key combinations (the first 3 encountered), but there "
             u"may be more redundancies that are not shown. The program assumes that the user knows "
             u"about key combinations that are mapped to a large number of commands, so use this "
             u"feature with care.",
         }},
        // 14
        {u"The Key Selector: Direct Input",
         {
             u"In the area where the arrow keys would normally be, there is a large button. Click "
             u"this button to enter 'direct keyboard input' mode. ",
             u"Whenever this button has the focus (is surrounded by a white box), you can enter text "
             u"directly from the keyboard. This does not keep the user from entering keys by "
             u"clicking the buttons. This may be useful to users of international keyboards. ",
             u"The key selection occurs on the 'key up' event, for technical resons, so the window "
             u"will update when the key(s) is/are released. (cont.)",
         }},
        // 15
        {u"The Key Selector: Direct Input (continued)",
         {
             u"In order to increase the functionality of the direct input feature, if a key is "
             u"pressed that the program does not recognize, that key will be labeled <UNKNOWN> and "
             u"passed on to the list. The keycode (meaning the literal number that your keyboard "
             u"generated) for this key will go into the list as it is , and should work ingame "
             u"whenever that key is pressed.",
         }},
        // 16
        {u"About Saving the command_XX.cfg File",
         {
             u"Whenever you choose to save the modified keymap list, the program will make your "
             u"previous file into a backup called command_XX.bak. ",
             u"This version only maintains one backup file, and doesn't have a 'Save as' feature. "
             u"This feature will be included in a future version, if there is any interest in such a "
             u"feature. It is strongly recommended that the user make a back up of the original file "
             u"(not a .bak file in the same directory as the original .cfg file) for future "
             u"reference.",
         }},
        // 17
        {u"International Keyboards",
         {
             u"This program is designed to work with U.S. keyboards, but support for UK and German "
             u"keyboards have been added. Both have been tested by users of these keyboards. When "
             u"using the German keyboard support, most of the text in the application will revert to "
             u"German, and the keyboard layout will change. For both the UK and German keyboards, "
             u"there is an extra key, which appears above the numberpad. The German '<' key appears "
             u"above the 'Enter' key. Whenever entering keys from the keyboard, any unrecognized key "
             u"will be added, and designated as unknown. The application will map these to the "
             u"command, and they should work.",
         }},
        // 18
        {u"Miscellaneous Features",
         {
             u"Check KeyCode: When enabled, direct Keyboard input will cause a message box to appear "
             u"in the KeySelector with the decimal keycode of that key.",
             u"Custom background: The user can create a custom background for the application. The "
             u"image must be in .bmp format. The image will be tiled across the background, unless "
             u"it is 704x583 pixels or larger. If the file is larger, the upper left corner will be "
             u"visible, and any excess will bleed off the right and bottom of the form. The file can "
             u"be selected from the File menu: Select background file option. (cont.)",
         }},
        // 19
        {u"Miscellaneous Features (continued)",
         {
             u"Create a printable keymap list: Select this item to create a standard text file "
             u"called 'CommandList.txt' in the application's directory. This file contains a list of "
             u"every command along with its keymaps.",
             u"Custom colors: Allows the user to modify the text and background colors on the main "
             u"form.",
             u"Tooltips: This defaults to off. The user can enable this, after the application "
             u"loads, for tooltips.",
             u"Select background file: Pick a custom .bmp file for the main form background.",
         }},
        // 20
        {u"Liability Disclaimer",
         {
             u"This program is offered as it is, without any formal claim of reliability or fitness "
             u"for any purpose. Whoever uses it takes full responsibility for any damage or "
             u"consequence of its use, to the game, to its files or otherwise. Making backups of "
             u"your files before you change them is your own responsibility.",
         }},
        // 21
        {u"Redistribution",
         {
             u"You may pass this program on to others, free of charge, as long as it is passed on "
             u"unchanged and together with its README file, which tells where the program comes from "
             u"and where to report problems.",
         }},
    }};
    return table;
}

} // namespace

std::optional<Page> page(int number)
{
    if (number < FirstPage || number > LastPage)
        return std::nullopt;
    const PageText &entry = pageTable()[static_cast<size_t>(number)];
    if (!entry.title)
        return std::nullopt;
    QString text;
    for (const char16_t *paragraph : entry.paragraphs) {
        if (!paragraph)
            break;
        if (!text.isEmpty())
            text += QLatin1String("\n\n");
        text += QString::fromUtf16(paragraph);
    }
    return Page{QString::fromUtf16(entry.title), text};
}

int next(int number)
{
    ++number;
    if (number == MissingPage)
        ++number;
    if (number > LastPage)
        number = FirstPage;
    return number;
}

int previous(int number)
{
    --number;
    if (number == MissingPage)
        --number;
    if (number < FirstPage)
        number = LastPage;
    return number;
}

const std::array<MenuEntry, 16> &menuEntries()
{
    static const std::array<MenuEntry, 16> entries = {{
        {"menuItem10", "&Help on help", 0},
        {"menuItem11", "&Requirements", 1},
        {"menuItem12", "&Selecting a Command", 2},
        {"menuItem27", "Sear&ching for a Command", 3},
        {"menuItem13", "&Editing a Keymap", 4},
        {"menuItem14", "C&learing a Keymap", 5},
        {"menuItem15", "&Multiple Keymaps", 6},
        {"menuItem16", "The &Key Selector", 8},
        {"menuItem17", "The Key Selector: Cancel or &Accept", 12},
        {"menuItem18", "The Key Selector: Clear Red&undancies", 13},
        {"menuItem28", "The Key Selector: Direct &Input", 14},
        {"menuItem19", "About Sa&ving the command_XX.cfg File", 16},
        {"menuItem20", "I&nternational Keyboards", 17},
        {"menuItem34", "Miscellaneous &Features", 18},
        {"menuItem21", "Liability &Disclaimer", 20},
        {"menuItem22", "Redis&tribution", 21},
    }};
    return entries;
}

} // namespace HelpPages
