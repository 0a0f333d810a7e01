#include "ui/common/uitext.h"

#include "model/nationality.h"
#include "settings/options.h"

#include <array>

namespace {

struct Text
{
    TextId id;
    const char16_t *english;
    const char16_t *german;
};

// In the order of TextId, which the assertion below checks.
constexpr std::array<Text, static_cast<std::size_t>(TextId::Count)> Texts{{
    {TextId::EmptySlot, u"<empty>", u"<leer>"},
    {TextId::CommandFileQuestion, u"Select path to Command File",
     u"Pfad zur Command-Datei angeben"},
    {TextId::BackgroundFileQuestion, u"Select path to Background File",
     u"Pfad zum Hintergrundbild angeben"},

    // Main window: the undo entries and their steps.
    {TextId::UndoEntry, u"&Undo", u"&Rückgängig"},
    {TextId::UndoEntryStep, u"&Undo %1", u"&Rückgängig: %1"},
    {TextId::RedoEntry, u"&Redo", u"&Wiederherstellen"},
    {TextId::RedoEntryStep, u"&Redo %1", u"&Wiederherstellen: %1"},
    {TextId::StepEditKeyMap, u"Edit Key Map", u"Belegung ändern"},
    {TextId::StepClearKeyMap, u"Clear Key Map", u"Belegung löschen"},
    {TextId::StepClearRedundancies, u"Clear Redundancies", u"Mehrfachbelegungen löschen"},
    {TextId::StepImportKeyMaps, u"Import Key Maps", u"Tastenbelegungen importieren"},
    {TextId::StepRestoreKeyMaps, u"Restore Key Maps", u"Tastenbelegungen wiederherstellen"},
    {TextId::FurtherKeyMap, u"This command holds 1 more key map that the six slots cannot show.",
     u"Dieser Befehl hat 1 weitere Tastenbelegung, die die sechs Felder nicht zeigen können."},
    {TextId::FurtherKeyMaps, u"This command holds %1 more key maps that the six slots cannot show.",
     u"Dieser Befehl hat %1 weitere Tastenbelegungen, die die sechs Felder nicht zeigen "
     u"können."},

    // Export Keyboard Map.
    {TextId::KeyboardMapQuestion, u"Export Keyboard Map", u"Tastaturkarte exportieren"},
    {TextId::KeyboardMapPdfFilter, u"PDF, one page per layer (*.pdf)",
     u"PDF, eine Seite je Ebene (*.pdf)"},
    {TextId::KeyboardMapPngFilter, u"PNG pictures, one per layer (*.png)",
     u"PNG-Bilder, eines je Ebene (*.png)"},
    {TextId::KeyboardMapPdfFailed, u"The PDF could not be started.",
     u"Das PDF konnte nicht angelegt werden."},
    {TextId::KeyboardMapDocument, u"Keyboard map of ", u"Tastaturkarte von "},
    {TextId::KeyboardMapPageTitle, u"Keyboard map: ", u"Tastaturkarte: "},
    {TextId::KeyboardMapFileCaption, u"File: ", u"Datei: "},
    {TextId::KeyboardMapLayerCaption, u"Layer: ", u"Ebene: "},
    {TextId::KeyboardMapDateCaption, u"Date: ", u"Datum: "},
    {TextId::KeyboardMapClashLegend, u"commands that meet in a context (a clash)",
     u"Befehle, die sich in einem Kontext treffen (ein Konflikt)"},
    {TextId::KeyboardMapMoreLegend, u"+N more: listed below the keyboard",
     u"+N weitere: unter der Tastatur aufgeführt"},
    {TextId::KeyboardMapMoreOnKey, u"+%1 more", u"+%1 weitere"},
    {TextId::KeyboardMapFootHeading, u"Not shown on their keys", u"Nicht auf ihrer Taste gezeigt"},
    {TextId::KeyboardMapFootMore, u"and %1 more (see the printable list)",
     u"und %1 weitere (siehe Tastaturbelegungsliste)"},
    {TextId::KeyboardMapLayerPlain, u"Plain", u"Ohne Strg/Shift"},
    {TextId::KeyboardMapLayerCtrl, u"Ctrl", u"Strg"},
    {TextId::KeyboardMapLayerShift, u"Shift", u"Shift"},
    {TextId::KeyboardMapLayerCtrlShift, u"Ctrl+Shift", u"Strg+Shift"},

    // Key Selector: a key in use.
    {TextId::KeysInUseHeading, u"In use by:", u"Belegt von:"},
    {TextId::KeysInUseSlot, u"Map %1", u"Belegung %1"},
    {TextId::KeysInUseKeyLine, u"Key line %1", u"Weitere Belegung %1"},
    {TextId::KeysInUseMore, u"and %1 more", u"und %1 weitere"},
}};

constexpr bool inIdOrder()
{
    for (std::size_t i = 0; i < Texts.size(); ++i)
        if (static_cast<std::size_t>(Texts[i].id) != i || !Texts[i].english || !Texts[i].german)
            return false;
    return true;
}
static_assert(inIdOrder(), "every TextId has its row, in order, with both languages");

// The main window's texts, keyed by the objectName of the control or menu
// entry that shows them. Message boxes, help pages, tooltips and status texts
// stay English in both languages.
struct ControlText
{
    const char *name;
    const char16_t *english;
    const char16_t *german;
};

constexpr ControlText MainWindowTexts[] = {
    {"btnFindNext", u"Next", u"Weiter"},
    {"btnNext", u"Next", u"Weiter"},
    {"btnFindDone", u"Done", u"Fertig"},
    {"btnDone", u"Done", u"Fertig"},
    {"btnOK", u"Exit", u"Beenden"},
    {"button1", u"Edit Current Key Map", u"Tastenbelegung ändern"},
    {"button2", u"Clear Current Key Map", u"Tastenbelegung löschen"},
    {"btnPrevious", u"Previous", u"Zurück"},
    {"menuItem1", u"&File", u"&Datei"},
    {"menuItem25", u"&Edit", u"&Bearbeiten"},
    {"menuItem23", u"&Options", u"&Optionen"},
    {"menuItem2", u"&Help", u"&Hilfe"},
    {"menuItem6", u"&Open...", u"&Öffnen..."},
    {"menuItem9", u"&Save", u"&Speichern"},
    {"menuItem52", u"Select &Background File...", u"Hintergrundbild auswählen..."},
    {"menuItem7", u"E&xit", u"&Beenden"},
    {"menuItem26", u"&Find...", u"&Suchen..."},
    {"menuItem24", u"&Background Image", u"&Hintergrundbild"},
    {"menuItem36", u"Custom Colors", u"Farbeinstellungen"},
    {"menuItem30", u"Keyboard Nationality", u"Tastatur-Ländereinstellung"},
    {"menuItem33", u"Check KeyCode", u"Tastatur-Code prüfen"},
    {"menuItem3", u"Help", u"Hilfe"},
    {"menuItem4", u"About...", u"Über..."},
    {"label1", u"Command Name:", u"Befehlsliste:"},
    {"lblFind", u"Find:", u"Suchen nach:"},
    {"labCurrent", u"Current Keymaps", u"Aktuelle Tastenbelegung"},
    {"groupBox1", u"Edit Map", u"Belegung ändern"},
    {"radKey0", u"Map 1", u"Belegung 1"},
    {"radKey1", u"Map 2", u"Belegung 2"},
    {"radKey2", u"Map 3", u"Belegung 3"},
    {"radKey3", u"Map 4", u"Belegung 4"},
    {"radKey4", u"Map 5", u"Belegung 5"},
    {"radKey5", u"Map 6", u"Belegung 6"},
    {"menuItem46", u"Form Background", u"Hintergrund-Füllung"},
    {"menuItem37", u"Commands/Keymaps", u"Befehle/Tastenbelegungen"},
    {"menuItem38", u"Command List/Find", u"Befehlsliste/Suchen nach"},
    {"menuItem39", u"Keymap Title", u"Überschrift Tastenbelegung"},
    {"menuItem41", u"Keymap Text", u"Text Tastenbelegung"},
    {"menuItem40", u"Edit Map Group", u"Änderungsauswahl"},
    {"menuItem42", u"Help Title", u"Überschrift Hilfe"},
    {"menuItem43", u"Help Text", u"Text Hilfe"},
    {"menuItem44", u"Command List Background", u"Hintergrund Befehlsliste"},
    {"menuItem45", u"Command List Text", u"Text Befehlsliste"},
    {"menuItem50", u"Find Text Box Background", u"Hintergrund Such-Fenster"},
    {"menuItem51", u"Find Text Box Text", u"Text Such-Fenster"},
    {"menuItem49", u"Reset Default Colors", u"Standard-Farben wiederherstellen"},
    {"menuItem55", u"Create printable keymap list", u"Tastaturbelegungsliste erstellen"},

    // The entries we added. Each has a letter for the Alt key that no other
    // entry of its menu uses, in either language.
    {"menuKeyboardMap", u"Export &Keyboard Map...", u"Tastatur&karte exportieren..."},
    {"menuImportKeys", u"&Import Key Maps...", u"Tastenbelegungen &importieren..."},
    {"menuCompare", u"&Compare...", u"&Vergleichen..."},
    {"menuSharedKeys", u"&Shared Key Maps...", u"&Mehrfach belegte Tasten..."},
    {"menuFindKey", u"Find &Key Map...", u"Befehl zu einer &Taste suchen..."},
    {"menuSameContext", u"Shared Keys: Same &Context Only",
     u"Doppelte Belegung: nur gleicher &Kontext"},
    {"menuKeysInUse", u"Show &Keys in Use", u"Belegte &Tasten anzeigen"},
};

// The Key Selector's texts, keyed as above.
constexpr ControlText KeySelectorTexts[] = {
    {"checkBox1", u"Control", u"Steuerung"},
    {"button100", u"Cancel", u"Abbrechen"},
    {"button101", u"Accept Key Map", u"Tastenbelegung übernehmen"},
    {"button17", u"Clear Redundancies", u"Mehfachbelegung löschen"},
    {"btnTypeKey", u"Click here to type keys directly from the keyboard",
     u"Hier klicken und dann gewünschte Taste auf der Tastatur drücken"},
    {"label1", u"Current  Key  Combination", u"Aktuelle Tastenkombination"},
};

template<std::size_t N>
QList<NamedText> namedTexts(const ControlText (&table)[N], bool german)
{
    QList<NamedText> texts;
    texts.reserve(N);
    for (const ControlText &text : table)
        texts.append({QString::fromLatin1(text.name),
                      QString::fromUtf16(german ? text.german : text.english)});
    return texts;
}

} // namespace

bool germanInterface() { return Options::nationality == Nationality::German; }

QString uiText(TextId id, bool german)
{
    const Text &text = Texts.at(static_cast<std::size_t>(id));
    return QString::fromUtf16(german ? text.german : text.english);
}

QString uiText(TextId id) { return uiText(id, germanInterface()); }

QList<NamedText> mainWindowTexts(bool german) { return namedTexts(MainWindowTexts, german); }

QList<NamedText> keySelectorTexts(bool german) { return namedTexts(KeySelectorTexts, german); }
