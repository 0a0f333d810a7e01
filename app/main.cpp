#include "cli/commandline.h"
#include "ui/main/form1.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Names the per-user folders (~/.config/tolvane) whatever the executable
    // is called.
    QCoreApplication::setApplicationName(QStringLiteral("tolvane"));
    // A job without a window decides before any GUI object exists, so it
    // also runs where there is no display.
    if (CommandLine::runsWithoutWindow(argc, argv)) {
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return CommandLine::run(CommandLine::parse(QCoreApplication::arguments()), out, err);
    }

    QApplication app(argc, argv);
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tolvane.Tolvane"));
    const CommandLine::Request request = CommandLine::parse(QCoreApplication::arguments());
    Form1 form;
    form.Form1_Load(request.files.value(0));
    form.show();
    return app.exec();
}
