#include "ui/main/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Form1 form;
    form.Form1_Load();
    form.show();
    app.exec();
    return 0;
}
