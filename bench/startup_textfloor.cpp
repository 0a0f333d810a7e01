// The text floor for the start-up probe: the baseline's empty window with one
// line of text on it. The first text a window shows costs the font set-up
// (fontconfig, the font file, shaping, glyphs), which the empty baseline never
// pays and no window with text can avoid.
#include "startup_report.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *area = new QWidget(&window);
    area->setFixedSize(701, 606);
    auto *label = new QLabel(QStringLiteral("Command Name:"), area);
    label->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    label->move(16, 64);
    window.setCentralWidget(area);
    StartupReport report(area);
    window.show();
    return app.exec();
}
