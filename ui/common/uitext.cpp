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

    // Further Key Maps
    {TextId::FurtherKeysTitle, u"Further Key Maps", u"Weitere Tastenbelegungen"},
    {TextId::FurtherKeysHeading, u"Key maps of \"%1\" after Map 6:",
     u"Tastenbelegungen von „%1“ nach Belegung 6:"},
    {TextId::FurtherKeysMapColumn, u"Map", u"Belegung"},
    {TextId::FurtherKeysKeyColumn, u"Key", u"Taste"},
    {TextId::FurtherKeysPosition, u"Map %1", u"Belegung %1"},
    {TextId::FurtherKeysEdit, u"&Edit...", u"&Ändern..."},
    {TextId::FurtherKeysEditTip,
     u"Change this key map on the Key Selector (Enter or double-click).",
     u"Diese Belegung in der Tastenauswahl ändern (Eingabetaste oder Doppelklick)."},
    {TextId::FurtherKeysClear, u"&Clear", u"&Löschen"},
    {TextId::FurtherKeysClearTip, u"Remove this key map from the command (Delete).",
     u"Diese Belegung aus dem Befehl entfernen (Entf)."},
    {TextId::FurtherKeysClose, u"Close", u"Schließen"},
    {TextId::FurtherKeysClearQuestion, u"Do you want to clear %1 of \"%2\"?",
     u"Soll %1 von „%2“ gelöscht werden?"},
    {TextId::FurtherKeysClearTitle, u"Clear Key Map", u"Belegung löschen"},

    // Shared Key Maps window
    {TextId::SharedKeysTitle, u"Shared Key Maps", u"Mehrfach belegte Tasten"},
    {TextId::SharedSameContext, u"&Same context only", u"Nur &gleicher Kontext"},
    {TextId::SharedSameContextTip,
     u"Show only the commands that share a context, the ones that really clash in the game.",
     u"Nur die Befehle zeigen, die einen Kontext teilen, also im Spiel wirklich aneinandergeraten."},
    {TextId::SharedFilterLabel, u"&Filter:", u"&Filter:"},
    {TextId::SharedFilterHint, u"Command name or key", u"Befehlsname oder Taste"},
    {TextId::SharedCombinationColumn, u"Key combination / Command", u"Tastenkombination / Befehl"},
    {TextId::SharedSlotColumn, u"Slot", u"Belegung"},
    {TextId::SharedContextsColumn, u"Contexts", u"Kontexte"},
    {TextId::SharedMeetsColumn, u"Shares a context", u"Gleicher Kontext"},
    {TextId::SharedYes, u"Yes", u"Ja"},
    {TextId::SharedNo, u"No", u"Nein"},
    {TextId::SharedAllContexts, u"All", u"Alle"},
    {TextId::SharedSlot, u"Map %1", u"Belegung %1"},
    {TextId::SharedKeyLine, u"Key line %1", u"Weitere Belegung %1"},
    {TextId::SharedSummary, u"%1 shared combinations, %2 of them in a common context",
     u"%1 mehrfach belegte Kombinationen, %2 davon in einem gemeinsamen Kontext"},
    {TextId::SharedSummaryFiltered, u"%1 of %2 shared combinations shown",
     u"%1 von %2 mehrfach belegten Kombinationen angezeigt"},
    {TextId::SharedGoTo, u"&Go to Command", u"Zum &Befehl"},
    {TextId::SharedGoToTip, u"Select this command in the main window (Enter or double-click).",
     u"Diesen Befehl im Hauptfenster auswählen (Eingabetaste oder Doppelklick)."},
    {TextId::SharedClear, u"C&lear Key Map", u"Belegung &löschen"},
    {TextId::SharedClearTip, u"Remove this key map from the command (Delete).",
     u"Diese Belegung aus dem Befehl entfernen (Entf)."},
    {TextId::SharedClose, u"&Close", u"&Schließen"},
    {TextId::SharedClearQuestion, u"Do you want to clear this Key Map (%1) of \"%2\"?",
     u"Soll diese Belegung (%1) von „%2“ gelöscht werden?"},
    {TextId::SharedClearTitle, u"Clear Shared Key Map", u"Mehrfachbelegung löschen"},

    // Find Key Map window
    {TextId::FindKeyTitle, u"Find Key Map", u"Befehl zu einer Taste suchen"},
    {TextId::FindKeyInput, u"Click here, then press the key",
     u"Hier klicken, dann die gesuchte Taste drücken"},
    {TextId::FindKeyInputTip,
     u"While this button is active, the key you press is the one searched for.",
     u"Solange diese Schaltfläche aktiv ist, wird die gedrückte Taste gesucht."},
    {TextId::FindKeyNone, u"(no key yet)", u"(noch keine Taste)"},
    {TextId::FindKeyControl, u"&Control", u"&Steuerung"},
    {TextId::FindKeyShift, u"S&hift", u"S&hift"},
    {TextId::FindKeyNext, u"Find &Next", u"&Weitersuchen"},
    {TextId::FindKeyDone, u"&Done", u"&Fertig"},
    {TextId::FindKeyComplete, u"Search Complete", u"Suche beendet"},
    {TextId::FindKeyCompleteTitle, u"Find", u"Suchen"},
}};

constexpr bool inIdOrder()
{
    for (std::size_t i = 0; i < Texts.size(); ++i)
        if (static_cast<std::size_t>(Texts[i].id) != i || !Texts[i].english || !Texts[i].german)
            return false;
    return true;
}
static_assert(inIdOrder(), "every TextId has its row, in order, with both languages");

} // namespace

bool germanInterface() { return Options::nationality == Nationality::German; }

QString uiText(TextId id, bool german)
{
    const Text &text = Texts.at(static_cast<std::size_t>(id));
    return QString::fromUtf16(german ? text.german : text.english);
}

QString uiText(TextId id) { return uiText(id, germanInterface()); }
