#include "ui/about/about.h"

#include "settings/options.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(About, isABorderlessPictureWithOneTransparentButtonOverTheDrawnDone)
{
    About about;
    EXPECT_EQ(about.windowTitle(), "  About");
    EXPECT_EQ(about.size(), QSize(500, 500));
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    ASSERT_NE(about.button1, nullptr);
    EXPECT_EQ(about.button1->objectName(), "button1");
    EXPECT_EQ(about.button1->geometry(), QRect(381, 440, 86, 35));
    EXPECT_TRUE(about.button1->isFlat());
    EXPECT_TRUE(about.button1->text().isEmpty());
    EXPECT_EQ(about.button1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(about.findChildren<QWidget *>().size(), 1);

    // The picture under the button is the drawn button, not the background.
    const QImage picture(QStringLiteral(":/pictures/about.png"));
    ASSERT_EQ(picture.size(), QSize(500, 500));
}

// The picture shows "Version x.y"; resources/make_about.sh writes the version it
// drew into the picture's comment. A picture not redrawn after the project's
// version changed would show the old one.
TEST(About, pictureShowsTheProgramsVersion)
{
    const QImage picture(QStringLiteral(":/pictures/about.png"));
    EXPECT_EQ(picture.text(QStringLiteral("comment")), Version)
        << "run resources/make_about.sh after changing the version in CMakeLists.txt";
}

TEST(About, opensCentredOverTheMainWindowWithTheButtonFocused)
{
    QWidget mainWindow;
    mainWindow.setGeometry(100, 80, 701, 606);
    mainWindow.show();
    About about(&mainWindow);
    about.show();
    about.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));

    EXPECT_LE(
        (about.frameGeometry().center() - mainWindow.frameGeometry().center()).manhattanLength(),
        2);
    EXPECT_EQ(QApplication::focusWidget(), about.button1);
    about.close();
}

TEST(About, closesOnTheButtonByClickEnterOrSpace_escapeCancels_andNothingElseCloses)
{
    enum class Action {
        ClickButton,
        Enter,
        Return,
        Space,
        ClickPicture,
        ClickBesideButton,
        Escape
    };
    struct Case
    {
        Action action;
        bool closes;
        QDialog::DialogCode result = QDialog::Accepted;
    };
    for (const Case &c :
         {Case{Action::ClickButton, true}, Case{Action::Enter, true}, Case{Action::Return, true},
          Case{Action::Space, true}, Case{Action::ClickPicture, false},
          Case{Action::ClickBesideButton, false}, Case{Action::Escape, true, QDialog::Rejected}}) {
        SCOPED_TRACE(static_cast<int>(c.action));
        About about;
        about.show();
        about.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
        switch (c.action) {
        case Action::ClickButton: QTest::mouseClick(about.button1, Qt::LeftButton); break;
        case Action::Enter: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter); break;
        case Action::Return: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
        case Action::Space: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); break;
        case Action::ClickPicture:
            QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(250, 250));
            break;
        case Action::ClickBesideButton:
            QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(375, 455));
            break;
        case Action::Escape: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
        }
        EXPECT_EQ(about.isHidden(), c.closes);
        if (c.closes) {
            EXPECT_EQ(about.result(), c.result);
        }
        about.close();
    }
}

} // namespace

#include "featuresupport.h"

namespace {

TEST(About, aboutEntryShowsTheBoxModallyOverTheMainWindow)
{
    FeatureSupport::Harness h;
    const QDialog *shown = nullptr;
    h.dialogs.answerExec([&](QDialog &dialog) {
        shown = &dialog;
        EXPECT_NE(qobject_cast<About *>(&dialog), nullptr);
        EXPECT_EQ(dialog.parentWidget(), &h.form);
        static_cast<About &>(dialog).button1->click();
        return dialog.result();
    });
    h.action("menuItem4")->trigger();
    ASSERT_EQ(h.dialogs.calls().size(), 1);
    EXPECT_EQ(h.dialogs.calls()[0].title, "  About");
    EXPECT_NE(shown, nullptr);
}

} // namespace
