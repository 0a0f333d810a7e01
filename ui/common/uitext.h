#pragma once

#include <QList>
#include <QString>

// Every interface text that is composed in code, in both languages, keyed by
// an id: the German text stands beside the English one, so a text can't be
// added in one language only (the table's test checks both are filled).
//
// The message boxes, help pages and tooltips of the original windows stay
// English in both languages; what we added speaks the interface language.
enum class TextId {
    EmptySlot,              // "<empty>" in a keymap slot
    CommandFileQuestion,    // title of the command-file question
    BackgroundFileQuestion, // title of the background-file question

    // Main window: the undo entries and the steps they name. The steps are
    // known by their English names (StepName), which the German entries
    // translate.
    UndoEntry,      // the Undo entry with nothing to undo
    UndoEntryStep,  // ... naming the step (%1)
    RedoEntry,      // the Redo entry with nothing to redo
    RedoEntryStep,  // ... naming the step (%1)
    StepEditKeyMap, // the step names
    StepClearKeyMap,
    StepClearRedundancies,
    StepImportKeyMaps,
    StepRestoreKeyMaps,
    FurtherKeyMap,  // statCmdName's tooltip: one key line past the sixth
    FurtherKeyMaps, // ... %1 key lines past the sixth

    // Export Keyboard Map: the file question and the pages.
    KeyboardMapQuestion,  // title of the file question
    KeyboardMapPdfFilter, // its two formats
    KeyboardMapPngFilter,
    KeyboardMapPdfFailed,   // the PDF writer could not start
    KeyboardMapDocument,    // the PDF's own title, before the file name
    KeyboardMapPageTitle,   // a page's title, before the layer's name
    KeyboardMapFileCaption, // the legend's captions
    KeyboardMapLayerCaption,
    KeyboardMapDateCaption,
    KeyboardMapClashLegend, // what a red key means
    KeyboardMapMoreLegend,  // what "+N more" on a key means
    KeyboardMapMoreOnKey,   // "+%1 more" on a key
    KeyboardMapFootHeading, // above the names listed below the keyboard
    KeyboardMapFootMore,    // the foot's last line: %1 names without a place
    KeyboardMapLayerPlain,  // the layers' names
    KeyboardMapLayerCtrl,
    KeyboardMapLayerShift,
    KeyboardMapLayerCtrlShift,

    // Key Selector: the tooltip of a key in use.
    KeysInUseHeading, // above the holders
    KeysInUseSlot,    // a holder's slot, "Map %1"
    KeysInUseKeyLine, // a holder's key line past the sixth, "Key line %1"
    KeysInUseMore,    // the last line: %1 holders not listed

    Count // keep last
};

// True when the interface speaks German (the German keyboard is chosen).
bool germanInterface();

// The text of id in the interface language, or in the given one.
QString uiText(TextId id);
QString uiText(TextId id, bool german);

// The texts of the main window's controls and menu entries in one language,
// each with the objectName of the control or entry that shows it.
struct NamedText
{
    QString name;
    QString text;
};
QList<NamedText> mainWindowTexts(bool german);

// The same for the Key Selector's controls whose text follows the language;
// the key caps follow the keyboard through the key table instead.
QList<NamedText> keySelectorTexts(bool german);
