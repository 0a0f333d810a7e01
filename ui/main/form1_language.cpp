#include "ui/main/form1.h"

#include "settings/options.h"
#include "ui/common/picturebutton.h"
#include "ui/common/tooltipswitch.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

namespace {

// The interface texts of the two languages, keyed by the objectName of the
// control or menu entry that shows them. Message boxes, help pages, tooltips
// and status texts stay English in both languages.
struct InterfaceText
{
    const char *name;
    const char16_t *english;
    const char16_t *german;
};

constexpr InterfaceText Texts[] = {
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
    {"menuSameContext", u"Shared Keys: Same Context Only",
     u"Doppelte Belegung: nur gleicher Kontext"},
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
    {"menuKeyboardMap", u"Export &Keyboard Map...", u"Tastatur&karte exportieren..."},
    {"menuImportKeys", u"Import Key Maps...", u"Tastenbelegungen importieren..."},
    {"menuCompare", u"Compare...", u"Vergleichen..."},
    {"menuSharedKeys", u"Shared Key Maps...", u"Mehrfach belegte Tasten..."},
    {"menuFindKey", u"Find Key Map...", u"Befehl zu einer Taste suchen..."},
    {"menuFurtherKeys", u"Fur&ther Key Maps...", u"Weitere Tastenbe&legungen..."},
    {"menuKeysInUse", u"Show Keys in Use", u"Belegte Tasten anzeigen"},
};

// Sets the text of whatever kind of control or entry carries the name.
bool setText(QObject *target, const QString &text)
{
    if (auto *menu = qobject_cast<QMenu *>(target))
        menu->setTitle(text);
    else if (auto *action = qobject_cast<QAction *>(target))
        action->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(target))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(target))
        label->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(target))
        group->setTitle(text);
    else
        return false;
    return true;
}

} // namespace

QStringList Form1::applyTexts(bool german)
{
    // The undo entries name their step, so their texts are composed, not listed.
    m_germanTexts = german;
    refreshUndoEntries();
    QStringList missing;
    for (const InterfaceText &text : Texts) {
        const QString name = QString::fromLatin1(text.name);
        QObject *target = findChild<QObject *>(name);
        if (!target || !setText(target, QString::fromUtf16(german ? text.german : text.english))) {
            qWarning("Form1: no control %s takes its interface text", text.name);
            missing.append(name);
        }
    }
    return missing;
}

void Form1::SetEnglish() { applyTexts(false); }

void Form1::SetGerman() { applyTexts(true); }

void Form1::setNationality(Nationality nationality)
{
    menuItem31->setChecked(nationality == Nationality::US);
    menuItem32->setChecked(nationality == Nationality::UK);
    menuItem35->setChecked(nationality == Nationality::German);
    Options::nationality = nationality;
    // The slots already shown keep their texts until the next refresh.
    if (nationality == Nationality::German)
        SetGerman();
    else
        SetEnglish();
    // The windows opened from this one (children of it) follow at once.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(this, &change);
}

void Form1::menuItem31_Click() { setNationality(Nationality::US); }
void Form1::menuItem32_Click() { setNationality(Nationality::UK); }
void Form1::menuItem35_Click() { setNationality(Nationality::German); }
