#include "ui/main/helppages.h"

#include "menutext.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

TEST(HelpPages, pagingFormsARingThatSkipsPageEleven)
{
    struct Case
    {
        int from, next, previous;
    };
    for (const Case &c :
         {Case{10, 12, 9}, Case{12, 13, 10}, Case{21, 0, 20}, Case{0, 1, 21}, Case{5, 6, 4}}) {
        EXPECT_EQ(HelpPages::next(c.from), c.next) << c.from;
        EXPECT_EQ(HelpPages::previous(c.from), c.previous) << c.from;
    }
    // Walking forwards visits every page once, never 11.
    int page = 0;
    QList<int> seen;
    do {
        seen.append(page);
        page = HelpPages::next(page);
    } while (page != 0);
    EXPECT_EQ(seen.size(), 21);
    EXPECT_FALSE(seen.contains(11));
}

TEST(HelpPages, everyNumberButElevenNamesAPageWithTitleAndText)
{
    for (int number = -1; number <= 22; ++number) {
        const auto page = HelpPages::page(number);
        if (number < 0 || number > 21 || number == 11) {
            EXPECT_FALSE(page) << number;
            continue;
        }
        ASSERT_TRUE(page) << number;
        EXPECT_FALSE(page->title.isEmpty()) << number;
        EXPECT_FALSE(page->text.isEmpty()) << number;
        EXPECT_FALSE(page->text.contains(u'@')) << number; // no contact addresses
    }
    // Each menu entry opens the page of the same title (the first is spelt
    // differently on the page).
    for (const HelpPages::MenuEntry &entry : HelpPages::menuEntries()) {
        if (entry.page != 0) {
            EXPECT_EQ(HelpPages::page(entry.page)->title,
                      shownMenuText(QString::fromLatin1(entry.text)));
        }
    }
    EXPECT_EQ(HelpPages::page(0)->title, "Help on Help");
    EXPECT_EQ(HelpPages::page(10)->title, "The Key Selector (continued 2)");
}

TEST(HelpPages, paragraphsAreJoinedByAnEmptyLineAndKeepTheirTrailingBlank)
{
    const QString text = HelpPages::page(2)->text;
    EXPECT_TRUE(text.startsWith("The list box on the left side"));
    EXPECT_TRUE(text.contains("the path you've selected. \n\nWhen the program first starts"));
    EXPECT_EQ(HelpPages::page(19)->text.count(QStringLiteral("\n\n")), 3);
    EXPECT_FALSE(HelpPages::page(5)->text.contains(u'\n'));
}

} // namespace
