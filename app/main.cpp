#include "app/commandline.h"
#include "ui/main/form1.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    // A job without a window decides before any GUI object exists, so it
    // also runs where there is no display.
    if (CommandLine::runsWithoutWindow(argc, argv)) {
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return CommandLine::run(CommandLine::parse(QCoreApplication::arguments()), out, err);
    }

    QApplication app(argc, argv);
    Form1 form;
    form.Form1_Load();
    form.show();
    return app.exec();
}
