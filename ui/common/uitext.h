#pragma once

#include <QString>

// Every interface text that is composed in code, in both languages, keyed by
// an id: the German text stands beside the English one, so a text can't be
// added in one language only (the table's test checks both are filled).
//
// Message boxes of the original windows, help pages and tooltips stay English
// in both languages; the windows we added speak the interface language.
enum class TextId {
    EmptySlot,              // "<empty>" in a keymap slot
    CommandFileQuestion,    // title of the command-file question
    BackgroundFileQuestion, // title of the background-file question

    // Further Key Maps: the key lines of a command past its six slots
    FurtherKeysTitle,         // window title
    FurtherKeysHeading,       // above the list; %1 the command's name
    FurtherKeysMapColumn,     // column of the positions
    FurtherKeysKeyColumn,     // column of the key texts
    FurtherKeysPosition,      // a position, %1 its number from 1, as the slot captions count
    FurtherKeysEdit,          // button: edit on the Key Selector
    FurtherKeysEditTip,       // its tooltip
    FurtherKeysClear,         // button: clear the line
    FurtherKeysClearTip,      // its tooltip
    FurtherKeysClose,         // button: close
    FurtherKeysClearQuestion, // %1 the position, %2 the command's name
    FurtherKeysClearTitle,    // title of that question

    // Shared Key Maps window
    SharedKeysTitle,
    SharedSameContext,
    SharedSameContextTip,
    SharedFilterLabel,
    SharedFilterHint,
    SharedCombinationColumn,
    SharedSlotColumn,
    SharedContextsColumn,
    SharedMeetsColumn,
    SharedYes,
    SharedNo,
    SharedAllContexts,     // the contexts of a command without a Ctxt line
    SharedSlot,            // "%1": 1 to 6
    SharedKeyLine,         // "%1": 7 and on, a key line without a slot of its own
    SharedSummary,         // "%1" combinations, "%2" of them clashes
    SharedSummaryFiltered, // "%1" shown of "%2"
    SharedGoTo,
    SharedGoToTip,
    SharedClear,
    SharedClearTip,
    SharedClose,
    SharedClearQuestion, // "%1" the slot, "%2" the command
    SharedClearTitle,

    // Find Key Map window
    FindKeyTitle,
    FindKeyInput,
    FindKeyInputTip,
    FindKeyNone,
    FindKeyControl,
    FindKeyShift,
    FindKeyNext,
    FindKeyDone,
    FindKeyComplete,
    FindKeyCompleteTitle,

    // Import Key Maps, Compare and Compare Key Maps (ui/import, form1_import)
    ImportFileQuestion,  // title of Import's file question
    CompareFileQuestion, // title of Compare's file question
    AllFilesFilter,      // second filter of both file questions
    ImportTitle,         // the preview's title and its boxes'
    ImportNothing,       // %1 file, %2 count
    ImportSummaryOne,    // %1 count, %2 file
    ImportSummaryMany,   // %1 count, %2 file
    ImportKeysAfter,     // column of the keys an import gives
    ImportCheckAll,
    ImportCheckNone,
    ImportSharedNone,
    ImportSharedOne,    // %1 count
    ImportSharedMany,   // %1 count
    ImportNotFoundOne,  // %1 count
    ImportNotFoundMany, // %1 count
    ImportShow,
    ImportHide,
    ImportPartner, // label of the hand pairing's choice
    ImportPair,
    ImportPairTip,
    ImportKeptOne,  // %1 count
    ImportKeptMany, // %1 count
    ImportButton,
    KeyMapsCancel,
    KeyMapsCommand, // column
    KeyMapsKeysNow, // column
    KeyMapsNone,    // a cell of a command without keys
    KeyMapsNoKey,   // a key line holding no key
    CompareTitle,   // the choice's title
    CompareQuestion,
    CompareWithBackup,
    CompareWithBackupTip,
    CompareWithFile,
    CompareBackupTitle, // title of the boxes of With Backup
    CompareNoFile,
    CompareNoBackup,  // %1 the backup's path
    CompareTheBackup, // the other side's name
    CompareKeyMapsTitle,
    CompareKeysIn,      // column, %1 the other side
    CompareSame,        // %1 the other side
    CompareSummaryOne,  // %1 count, %2 the other side
    CompareSummaryMany, // %1 count, %2 the other side
    CompareRestoreOne,
    CompareRestoreOneTip,
    CompareRestoreChecked,
    CompareRestoreCheckedTip,
    CompareRestoreAll,
    CompareRestoreAllTip,
    CompareOnlyHere,  // %1 count
    CompareOnlyThere, // %1 the other side, %2 count
    CompareClose,
    Count // keep last
};

// True when the interface speaks German (the German keyboard is chosen).
bool germanInterface();

// The text of id in the interface language, or in the given one.
QString uiText(TextId id);
QString uiText(TextId id, bool german);
