#include "ui/main/form1.h"

#include "app/keystates.h"
#include "ui/common/picturebutton.h"
#include "ui/common/tooltipswitch.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

namespace {

// The 47 texts of one interface language, in the order the two sets share.
struct TextSet
{
    const char16_t *texts[47];
};

constexpr TextSet English = {{
    u"Next", u"Next", u"Done", u"Done", u"Exit", u"Edit Current Key Map",
    u"Clear Current Key Map", u"Previous", u"&File", u"&Edit", u"&Options", u"&Help",
    u"&Open...", u"&Save", u"Select &Background File...", u"E&xit", u"&Find...",
    u"&Background Image", u"Custom Colors", u"Keyboard Nationality", u"Check KeyCode", u"Help",
    u"About...", u"Command Name:", u"Find:", u"Current Keymaps", u"Edit Map", u"Map 1",
    u"Map 2", u"Map 3", u"Map 4", u"Map 5", u"Map 6", u"Form Background", u"Commands/Keymaps",
    u"Command List/Find", u"Keymap Title", u"Keymap Text", u"Edit Map Group", u"Help Title",
    u"Help Text", u"Command List Background", u"Command List Text",
    u"Find Text Box Background", u"Find Text Box Text", u"Reset Default Colors",
    u"Create printable keymap list",
}};

constexpr TextSet German = {{
    u"Weiter", u"Weiter", u"Fertig", u"Fertig", u"Beenden", u"Tastenbelegung ändern",
    u"Tastenbelegung löschen", u"Zurück", u"&Datei", u"&Bearbeiten", u"&Optionen", u"&Hilfe",
    u"&Öffnen...", u"&Speichern", u"Hintergrundbild auswählen...", u"&Beenden", u"&Suchen...",
    u"&Hintergrundbild", u"Farbeinstellungen", u"Tastatur-Ländereinstellung",
    u"Tastatur-Code prüfen", u"Hilfe", u"Über...", u"Befehlsliste:", u"Suchen nach:",
    u"Aktuelle Tastenbelegung", u"Belegung ändern", u"Belegung 1", u"Belegung 2",
    u"Belegung 3", u"Belegung 4", u"Belegung 5", u"Belegung 6", u"Hintergrund-Füllung",
    u"Befehle/Tastenbelegungen", u"Befehlsliste/Suchen nach", u"Überschrift Tastenbelegung",
    u"Text Tastenbelegung", u"Änderungsauswahl", u"Überschrift Hilfe", u"Text Hilfe",
    u"Hintergrund Befehlsliste", u"Text Befehlsliste", u"Hintergrund Such-Fenster",
    u"Text Such-Fenster", u"Standard-Farben wiederherstellen",
    u"Tastaturbelegungsliste erstellen",
}};

} // namespace

static void applyTextSet(Form1 &form, const TextSet &set)
{
    int i = 0;
    auto next = [&] { return QString::fromUtf16(set.texts[i++]); };
    for (QAbstractButton *button :
         {static_cast<QAbstractButton *>(form.btnFindNext), static_cast<QAbstractButton *>(form.btnNext),
          static_cast<QAbstractButton *>(form.btnFindDone), static_cast<QAbstractButton *>(form.btnDone),
          static_cast<QAbstractButton *>(form.btnOK), static_cast<QAbstractButton *>(form.button1),
          static_cast<QAbstractButton *>(form.button2), static_cast<QAbstractButton *>(form.btnPrevious)})
        button->setText(next());
    for (QMenu *menu : {form.menuItem1, form.menuItem25, form.menuItem23, form.menuItem2})
        menu->setTitle(next());
    for (QAction *action : {form.menuItem6, form.menuItem9, form.menuItem52, form.menuItem7,
                            form.menuItem26, form.menuItem24})
        action->setText(next());
    form.menuItem36->setTitle(next());
    form.menuItem30->setTitle(next());
    form.menuItem33->setText(next());
    form.menuItem3->setTitle(next());
    form.menuItem4->setText(next());
    for (QLabel *label : {form.label1, form.lblFind, form.labCurrent})
        label->setText(next());
    form.groupBox1->setTitle(next());
    for (QRadioButton *selector : form.radKey)
        selector->setText(next());
    for (QAction *action : {form.menuItem46, form.menuItem37, form.menuItem38, form.menuItem39,
                            form.menuItem41, form.menuItem40, form.menuItem42, form.menuItem43,
                            form.menuItem44, form.menuItem45, form.menuItem50, form.menuItem51,
                            form.menuItem49, form.menuItem55})
        action->setText(next());
    Q_ASSERT(i == 47);
}

void Form1::SetEnglish()
{
    applyTextSet(*this, English);
}

void Form1::SetGerman()
{
    applyTextSet(*this, German);
}

void Form1::setNationality(int nationality)
{
    menuItem31->setChecked(nationality == 0);
    menuItem32->setChecked(nationality == 1);
    menuItem35->setChecked(nationality == 2);
    KeyStates::Nationality = nationality;
    // The slots already shown keep their texts until the next refresh.
    if (nationality == 2)
        SetGerman();
    else
        SetEnglish();
}

void Form1::menuItem31_Click() { setNationality(0); }
void Form1::menuItem32_Click() { setNationality(1); }
void Form1::menuItem35_Click() { setNationality(2); }
