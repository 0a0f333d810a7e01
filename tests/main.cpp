#include <QApplication>
#include <QFontDatabase>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Headless unless a display is at hand; ctest sets offscreen itself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The windows ask for Arial. Where the font database has no face of
    // that name (Qt's offscreen platform on Windows reads only the fonts of
    // one folder), Liberation Sans stands in with the same metrics, as
    // fontconfig makes it stand in on Linux.
    if (!QFontDatabase::hasFamily(QStringLiteral("Arial")))
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    return RUN_ALL_TESTS();
}
