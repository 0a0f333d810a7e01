#include "featuresupport.h"

#include "ui/common/picturebutton.h"
#include "ui/main/helppages.h"
#include "ui/main/helppanel.h"

#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using namespace FeatureSupport;

namespace {

void expectPageShown(const Harness &h, int page)
{
    EXPECT_EQ(h.control<QLabel>("lblHelp01")->text(), HelpPages::page(page)->title);
    EXPECT_EQ(h.control<QLabel>("lblHelp02")->text(), HelpPages::page(page)->text);
    for (const char *button : {"btnPrevious", "btnNext", "btnDone"})
        EXPECT_FALSE(h.control(button)->isHidden()) << button;
}

TEST(Form1Help, everyEntryOfTheHelpSubmenuOpensItsPage)
{
    Harness h;
    const QList<QAction *> inMenu = h.control<QMenu>("menuItem3")->actions();
    ASSERT_EQ(inMenu.size(), 16);
    for (size_t i = 0; i < HelpPages::menuEntries().size(); ++i) {
        const HelpPages::MenuEntry &entry = HelpPages::menuEntries()[i];
        SCOPED_TRACE(entry.objectName);
        EXPECT_EQ(inMenu[static_cast<int>(i)]->objectName(), entry.objectName);
        h.action(entry.objectName)->trigger();
        expectPageShown(h, entry.page);
    }
}

TEST(Form1Help, f1OpensTheHelpWhereItWasLeft)
{
    Harness h;
    h.form.show();
    h.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h.form));
    ASSERT_TRUE(h.control("btnDone")->isHidden());

    // Wherever the focus is in the window.
    QTest::keyClick(h.control("listBox1"), Qt::Key_F1);
    expectPageShown(h, 0);

    h.action("menuItem17")->trigger(); // The Key Selector: Cancel or Accept
    h.control<PictureButton>("btnNext")->click();
    QTest::keyClick(h.control("btnOK"), Qt::Key_F1);
    expectPageShown(h, 13);

    h.control<PictureButton>("btnDone")->click();
    QTest::keyClick(h.control("listBox1"), Qt::Key_F1);
    expectPageShown(h, 0);
    h.form.close();
}

// The panel on controls of its own, so that it can start at any page.
struct LoosePanel
{
    QLabel title;
    QLabel text;
    PictureButton previous{QString()};
    PictureButton next{QString()};
    PictureButton done{QString()};
    QMenu pageList;
    HelpPanel panel{{&title, &text, &previous, &next, &done, &pageList}, nullptr};
};

TEST(Form1Help, previousAndNextPageThroughARingWithoutPageEleven)
{
    struct Case
    {
        int from;
        PictureButton LoosePanel::*button;
        int to;
    };
    for (const Case &c : {Case{10, &LoosePanel::next, 12}, Case{12, &LoosePanel::previous, 10},
                          Case{21, &LoosePanel::next, 0}, Case{0, &LoosePanel::previous, 21},
                          Case{6, &LoosePanel::next, 7}}) {
        SCOPED_TRACE(c.from);
        LoosePanel help;
        help.panel.openHelpPage(c.from);
        (help.*c.button).click();
        EXPECT_EQ(help.panel.page(), c.to);
        EXPECT_EQ(help.title.text(), HelpPages::page(c.to)->title);
        EXPECT_EQ(help.text.text(), HelpPages::page(c.to)->text);
    }
}

TEST(Form1Help, doneClearsTheArea_andOpeningTheHelpSubmenuShowsPageZeroAgain)
{
    Harness h;
    h.action("menuItem17")->trigger();
    h.control<PictureButton>("btnDone")->click();
    for (const char *button : {"btnPrevious", "btnNext", "btnDone"})
        EXPECT_TRUE(h.control(button)->isHidden()) << button;
    EXPECT_TRUE(h.control<QLabel>("lblHelp01")->text().isEmpty());
    EXPECT_TRUE(h.control<QLabel>("lblHelp02")->text().isEmpty());

    auto *pageList = h.control<QMenu>("menuItem3");
    Q_EMIT pageList->aboutToShow();
    expectPageShown(h, 0);

    // Opening the list again keeps the page that is shown.
    h.control<PictureButton>("btnNext")->click();
    Q_EMIT pageList->aboutToShow();
    expectPageShown(h, 1);
}

TEST(Form1Help, pageTextIsPlainTextEvenWhereItLooksLikeMarkup)
{
    Harness h;
    h.action("menuItem28")->trigger();
    h.control<PictureButton>("btnNext")->click();
    auto *text = h.control<QLabel>("lblHelp02");
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_TRUE(text->text().contains("<UNKNOWN>"));
}

} // namespace
