#pragma once

#include "model/commandkeys.h"
#include "ui/main/keylinesstep.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>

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
class QUndoStack;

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
    // True when the user chose a file, which is then Variables::filePath.
    bool GetPathname();

    // Reads the command file at Variables::filePath into the (empty) command
    // table and fills the command list; saves the table back to it (false,
    // after the "File save:" box, when the save failed).
    void ReadCommandFile();
    bool WriteCommandFile();

    // Command selection and the keymap slots.
    void listBox1_SelectedIndexChanged();
    void RefreshForm1();
    void radKey0_CheckedChanged_1();
    void radKey1_CheckedChanged_1();
    void radKey2_CheckedChanged_1();
    void radKey3_CheckedChanged_1();
    void radKey4_CheckedChanged();
    void radKey5_CheckedChanged_1();
    void button1_Click();
    void button2_Click();

    // The row of listBox1 that is selected, -1 when none is.
    int selectedRow() const;

    // File commands.
    void menuItem6_Click();
    void menuItem9_Click();
    void menuItem7_Click();
    void btnOK_Click();

    // The two interface text sets.
    void SetEnglish();
    void SetGerman();
    // Applies one set to the controls and menu entries by objectName; returns
    // the names it could not find (none, unless the table and the window part).
    QStringList applyTexts(bool german);

    // The colour scheme: the colour file and applying FormColors to the controls.
    void ReadColors();
    void WriteColors();
    void WriteDefaultColors();
    void SetColors();

    // The background step of the start-up, and the picture helpers it shares
    // with the background menu entries.
    void ApplyBackgroundAtStartup();
    // Loads the picture file at path and shows it; false (and nothing changes)
    // when it cannot be loaded.
    bool loadBackgroundPicture(const QString &path);
    void removeBackgroundPicture();
    static QPixmap builtInBackground();
    static QPixmap buttonFace();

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

protected:
    // Closing by the frame while the table is modified offers to save first.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenu();
    void buildStatusBar();
    void connectHandlers();
    // Applies 48 colour components in the order of the colour file.
    void applyColorComponents(const std::array<int, 48> &components);

    // Steps shared by the handlers of the slots.
    void selectSlot(int slot);
    void makeCurrentSlot(int row, int slot);
    void showCounts();
    void setModified(bool modified);
    QString emptySlotText() const;
    // Tells, in statCmdName's tooltip, of key lines past the sixth.
    void showFurtherKeyLines(int row);
    // Lets that tooltip show even while ToolTips is off; after toolTip1 exists.
    void watchFurtherKeyLinesTip();

    // The save prompt of Open and Exit; true when the operation may go on
    // (No, or Yes and saved), false on Cancel or a failed save.
    bool offerToSave(const QString &title);

    // True while Exit closes the window, so the frame-close question is skipped.
    bool m_exiting = false;

public:
    // Features: find, help pages, language menu, colour menu, background menu, printable list,
    // about box (ui/main/form1_*.cpp of their own). Connects the handlers below; the last step of
    // the constructor.
    void connectFeatures();

    // Find (form1_find.cpp).
    void menuItem26_Click();
    void btnFindDone_Click();
    void txtFind_Enter();
    void btnFindNext_Click();

    // Help pages (form1_help.cpp).
    void refreshHelp();
    void openHelpPage(int page);
    void addHelpEntries();                    // the page list of Help > Help
    void openHelpEntry(const QAction *entry); // the page of a page-list entry
    void menuItem3_Click();
    void menuItem10_Click();
    void menuItem11_Click();
    void menuItem12_Click();
    void menuItem27_Click();
    void menuItem13_Click();
    void menuItem14_Click();
    void menuItem15_Click();
    void menuItem16_Click();
    void menuItem17_Click();
    void menuItem18_Click();
    void menuItem28_Click();
    void menuItem19_Click();
    void menuItem20_Click();
    void menuItem34_Click();
    void menuItem21_Click();
    void menuItem22_Click();
    void btnPrevious_Click();
    void btnNext_Click();
    void btnDone_Click();

    // Keyboard nationality, Check KeyCode and ToolTips (form1_languagemenu.cpp).
    void menuItem31_Click();
    void menuItem32_Click();
    void menuItem35_Click();
    void menuItem33_Click();
    void menuItem54_Click();
    // Shared Keys: Same Context Only, kept in Tolvane.ini (form1_options.cpp).
    void menuSameContext_Click();

    // The Custom Colors submenu (form1_colormenu.cpp).
    void menuItem46_Click();
    void menuItem37_Click();
    void menuItem38_Click();
    void menuItem39_Click();
    void menuItem41_Click();
    void menuItem40_Click();
    void menuItem42_Click();
    void menuItem43_Click();
    void menuItem44_Click();
    void menuItem45_Click();
    void menuItem50_Click();
    void menuItem51_Click();
    void menuItem49_Click();

    // Background Image and Select Background File... (form1_backgroundmenu.cpp).
    void menuItem24_Click_1();
    void menuItem52_Click();

    // The printable command list (form1_list.cpp). FileName starts with "/"
    // and is appended to the program folder.
    void WriteCommandList(const QString &FileName);
    void menuItem55_Click();

    // About... (form1_about.cpp).
    void menuItem4_Click();

    // Every change of the command table's key lines made outside the Key
    // Selector's own path (import, restore, the shared-keys overview) goes
    // through here as one step named stepName ("Import Key Maps", say):
    // applies each change's after lines, marks the table modified and
    // refreshes the counters and the slots (form1_undo.cpp).
    void changeKeyLines(const QString &stepName, const QList<KeyLinesChange> &changes);

    // Import Key Maps... and Compare... (form1_import.cpp): the keys of the
    // commands of another command file, taken over after a preview, or
    // compared with the table and restored command by command.
    void menuImportKeys_Click();
    void menuCompare_Click();
    void compareWithBackup();
    void compareWithFile();

    // Undo and redo (form1_undo.cpp). Every change of the command table is one
    // step on undoStack; the stack's clean state, set at each read and save,
    // is the modified state.
    QUndoStack *undoStack = nullptr;
    QAction *menuItemUndoSeparator = nullptr;
    QAction *menuItemUndo = nullptr;
    QAction *menuItemRedo = nullptr;
    // The KeyMaps count and the selection as they stand.
    StepSide stepSide() const;
    // Pushes a change already made to the table: changes hold the touched
    // commands' key lines before and after, before the side it started from.
    void pushKeyLinesStep(const QString &name, QList<KeyLinesChange> changes,
                          const StepSide &before);
    // Puts the key lines of changes back to their after (or before) lines and
    // brings back the count and the selection of side; used by the steps.
    void applyStepSide(const QList<KeyLinesChange> &changes, bool after, const StepSide &side);
    // The texts of the two entries name the next step in the interface language.
    void refreshUndoEntries();
    // Shared Key Maps, Find Key Map and Show Keys in Use (form1_sharedkeys.cpp).
    QAction *menuKeysSeparator = nullptr;
    QAction *menuSharedKeys = nullptr;
    QAction *menuFindKey = nullptr;
    QAction *menuKeysInUse = nullptr;
    // Created when first asked for; they live as long as the window.
    SharedKeysWindow *sharedKeysWindow = nullptr;
    FindKeyWindow *findKeyWindow = nullptr;
    void menuSharedKeys_Click();
    void menuFindKey_Click();
    void menuKeysInUse_Click(bool on);
    // Selects command in the command list and makes its key line at position
    // the current slot; a line past the sixth has no selector of its own, so
    // the command is shown with its free slot current.
    void showKeyLine(int command, int position);

signals:
    // The command table was read or its key lines changed: windows that show
    // the table (the Shared Key Maps overview) read it again.
    void tableChanged();

public:
private:
    void connectImport();
    // The comparison window for the table and there, until the user closes it.
    void showComparison(const CommandSet &there, const QString &otherName);
    void buildUndo();
    void restoreSelection(const SlotSelection &selection);
    bool m_germanTexts = false;

    void setNationality(int nationality);
    void chooseColor(int colour, const QColor &current);
    void connectFind();
    void connectHelp();
    void connectSharedKeys();
    void connectOptions();

    // Whether KeyStates::SearchPos holds the row of the last match. Row 0 is
    // also the "from the top" mark, so the position alone cannot tell.
    bool m_searchAfterMatch = false;
};
