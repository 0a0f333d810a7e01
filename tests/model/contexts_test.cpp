#include "model/contexts.h"

#include "modeltable.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

const Contexts::Set Every = std::nullopt;

Contexts::Set set(QList<int> indexes) { return indexes; }

} // namespace

TEST(Contexts, parse_readsIndexesAndTakesAnythingUnreadableAsEveryContext)
{
    struct Case
    {
        std::optional<QString> line;
        Contexts::Set expected;
    };
    const Case cases[] = {
        {QStringLiteral("Ctxt=1"), set({1})},
        {QStringLiteral("Ctxt=1,2"), set({1, 2})},
        {QStringLiteral("Ctxt=1 3"), set({1, 3})},
        {QStringLiteral("Ctxt= 2 , 5,,7 "), set({2, 5, 7})},
        {QStringLiteral("Ctxt=3\t4"), set({3, 4})},
        {QStringLiteral("Ctxt=10,1,10"), set({10, 1})}, // written order, each once
        {QStringLiteral("Ctxt=0"), set({0})},
        {QStringLiteral("Ctxt=12"), set({12})}, // past the named ones, still an index
        // Missing, empty or unreadable: every context, so nothing is hidden.
        {std::nullopt, Every},
        {QStringLiteral("Ctxt="), Every},
        {QStringLiteral("Ctxt= , "), Every},
        {QStringLiteral("Ctxt"), Every},
        {QStringLiteral("Ctxt=Game"), Every},
        {QStringLiteral("Ctxt=1,x"), Every},
        {QStringLiteral("Ctxt=-1"), Every},
        {QStringLiteral("Ctxt=+1"), Every},
        {QStringLiteral("Ctxt=1;2"), Every},
        {QStringLiteral("Ctxt=0x1"), Every},
        {QStringLiteral("Ctxt=99999999999"), Every},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.value_or(QStringLiteral("<no line>")).toStdString());
        EXPECT_EQ(Contexts::parse(c.line), c.expected);
    }
}

TEST(Contexts, share_needsACommonIndex_everyContextMeetsAll)
{
    struct Case
    {
        Contexts::Set a, b;
        bool shared;
    };
    const Case cases[] = {
        {set({1}), set({1}), true},
        {set({1}), set({2}), false},
        {set({1, 3}), set({2, 3}), true},
        {set({1, 2}), set({3, 4}), false},
        {Every, set({5}), true},
        {set({5}), Every, true},
        {Every, Every, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Contexts::share(c.a, c.b), c.shared)
            << Contexts::names(c.a).toStdString() << " / " << Contexts::names(c.b).toStdString();
    }
}

TEST(Contexts, names_followTheContextsSection)
{
    EXPECT_EQ(Contexts::names(set({1})), QStringLiteral("Game"));
    EXPECT_EQ(Contexts::names(set({2, 10, 0})), QStringLiteral("Pause, ModalMsg, None"));
    EXPECT_EQ(Contexts::names(set({11})), QStringLiteral("Context 11"));
    EXPECT_EQ(Contexts::names(Every), QStringLiteral("All"));
}

TEST(Contexts, ofCommand_readsTheTableAndTakesAMissingCommandAsEveryContext)
{
    TestTable t;
    t.add(QStringLiteral("Name=Two"), {}, QStringLiteral("Ctxt=2"));
    t.add(QStringLiteral("Name=None"), {}, QStringLiteral(";no Ctxt line"));
    const CommandTable table = t.table();
    EXPECT_EQ(Contexts::ofCommand(table, 0), set({2}));
    EXPECT_EQ(Contexts::ofCommand(table, 1), Every);
    EXPECT_EQ(Contexts::ofCommand(table, 2), Every);
    EXPECT_EQ(Contexts::ofCommand(table, -1), Every);
}

TEST(Contexts, names_comeFromEveryContextLineOfTheFilesSection)
{
    struct Case
    {
        const char *what;
        QStringList preamble; // the lines before the first command
        QList<int> indexes;
        const char *expected;
    };
    const QList<Case> cases = {
        {"a mod's line past ContextsNb",
         {"[Contexts]", "ContextsNb=11", "Context0=None", "Context1=Game", "Context11=MyMod",
          "[Commands]"},
         {1, 11},
         "Game, MyMod"},
        {"the file renames the game's own",
         {"[Contexts]", "Context2=Paused", "[Commands]"},
         {2, 3},
         "Paused, Spectator"},
        {"blanks, case and leading zeros",
         {"[Contexts]", "  context12 =  Big Map  ", "CONTEXT013=Periscope", "[Commands]"},
         {12, 13},
         "Big Map, Periscope"},
        {"the first of two lines for an index",
         {"[Contexts]", "Context11=First", "Context11=Second", "[Commands]"},
         {11},
         "First"},
        {"lines that name nothing",
         {"[Contexts]", "ContextsNb=20", "Context14=", "Context=X", "Context1x=Y", "Context-1=Z",
          ";Context15=Comment", "Context99999999999=Far", "[Commands]"},
         {14, 15, 0},
         "Context 14, Context 15, None"},
        {"only the Contexts section",
         {"[ModInfo]", "Context11=NotThis", "[Contexts]", "Context12=This", "[Commands]",
          "Context13=NorThis"},
         {11, 12, 13},
         "Context 11, This, Context 13"},
        {"no section at all", {"[Commands]", "[Other]"}, {1, 11}, "Game, Context 11"},
    };
    for (const Case &c : cases) {
        QStringList lines = c.preamble;
        lines << "[Cmd1]"
              << "Name=Zoom"
              << "Ctxt=1"
              << "Context11=InACommand";
        CommandTable table;
        ASSERT_TRUE(CommandFile::parse(TestSupport::crlf(lines), table)) << c.what;
        ASSERT_EQ(table.count(), 1) << c.what;
        EXPECT_EQ(Contexts::Names::of(table).names(set(c.indexes)), QLatin1String(c.expected))
            << c.what;
        Contexts::Cache cache(table);
        EXPECT_EQ(cache.names().names(set(c.indexes)), QLatin1String(c.expected)) << c.what;
        EXPECT_EQ(cache.names().names(Every), QStringLiteral("All")) << c.what;
    }
}
