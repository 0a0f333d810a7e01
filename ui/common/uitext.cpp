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
