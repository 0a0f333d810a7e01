#pragma once

#include "model/commandtable.h"
#include "model/keycodec.h"
#include "model/nationality.h"
#include "settings/formcolors.h"
#include "ui/main/keylinesstep.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>

class CommandDocument;
class DocumentUndo;
struct CommandSet;
class FindKeyWindow;
class FormBackground;
class PictureButton;
class SharedKeysWindow;
class ToolTipSwitch;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QRadioButton;
class QStatusBar;

// The main window: the command list, the six keymap slots of the selected
// command, the file commands and the options. Every control and menu entry is
// a member under its own name (also its objectName), so that the feature files
// of this class and the tests reach them directly.
class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // Start-up, run once before the window is first shown: settings, language,
    // background, colours, then the command file. A start file (given on the
    // command line) takes the place of the command file of the settings.
    void Form1_Load(const QString &startFile = QString());

    // The settings file and the command-file question.
    void ValidateFiles();
    void ReadSettings();
    void WriteSettings();
    // True when the user chose a file, which is then the command file of the
    // settings and of the document.
    bool GetPathname();

    // Reads the command file at the document's path into the document and
    // fills the command list; saves the document back to it (false, after
    // the "File save:" box, when the save failed or was refused).
    void ReadCommandFile();
    bool WriteCommandFile();
    // Whether the table holds a command file's content: false from the start
    // until a reading succeeds, and again after one that failed. Only such a
    // table is saved or offered for saving; otherwise a save would replace
    // the file with an empty list.
    bool fileRead() const;

    // Command selection and the keymap slots.
    void listBox1_SelectedIndexChanged(); // the command list
    void RefreshForm1();
    void radKey0_CheckedChanged_1(); // slot selector Map 1
    void radKey1_CheckedChanged_1(); // slot selector Map 2
    void radKey2_CheckedChanged_1(); // slot selector Map 3
    void radKey3_CheckedChanged_1(); // slot selector Map 4
    void radKey4_CheckedChanged();   // slot selector Map 5
    void radKey5_CheckedChanged_1(); // slot selector Map 6
    void button1_Click();            // Edit Current Key Map
    void button2_Click();            // Clear Current Key Map

    // The row of listBox1 that is selected, -1 when none is.
    int selectedRow() const;

    // File commands (form1_file.cpp).
    void menuItem6_Click(); // Open...
    void menuItem9_Click(); // Save
    void menuItem7_Click(); // Exit
    void btnOK_Click();     // the Exit button

    // The two interface text sets.
    void SetEnglish();
    void SetGerman();
    // Applies one set to the controls and menu entries by objectName; returns
    // the names it could not find (none, unless the table and the window part).
    QStringList applyTexts(bool german);

    // The command file being edited, which this window owns; the other
    // windows and the Key Selector are handed it.
    CommandDocument *document = nullptr;

    // The key state: the decoded entry of the current slot, which the Key
    // Selector starts from and hands back accepted.
    KeyEntry keyState;
    // The command on display (-1 before any) and its current slot (0 to 5).
    int selectedCommand = -1;
    int selectedSlot = 0;
    // The help page on display.
    int helpPage = 0;
    // The row of the last match of Find (0 before any).
    int searchPosition = -1;

    // The colour scheme: the colour file and applying FormColors to the controls.
    void ReadColors();
    void WriteColors();
    void WriteDefaultColors();
    void SetColors();

    // The background step of the start-up, and the picture helpers it shares
    // with the background menu entries.
    void ApplyBackgroundAtStartup();
    // Loads the picture file at path and shows it. When it cannot be loaded
    // nothing changes: Missing when there is no file, for the caller's "not
    // found" message; Unusable when there is one that can't be shown, which
    // has been told to the user by its name and the reason.
    enum class BackgroundLoad { Shown, Missing, Unusable };
    BackgroundLoad loadBackgroundPicture(const QString &path);
    void removeBackgroundPicture();
    static QPixmap builtInBackground();
    static QPixmap buttonFace();

    // The features below, each in a form1_*.cpp of its own, are connected by
    // this, the last step of the constructor.
    void connectFeatures();

    // Find (form1_find.cpp).
    void menuItem26_Click();  // Find...
    void btnFindDone_Click(); // Find: Done
    void txtFind_Enter();     // a click into the find box
    void btnFindNext_Click(); // Find: Next

    // Help pages (form1_help.cpp).
    void refreshHelp();
    void openHelpPage(int page);
    void addHelpEntries();                    // the page list of Help > Help
    void openHelpEntry(const QAction *entry); // the page of a page-list entry
    void menuItem3_Click();                   // Help
    void menuItem10_Click();                  // Help on help
    void menuItem11_Click();                  // Requirements
    void menuItem12_Click();                  // Selecting a Command
    void menuItem27_Click();                  // Searching for a Command
    void menuItem13_Click();                  // Editing a Keymap
    void menuItem14_Click();                  // Clearing a Keymap
    void menuItem15_Click();                  // Multiple Keymaps
    void menuItem16_Click();                  // The Key Selector
    void menuItem17_Click();                  // The Key Selector: Cancel or Accept
    void menuItem18_Click();                  // The Key Selector: Clear Redundancies
    void menuItem28_Click();                  // The Key Selector: Direct Input
    void menuItem19_Click();                  // About Saving the command_XX.cfg File
    void menuItem20_Click();                  // International Keyboards
    void menuItem34_Click();                  // Miscellaneous Features
    void menuItem21_Click();                  // Liability Disclaimer
    void menuItem22_Click();                  // Redistribution
    void btnPrevious_Click();                 // Help: Previous
    void btnNext_Click();                     // Help: Next
    void btnDone_Click();                     // Help: Done

    // Keyboard nationality, Check KeyCode and ToolTips (form1_language.cpp, form1_options.cpp).
    void menuItem31_Click(); // US
    void menuItem32_Click(); // UK
    void menuItem35_Click(); // German
    void menuItem33_Click(); // Check KeyCode
    void menuItem54_Click(); // ToolTips
    // Shared Keys: Same Context Only, kept in Tolvane.ini (form1_options.cpp).
    void menuSameContext_Click(); // Shared Keys: Same Context Only

    // The Custom Colors submenu (form1_colors.cpp).
    void menuItem46_Click(); // Form Background
    void menuItem37_Click(); // Commands/Keymaps
    void menuItem38_Click(); // Command List/Find
    void menuItem39_Click(); // Keymap Title
    void menuItem41_Click(); // Keymap Text
    void menuItem40_Click(); // Edit Map Group
    void menuItem42_Click(); // Help Title
    void menuItem43_Click(); // Help Text
    void menuItem44_Click(); // Command List Background
    void menuItem45_Click(); // Command List Text
    void menuItem50_Click(); // Find Text Box Background
    void menuItem51_Click(); // Find Text Box Text
    void menuItem49_Click(); // Reset Default Colors

    // Background Image and Select Background File... (form1_background.cpp).
    void menuItem24_Click_1(); // Background Image
    void menuItem52_Click();   // Select Background File...

    // The printable command list (form1_list.cpp). FileName starts with "/"
    // and is appended to the program folder.
    void WriteCommandList(const QString &FileName);
    void menuItem55_Click(); // Create a printable keymap list

    // File > Export Keyboard Map... (form1_keyboardmap.cpp).
    void menuKeyboardMap_Click();

    // About... (form1_about.cpp).
    void menuItem4_Click(); // About...

    // Every change of the command table's key lines made outside the Key
    // Selector's own path (import, restore, the shared-keys overview) goes
    // through here as one step named stepName ("Import Key Maps", say):
    // applies each change's after lines, marks the table modified and
    // refreshes the counters and the slots (form1_undo.cpp).
    void changeKeyLines(const QString &stepName, const QList<KeyLinesChange> &changes);

    // Import Key Maps... and Compare... (form1_import.cpp): the keys of the
    // commands of another command file, taken over after a preview, or
    // compared with the table and restored command by command.
    void menuImportKeys_Click(); // File > Import Key Maps...
    void menuCompare_Click();    // File > Compare...
    void compareWithBackup();    // Compare: With Backup
    void compareWithFile();      // Compare: With Another File...

    // Undo and redo (form1_undo.cpp): Edit > Undo and Redo.
    // The KeyMaps count and the selection as they stand.
    StepSide stepSide() const;
    // Shows the table after a step was undone or redone: the counts, and the
    // selection of side.
    void showStepSide(const StepSide &side);
    // Ends a change already made to the table, whichever way it came: marks
    // the table modified, shows it, pushes the undo step and tells the
    // windows that follow the table. changes hold the touched commands' key
    // lines before and after, before the side it started from.
    void finishKeyLinesChange(const QString &name, QList<KeyLinesChange> changes,
                              const StepSide &before);
    // The texts of the two entries name the next step in the interface language.
    void refreshUndoEntries();

    // Shared Key Maps, Find Key Map and Show Keys in Use (form1_sharedkeys.cpp).
    void menuSharedKeys_Click();       // Edit > Shared Key Maps...
    void menuFindKey_Click();          // Edit > Find Key Map...
    void menuKeysInUse_Click(bool on); // Options > Show Keys in Use
    // Selects command in the command list and makes its key line at position
    // the current slot; a line past the sixth has no selector of its own, so
    // the command is shown with its free slot current.
    void showKeyLine(int command, int position);
    // Edit > Further Key Maps...: the selected command's key lines past the
    // sixth, the one at position current (furtherkeymaps.h).
    void menuFurtherKeys_Click();
    void openFurtherKeyMaps(int position);

    // Controls, top to bottom.
    FormBackground *background = nullptr; // the central widget, 701 x 584
    PictureButton *button1 = nullptr;
    PictureButton *button2 = nullptr;
    QLabel *label2 = nullptr;
    QLabel *label3 = nullptr;
    QLabel *lblFind = nullptr;
    QLineEdit *txtFind = nullptr;
    PictureButton *btnFindNext = nullptr;
    PictureButton *btnFindDone = nullptr;
    QLabel *label1 = nullptr;
    QListWidget *listBox1 = nullptr;
    QLabel *labCurrent = nullptr;
    QLabel *labKeyDisp0 = nullptr;
    QLabel *labKeyDisp1 = nullptr;
    QLabel *labKeyDisp2 = nullptr;
    QLabel *labKeyDisp3 = nullptr;
    QLabel *labKeyDisp4 = nullptr;
    QLabel *labKeyDisp5 = nullptr;
    QGroupBox *groupBox1 = nullptr;
    QRadioButton *radKey0 = nullptr;
    QRadioButton *radKey1 = nullptr;
    QRadioButton *radKey2 = nullptr;
    QRadioButton *radKey3 = nullptr;
    QRadioButton *radKey4 = nullptr;
    QRadioButton *radKey5 = nullptr;
    QLabel *lblHelp01 = nullptr;
    QLabel *lblHelp02 = nullptr;
    PictureButton *btnPrevious = nullptr;
    PictureButton *btnNext = nullptr;
    PictureButton *btnDone = nullptr;
    PictureButton *btnOK = nullptr;
    QStatusBar *statusBar1 = nullptr;
    QLabel *statCmdName = nullptr;
    QLabel *statModified = nullptr;
    QLabel *statPath = nullptr;
    ToolTipSwitch *toolTip1 = nullptr;

    // The folder the open-file dialog starts in. The command-file question sets
    // none of its own, so it opens wherever the dialog was last pointed (the
    // background selection points it at the program folder).
    QString openFileDialog1Folder;

    // The slot rows by slot number.
    std::array<QLabel *, 6> labKeyDisp{};
    std::array<QRadioButton *, 6> radKey{};

    // The main menu. Entries with a submenu are QMenus (their text is the
    // menu's title); the others, separators included, are QActions.
    QMenu *menuItem1 = nullptr; // &File
    QAction *menuItem6 = nullptr;
    QAction *menuItem9 = nullptr;
    QAction *menuItem53 = nullptr;
    QAction *menuItem52 = nullptr;
    QAction *menuItem56 = nullptr;
    QAction *menuItem55 = nullptr;
    QAction *menuItem57 = nullptr; // Print, never shown
    QAction *menuKeyboardMap = nullptr;
    QAction *menuImportSeparator = nullptr;
    QAction *menuImportKeys = nullptr;
    QAction *menuCompare = nullptr;
    QAction *menuItem8 = nullptr;
    QAction *menuItem7 = nullptr;
    QMenu *menuItem25 = nullptr; // &Edit
    QAction *menuItem26 = nullptr;
    QMenu *menuItem23 = nullptr; // &Options
    QAction *menuItem24 = nullptr;
    QMenu *menuItem36 = nullptr; // Custom colors
    QAction *menuItem46 = nullptr;
    QAction *menuItem37 = nullptr;
    QAction *menuItem38 = nullptr;
    QAction *menuItem39 = nullptr;
    QAction *menuItem41 = nullptr;
    QAction *menuItem40 = nullptr;
    QAction *menuItem42 = nullptr;
    QAction *menuItem43 = nullptr;
    QAction *menuItem44 = nullptr;
    QAction *menuItem45 = nullptr;
    QAction *menuItem50 = nullptr;
    QAction *menuItem51 = nullptr;
    QAction *menuItem48 = nullptr;
    QAction *menuItem49 = nullptr;
    QAction *menuItem54 = nullptr;
    QAction *menuItem29 = nullptr;
    QMenu *menuItem30 = nullptr; // Keyboard Nationality
    QAction *menuItem31 = nullptr;
    QAction *menuItem32 = nullptr;
    QAction *menuItem35 = nullptr;
    QAction *menuItem47 = nullptr;
    QAction *menuItem33 = nullptr;
    QAction *menuSameContextLine = nullptr; // separator
    QAction *menuSameContext = nullptr;     // Shared Keys: Same Context Only
    QMenu *menuItem2 = nullptr;             // &Help
    QMenu *menuItem3 = nullptr;             // &Help, the help pages
    QAction *menuItem10 = nullptr;
    QAction *menuItem11 = nullptr;
    QAction *menuItem12 = nullptr;
    QAction *menuItem27 = nullptr;
    QAction *menuItem13 = nullptr;
    QAction *menuItem14 = nullptr;
    QAction *menuItem15 = nullptr;
    QAction *menuItem16 = nullptr;
    QAction *menuItem17 = nullptr;
    QAction *menuItem18 = nullptr;
    QAction *menuItem28 = nullptr;
    QAction *menuItem19 = nullptr;
    QAction *menuItem20 = nullptr;
    QAction *menuItem34 = nullptr;
    QAction *menuItem21 = nullptr;
    QAction *menuItem22 = nullptr;
    QAction *menuItem5 = nullptr;
    QAction *menuItem4 = nullptr;

    // Edit > Undo and Redo. Every change of the command table is one step on
    // undoStack; the stack's clean state, set at each read and save, is the
    // document's modified state.
    DocumentUndo *undoStack = nullptr;
    QAction *menuItemUndoSeparator = nullptr;
    QAction *menuItemUndo = nullptr;
    QAction *menuItemRedo = nullptr;

    // Edit > Shared Key Maps... and Find Key Map..., Options > Show Keys in Use.
    QAction *menuKeysSeparator = nullptr;
    QAction *menuSharedKeys = nullptr;
    QAction *menuFindKey = nullptr;
    QAction *menuFurtherKeys = nullptr; // enabled while the command holds more than six
    QAction *menuKeysInUse = nullptr;
    // Created when first asked for; they live as long as the window.
    SharedKeysWindow *sharedKeysWindow = nullptr;
    FindKeyWindow *findKeyWindow = nullptr;

protected:
    // Closing by the frame while the table is modified offers to save first.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenu();
    void buildStatusBar();
    void connectHandlers();
    // Gives every control the colour of its role in the scheme.
    void applyColorScheme(const FormColors::Scheme &scheme);

    // Steps shared by the handlers of the slots.
    void selectSlot(int slot);
    void makeCurrentSlot(int row, int slot);
    void showCounts();
    void setModified(bool modified);
    QString emptySlotText() const;
    // Tells, in statCmdName's tooltip, of key lines past the sixth.
    void showFurtherKeyLines(int row);

    // The save prompt of Open and Exit; true when the operation may go on
    // (No, or Yes and saved), false on Cancel or a failed save.
    bool offerToSave(const QString &title);
    // Edits of a file that was read, not yet saved: the save prompt is due.
    bool unsavedEdits() const;

    void connectImport();
    // The comparison window for the table and there, until the user closes it.
    void showComparison(const CommandSet &there, const QString &otherName);
    void buildUndo();
    void restoreSelection(const SlotSelection &selection);

    void setNationality(Nationality nationality);
    void chooseColor(ColorRole role, const QColor &current);
    void connectFind();
    void connectHelp();
    void connectSharedKeys();
    void connectOptions();

    // True while Exit closes the window, so the frame-close question is skipped.
    bool m_exiting = false;
    // The language the undo entries name their steps in.
    bool m_germanTexts = false;
    // Whether searchPosition holds the row of the last match. Row 0 is
    // also the "from the top" mark, so the position alone cannot tell.
    bool m_searchAfterMatch = false;
};
