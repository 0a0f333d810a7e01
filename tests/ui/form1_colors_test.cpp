#include "featuresupport.h"

#include "settings/colorfile.h"
#include "settings/formcolors.h"
#include "settings/programfolder.h"
#include "ui/main/formbackground.h"
#include "ui/main/formcolor.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

using namespace FeatureSupport;

namespace {

QColor textOf(const QWidget *w) { return w->palette().color(QPalette::WindowText); }

// The colours on the window that belong to each of the twelve entries, in
// the colour file's order.
struct Entry
{
    const char *action;
    std::function<QList<QColor>(const Form1 &)> shown;
};

const QList<Entry> &entries()
{
    static const QList<Entry> all = {
        {"menuItem46", [](const Form1 &f) { return QList<QColor>{f.background->color()}; }},
        {"menuItem37",
         [](const Form1 &f) {
             return QList<QColor>{textOf(f.label2), textOf(f.label3)};
         }},
        {"menuItem38",
         [](const Form1 &f) {
             return QList<QColor>{textOf(f.label1), textOf(f.lblFind)};
         }},
        {"menuItem39", [](const Form1 &f) { return QList<QColor>{textOf(f.labCurrent)}; }},
        {"menuItem41",
         [](const Form1 &f) {
             QList<QColor> colours;
             for (const QLabel *slot : f.labKeyDisp)
                 colours << textOf(slot);
             return colours;
         }},
        {"menuItem40",
         [](const Form1 &f) {
             QList<QColor> colours{textOf(f.groupBox1)};
             for (const QRadioButton *selector : f.radKey)
                 colours << textOf(selector);
             return colours;
         }},
        {"menuItem42", [](const Form1 &f) { return QList<QColor>{textOf(f.lblHelp01)}; }},
        {"menuItem43", [](const Form1 &f) { return QList<QColor>{textOf(f.lblHelp02)}; }},
        {"menuItem44",
         [](const Form1 &f) { return QList<QColor>{f.listBox1->palette().color(QPalette::Base)}; }},
        {"menuItem45",
         [](const Form1 &f) { return QList<QColor>{f.listBox1->palette().color(QPalette::Text)}; }},
        {"menuItem50",
         [](const Form1 &f) { return QList<QColor>{f.txtFind->palette().color(QPalette::Base)}; }},
        {"menuItem51",
         [](const Form1 &f) { return QList<QColor>{f.txtFind->palette().color(QPalette::Text)}; }},
    };
    return all;
}

QColor defaultColour(ColorRole role)
{
    const Argb &d = FormColors::defaults()[static_cast<size_t>(role)];
    return QColor(d.r, d.g, d.b, d.a);
}

// The default colour file's lines.
QStringList defaultLines()
{
    QStringList lines = {"1.3"};
    for (int k = 0; k < FormColors::ComponentCount; ++k)
        lines << QString::number(FormColors::component(FormColors::defaults(), k));
    return lines;
}

// A window whose colours come from a freshly created default colour file.
struct ColourHarness : Harness
{
    ColourHarness()
    {
        form.ReadColors();
        form.SetColors();
        fileBefore = TestSupport::readBytes(ColorFile::path());
    }
    QByteArray fileBefore;
};

TEST(Form1ColorMenu, eachEntryRecoloursItsControlsAndColourOnly_andWritesNothing)
{
    const QColor chosen(12, 34, 56);
    for (int colour = 0; colour < entries().size(); ++colour) {
        const Entry &entry = entries()[colour];
        SCOPED_TRACE(entry.action);
        ColourHarness h;
        ASSERT_FALSE(h.fileBefore.isEmpty());
        QList<QList<QColor>> before;
        for (const Entry &e : entries())
            before << e.shown(h.form);
        h.dialogs.answerColor(chosen);

        action(h.form, entry.action)->trigger();

        ASSERT_EQ(h.dialogs.calls().size(), 1);
        EXPECT_EQ(h.dialogs.calls()[0].kind, Dialogs::Call::Kind::Color);
        EXPECT_EQ(h.dialogs.calls()[0].initialColor.rgba(),
                  defaultColour(static_cast<ColorRole>(colour)).rgba());
        for (int other = 0; other < entries().size(); ++other) {
            const QList<QColor> now = entries()[other].shown(h.form);
            if (other == colour) {
                for (const QColor &c : now)
                    EXPECT_EQ(c.rgba(), chosen.rgba());
            } else {
                EXPECT_EQ(now, before[other]) << entries()[other].action;
            }
        }
        FormColors::Scheme expected = FormColors::defaults();
        expected[static_cast<size_t>(colour)] = {255, 12, 34, 56};
        EXPECT_EQ(FormColors::colors, expected);
        EXPECT_EQ(TestSupport::readBytes(ColorFile::path()), h.fileBefore);
    }
}

TEST(Form1ColorMenu, cancellingTheDialogChangesNothing)
{
    ColourHarness h;
    const QList<QColor> before = entries()[8].shown(h.form);
    h.dialogs.answerColor(std::nullopt);
    h.form.menuItem44->trigger();
    EXPECT_EQ(entries()[8].shown(h.form), before);
    EXPECT_EQ(FormColors::colors, FormColors::defaults());
}

TEST(Form1ColorMenu, resetAsksFirst_andOnYesRewritesTheFileAndRecoloursEverything)
{
    for (Dialogs::Answer answer : {Dialogs::Answer::Yes, Dialogs::Answer::No}) {
        const bool yes = answer == Dialogs::Answer::Yes;
        SCOPED_TRACE(yes);
        ColourHarness h;
        h.dialogs.answerColor(QColor(1, 2, 3));
        h.form.menuItem51->trigger();
        h.dialogs.answerColor(QColor(4, 5, 6));
        h.form.menuItem46->trigger();
        h.form.WriteColors();
        const QByteArray custom = TestSupport::readBytes(ColorFile::path());
        h.dialogs.clearCalls();

        h.dialogs.answerMessage(answer);
        h.form.menuItem49->trigger();

        ASSERT_EQ(h.dialogs.messages().size(), 1);
        const Dialogs::Call ask = h.dialogs.messages()[0]; // a copy: messages() returns a new list
        EXPECT_EQ(ask.text, "Are you sure you want to restore the default colors?");
        EXPECT_EQ(ask.title, "Reset Default Colors");
        EXPECT_EQ(ask.buttons, Dialogs::Buttons::YesNo);
        EXPECT_EQ(ask.icon, Dialogs::Icon::Question);
        EXPECT_EQ(ask.defaultButton, Dialogs::Answer::No);
        EXPECT_EQ(TestSupport::readBytes(ColorFile::path()), yes ? h.fileBefore : custom);
        EXPECT_EQ(h.form.background->color().rgba(),
                  yes ? defaultColour(ColorRole::FormBackground).rgba() : QColor(4, 5, 6).rgba());
        EXPECT_EQ(entries()[11].shown(h.form)[0].rgba(),
                  yes ? defaultColour(ColorRole::FindBoxText).rgba() : QColor(1, 2, 3).rgba());
    }
}

TEST(Form1ColorMenu, resetWithAnUnwritableFileReportsARuntimeError)
{
    ColourHarness h;
    // A folder where the colour file should be: it can be neither written nor read.
    QFile::remove(ColorFile::path());
    ASSERT_TRUE(QDir().mkpath(ColorFile::path()));
    h.dialogs.answerMessage(Dialogs::Answer::Yes);
    h.form.menuItem49->trigger();
    const auto messages = h.dialogs.messages();
    ASSERT_GE(messages.size(), 2);
    EXPECT_EQ(messages[1].title, "Runtime Error:");
    EXPECT_FALSE(messages[1].text.isEmpty());
}

TEST(Form1ColorMenu, handEditedComponentsAreClampedOnTheWindow_andKeptInTheFile)
{
    ColourHarness h;
    QStringList lines = defaultLines();
    // Form background: alpha 0, red 300; Keymap Title: red -5, green 999;
    // Command List and Find box backgrounds: alpha 0 and 17.
    lines[1] = "0";
    lines[2] = "300";
    lines[14] = "-5";
    lines[15] = "999";
    lines[33] = "0";
    lines[41] = "17";
    const QByteArray edited = TestSupport::crlf(lines);
    TestSupport::writeBytes(ColorFile::path(), edited);

    h.form.ReadColors();
    h.form.SetColors();

    EXPECT_TRUE(h.dialogs.messages().isEmpty());
    EXPECT_EQ(h.form.background->color().rgba(), QColor(255, 46, 96, 255).rgba());
    EXPECT_EQ(textOf(h.form.labCurrent).rgba(), QColor(0, 255, 255, 255).rgba());
    EXPECT_EQ(h.form.listBox1->palette().color(QPalette::Base).alpha(), 255);
    EXPECT_EQ(h.form.txtFind->palette().color(QPalette::Base).alpha(), 255);
    EXPECT_EQ(FormColors::color(ColorRole::FormBackground).r, 300);
    EXPECT_EQ(FormColors::color(ColorRole::KeymapTitle).g, 999);

    h.form.WriteColors();
    EXPECT_EQ(TestSupport::readBytes(ColorFile::path()), edited);
}

} // namespace

namespace {

// Every text of the window is opaque and differs from what it is drawn on.
void expectReadableTexts(const Form1 &form)
{
    const QColor window = form.background->color();
    const QList<std::pair<const char *, QColor>> onWindow = {
        {"label2", textOf(form.label2)},         {"label1", textOf(form.label1)},
        {"labCurrent", textOf(form.labCurrent)}, {"labKeyDisp0", textOf(form.labKeyDisp0)},
        {"groupBox1", textOf(form.groupBox1)},   {"lblHelp01", textOf(form.lblHelp01)},
        {"lblHelp02", textOf(form.lblHelp02)},
    };
    for (const auto &[name, colour] : onWindow) {
        EXPECT_EQ(colour.alpha(), 255) << name;
        EXPECT_NE(colour.rgb(), window.rgb()) << name;
    }
    for (const QWidget *box : {static_cast<const QWidget *>(form.listBox1),
                               static_cast<const QWidget *>(form.txtFind)}) {
        const QColor text = box->palette().color(QPalette::Text);
        EXPECT_EQ(text.alpha(), 255) << box->objectName().toStdString();
        EXPECT_NE(text.rgb(), box->palette().color(QPalette::Base).rgb())
            << box->objectName().toStdString();
    }
}

} // namespace

TEST(Form1Colors, aColourFileWithOneUnreadableLine_keepsTheTextReadable)
{
    Harness h;
    // Custom colours 1 and 2, then a line that is no number in colour 3.
    QStringList lines = {"1.3", "255", "10", "20", "30", "255", "1", "2", "3", "255", "oops"};
    for (int k = 10; k < 48; ++k)
        lines << "7";
    TestSupport::writeBytes(ColorFile::path(), TestSupport::crlf(lines));

    h.form.ReadColors();
    h.form.SetColors();

    const auto messages = h.dialogs.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, "Runtime Error:");
    // What the file gave is kept, what it could not give is the default.
    EXPECT_EQ(h.form.background->color(), QColor(10, 20, 30));
    EXPECT_EQ(textOf(h.form.label2), QColor(1, 2, 3));
    for (size_t colour = 2; colour < FormColors::defaults().size(); ++colour)
        EXPECT_EQ(FormColors::colors[colour], FormColors::defaults()[colour]) << colour;
    expectReadableTexts(h.form);
}

TEST(Form1Colors, textColoursWithAlphaZero_areDrawnOpaque_andWrittenBackAsRead)
{
    Harness h;
    QStringList lines = defaultLines();
    for (int colour = 0; colour < 12; ++colour)
        lines[1 + colour * 4] = "0";
    const QByteArray edited = TestSupport::crlf(lines);
    TestSupport::writeBytes(ColorFile::path(), edited);

    h.form.ReadColors();
    h.form.SetColors();
    EXPECT_TRUE(h.dialogs.messages().isEmpty());
    expectReadableTexts(h.form);
    EXPECT_EQ(textOf(h.form.labKeyDisp5), QColor(240, 248, 255));
    EXPECT_EQ(h.form.txtFind->palette().color(QPalette::Text), QColor(255, 255, 255));

    h.form.WriteColors();
    EXPECT_EQ(TestSupport::readBytes(ColorFile::path()), edited);
}

TEST(Form1Colors, aColourFileThatCannotBeCreatedOrRead_givesTheDefaultsInMemory)
{
    Harness h;
    // The program folder is a path below a plain file: nothing can be
    // created in it, whoever runs the test (root included).
    TestSupport::folderBelowAPlainFile(h.state.file("plain"));
    h.form.ReadColors();
    h.form.SetColors();
    ProgramFolder::setOverride(h.state.folder());

    ASSERT_EQ(h.dialogs.messages().size(), 1);
    EXPECT_EQ(h.dialogs.messages()[0].title, "Runtime Error:");
    EXPECT_EQ(FormColors::colors, FormColors::defaults());
    EXPECT_EQ(h.form.background->color(), defaultColour(ColorRole::FormBackground));
    expectReadableTexts(h.form);

    // A colour file that exists but cannot be read: a folder in its place.
    FormColors::reset();
    h.dialogs.clearCalls();
    ASSERT_TRUE(QDir(h.state.folder()).mkdir("FormColors.cfg"));
    h.form.ReadColors();
    h.form.SetColors();
    ASSERT_EQ(h.dialogs.messages().size(), 1);
    EXPECT_EQ(FormColors::colors, FormColors::defaults());
    expectReadableTexts(h.form);
}

TEST(Form1Colors, resetWhenTheFileCannotBeWritten_stillShowsTheDefaults)
{
    Harness h;
    for (int colour = 0; colour < 12; ++colour)
        FormColor::store(static_cast<ColorRole>(colour), QColor(colour, 2 * colour, 3 * colour));
    h.form.SetColors();
    ASSERT_TRUE(QDir(h.state.folder()).mkdir("FormColors.cfg"));
    h.dialogs.answerMessage(Dialogs::Answer::Yes);
    h.form.menuItem49->trigger();
    EXPECT_EQ(FormColors::colors, FormColors::defaults());
    EXPECT_EQ(h.form.background->color(), defaultColour(ColorRole::FormBackground));
}
