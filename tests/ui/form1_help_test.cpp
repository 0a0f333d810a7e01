#include "featuresupport.h"

#include "settings/options.h"
#include "ui/common/picturebutton.h"
#include "ui/main/helppages.h"

#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

using namespace FeatureSupport;

namespace {

void expectPageShown(const Form1 &form, int page)
{
    EXPECT_EQ(form.helpPage, page);
    EXPECT_EQ(form.lblHelp01->text(), HelpPages::page(page)->title);
    EXPECT_EQ(form.lblHelp02->text(), HelpPages::page(page)->text);
    EXPECT_FALSE(form.btnPrevious->isHidden());
    EXPECT_FALSE(form.btnNext->isHidden());
    EXPECT_FALSE(form.btnDone->isHidden());
}

TEST(Form1Help, everyEntryOfTheHelpSubmenuOpensItsPage)
{
    Harness h;
    const QList<QAction *> inMenu = h.form.menuItem3->actions();
    ASSERT_EQ(inMenu.size(), 16);
    for (size_t i = 0; i < HelpPages::menuEntries().size(); ++i) {
        const HelpPages::MenuEntry &entry = HelpPages::menuEntries()[i];
        SCOPED_TRACE(entry.objectName);
        EXPECT_EQ(inMenu[static_cast<int>(i)]->objectName(), entry.objectName);
        action(h.form, entry.objectName)->trigger();
        expectPageShown(h.form, entry.page);
    }
}

TEST(Form1Help, previousAndNextPageThroughARingWithoutPageEleven)
{
    struct Case
    {
        int from;
        PictureButton *Form1::*button;
        int to;
    };
    for (const Case &c : {Case{10, &Form1::btnNext, 12}, Case{12, &Form1::btnPrevious, 10},
                          Case{21, &Form1::btnNext, 0}, Case{0, &Form1::btnPrevious, 21},
                          Case{6, &Form1::btnNext, 7}}) {
        SCOPED_TRACE(c.from);
        Harness h;
        h.form.openHelpPage(c.from);
        (h.form.*c.button)->click();
        expectPageShown(h.form, c.to);
    }
}

TEST(Form1Help, doneClearsTheArea_andOpeningTheHelpSubmenuShowsPageZeroAgain)
{
    Harness h;
    h.form.menuItem17->trigger();
    h.form.btnDone->click();
    EXPECT_TRUE(h.form.btnPrevious->isHidden());
    EXPECT_TRUE(h.form.btnNext->isHidden());
    EXPECT_TRUE(h.form.btnDone->isHidden());
    EXPECT_TRUE(h.form.lblHelp01->text().isEmpty());
    EXPECT_TRUE(h.form.lblHelp02->text().isEmpty());
    EXPECT_EQ(h.form.helpPage, 0);

    Q_EMIT h.form.menuItem3->aboutToShow();
    expectPageShown(h.form, 0);

    // Opening the list again keeps the page that is shown.
    h.form.btnNext->click();
    Q_EMIT h.form.menuItem3->aboutToShow();
    expectPageShown(h.form, 1);
}

TEST(Form1Help, pageTextIsPlainTextEvenWhereItLooksLikeMarkup)
{
    Harness h;
    h.form.openHelpPage(15);
    EXPECT_EQ(h.form.lblHelp02->textFormat(), Qt::PlainText);
    EXPECT_TRUE(h.form.lblHelp02->text().contains("<UNKNOWN>"));
}

} // namespace
