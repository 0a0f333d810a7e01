// Baseline for the start-up probe: the smallest Qt Widgets program that shows
// an empty main window of the same size, reporting the same way.
#include "startup_report.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *area = new QWidget(&window);
    area->setFixedSize(701, 606);
    window.setCentralWidget(area);
    StartupReport report(area);
    window.show();
    return app.exec();
}
