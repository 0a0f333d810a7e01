#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("  Tolvane Version 1.3"));
    window.resize(701, 606);
    window.show();
    return app.exec();
}
