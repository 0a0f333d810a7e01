#include "ui/main/form1.h"

#include "settings/options.h"
#include "ui/common/picturebutton.h"
#include "ui/main/helppages.h"

#include <QLabel>
#include <QMenu>

void Form1::connectHelp()
{
    // Page texts mention "<UNKNOWN>" and the like: never read them as markup.
    lblHelp01->setTextFormat(Qt::PlainText);
    lblHelp02->setTextFormat(Qt::PlainText);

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

void Form1::addHelpEntries()
{
    // The entries' texts, order and pages are the help pages' own; here each
    // only meets the member and the handler that carry its name.
    struct Entry
    {
        const char *objectName;
        QAction *Form1::*action;
        void (Form1::*handler)();
    };
    static const Entry members[] = {
        {"menuItem10", &Form1::menuItem10, &Form1::menuItem10_Click},
        {"menuItem11", &Form1::menuItem11, &Form1::menuItem11_Click},
        {"menuItem12", &Form1::menuItem12, &Form1::menuItem12_Click},
        {"menuItem27", &Form1::menuItem27, &Form1::menuItem27_Click},
        {"menuItem13", &Form1::menuItem13, &Form1::menuItem13_Click},
        {"menuItem14", &Form1::menuItem14, &Form1::menuItem14_Click},
        {"menuItem15", &Form1::menuItem15, &Form1::menuItem15_Click},
        {"menuItem16", &Form1::menuItem16, &Form1::menuItem16_Click},
        {"menuItem17", &Form1::menuItem17, &Form1::menuItem17_Click},
        {"menuItem18", &Form1::menuItem18, &Form1::menuItem18_Click},
        {"menuItem28", &Form1::menuItem28, &Form1::menuItem28_Click},
        {"menuItem19", &Form1::menuItem19, &Form1::menuItem19_Click},
        {"menuItem20", &Form1::menuItem20, &Form1::menuItem20_Click},
        {"menuItem34", &Form1::menuItem34, &Form1::menuItem34_Click},
        {"menuItem21", &Form1::menuItem21, &Form1::menuItem21_Click},
        {"menuItem22", &Form1::menuItem22, &Form1::menuItem22_Click},
    };
    for (const HelpPages::MenuEntry &entry : HelpPages::menuEntries()) {
        QAction *action = menuItem3->addAction(QString::fromUtf8(entry.text));
        action->setObjectName(QLatin1String(entry.objectName));
        [[maybe_unused]] bool known = false;
        for (const Entry &member : members) {
            if (qstrcmp(member.objectName, entry.objectName) == 0) {
                this->*member.action = action;
                connect(action, &QAction::triggered, this, member.handler);
                known = true;
            }
        }
        Q_ASSERT(known);
    }
}

void Form1::openHelpEntry(const QAction *entry)
{
    for (const HelpPages::MenuEntry &known : HelpPages::menuEntries()) {
        if (entry->objectName() == QLatin1String(known.objectName)) {
            openHelpPage(known.page);
            return;
        }
    }
}

void Form1::refreshHelp()
{
    if (const std::optional<HelpPages::Page> page = HelpPages::page(helpPage)) {
        lblHelp01->setText(page->title);
        lblHelp02->setText(page->text);
    }
}

void Form1::openHelpPage(int page)
{
    btnPrevious->show();
    btnNext->show();
    btnDone->show();
    helpPage = page;
    refreshHelp();
}

void Form1::menuItem3_Click() { openHelpPage(helpPage); }

void Form1::menuItem10_Click() { openHelpEntry(menuItem10); }
void Form1::menuItem11_Click() { openHelpEntry(menuItem11); }
void Form1::menuItem12_Click() { openHelpEntry(menuItem12); }
void Form1::menuItem27_Click() { openHelpEntry(menuItem27); }
void Form1::menuItem13_Click() { openHelpEntry(menuItem13); }
void Form1::menuItem14_Click() { openHelpEntry(menuItem14); }
void Form1::menuItem15_Click() { openHelpEntry(menuItem15); }
void Form1::menuItem16_Click() { openHelpEntry(menuItem16); }
void Form1::menuItem17_Click() { openHelpEntry(menuItem17); }
void Form1::menuItem18_Click() { openHelpEntry(menuItem18); }
void Form1::menuItem28_Click() { openHelpEntry(menuItem28); }
void Form1::menuItem19_Click() { openHelpEntry(menuItem19); }
void Form1::menuItem20_Click() { openHelpEntry(menuItem20); }
void Form1::menuItem34_Click() { openHelpEntry(menuItem34); }
void Form1::menuItem21_Click() { openHelpEntry(menuItem21); }
void Form1::menuItem22_Click() { openHelpEntry(menuItem22); }

void Form1::btnPrevious_Click()
{
    helpPage = HelpPages::previous(helpPage);
    refreshHelp();
}

void Form1::btnNext_Click()
{
    helpPage = HelpPages::next(helpPage);
    refreshHelp();
}

void Form1::btnDone_Click()
{
    btnPrevious->hide();
    btnNext->hide();
    btnDone->hide();
    lblHelp01->clear();
    lblHelp02->clear();
    helpPage = 0;
}
