#include "shell/ui/mdltarvelo.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    QApplication::setOrganizationName(QStringLiteral("Tarvelo"));

    if (mdlTarvelo::Main() == mdlTarvelo::StartResult::End)
        return 0;

    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Tarvelo"));
    main.resize(1024, 700);
    main.show();
    return app.exec();
}
