#include "ui/main/form1.h"

#include "app/keystates.h"
#include "ui/common/picturebutton.h"
#include "ui/main/helppages.h"

#include <QLabel>
#include <QMenu>

void Form1::connectHelp()
{
    // Page texts mention "<UNKNOWN>" and the like: never read them as markup.
    lblHelp01->setTextFormat(Qt::PlainText);
    lblHelp02->setTextFormat(Qt::PlainText);

    const std::pair<QAction *, void (Form1::*)()> entries[] = {
        {menuItem10, &Form1::menuItem10_Click}, {menuItem11, &Form1::menuItem11_Click},
        {menuItem12, &Form1::menuItem12_Click}, {menuItem27, &Form1::menuItem27_Click},
        {menuItem13, &Form1::menuItem13_Click}, {menuItem14, &Form1::menuItem14_Click},
        {menuItem15, &Form1::menuItem15_Click}, {menuItem16, &Form1::menuItem16_Click},
        {menuItem17, &Form1::menuItem17_Click}, {menuItem18, &Form1::menuItem18_Click},
        {menuItem28, &Form1::menuItem28_Click}, {menuItem19, &Form1::menuItem19_Click},
        {menuItem20, &Form1::menuItem20_Click}, {menuItem34, &Form1::menuItem34_Click},
        {menuItem21, &Form1::menuItem21_Click}, {menuItem22, &Form1::menuItem22_Click},
    };
    for (const auto &[action, handler] : entries)
        connect(action, &QAction::triggered, this, handler);

    // Qt never triggers the action of an entry that opens a submenu; the one
    // moment it reports that entry's activation is the submenu opening (by a
    // click, by hovering or from the keyboard). Opening the page list thus
    // shows the help area at the last page, and a page chosen from the list
    // then replaces it.
    connect(menuItem3, &QMenu::aboutToShow, this, &Form1::menuItem3_Click);

    connect(btnPrevious, &QPushButton::clicked, this, &Form1::btnPrevious_Click);
    connect(btnNext, &QPushButton::clicked, this, &Form1::btnNext_Click);
    connect(btnDone, &QPushButton::clicked, this, &Form1::btnDone_Click);
}

void Form1::refreshHelp()
{
    if (const std::optional<HelpPages::Page> page = HelpPages::page(KeyStates::HelpPage)) {
        lblHelp01->setText(page->title);
        lblHelp02->setText(page->text);
    }
}

void Form1::openHelpPage(int page)
{
    btnPrevious->show();
    btnNext->show();
    btnDone->show();
    KeyStates::HelpPage = page;
    refreshHelp();
}

void Form1::menuItem3_Click()
{
    openHelpPage(KeyStates::HelpPage);
}

void Form1::menuItem10_Click() { openHelpPage(0); }
void Form1::menuItem11_Click() { openHelpPage(1); }
void Form1::menuItem12_Click() { openHelpPage(2); }
void Form1::menuItem27_Click() { openHelpPage(3); }
void Form1::menuItem13_Click() { openHelpPage(4); }
void Form1::menuItem14_Click() { openHelpPage(5); }
void Form1::menuItem15_Click() { openHelpPage(6); }
void Form1::menuItem16_Click() { openHelpPage(8); }
void Form1::menuItem17_Click() { openHelpPage(12); }
void Form1::menuItem18_Click() { openHelpPage(13); }
void Form1::menuItem28_Click() { openHelpPage(14); }
void Form1::menuItem19_Click() { openHelpPage(16); }
void Form1::menuItem20_Click() { openHelpPage(17); }
void Form1::menuItem34_Click() { openHelpPage(18); }
void Form1::menuItem21_Click() { openHelpPage(20); }
void Form1::menuItem22_Click() { openHelpPage(21); }

void Form1::btnPrevious_Click()
{
    KeyStates::HelpPage = HelpPages::previous(KeyStates::HelpPage);
    refreshHelp();
}

void Form1::btnNext_Click()
{
    KeyStates::HelpPage = HelpPages::next(KeyStates::HelpPage);
    refreshHelp();
}

void Form1::btnDone_Click()
{
    btnPrevious->hide();
    btnNext->hide();
    btnDone->hide();
    lblHelp01->clear();
    lblHelp02->clear();
    KeyStates::HelpPage = 0;
}
