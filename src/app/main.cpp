#include "app/program.h"
#include "shell/ui/mdltarvelo.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const ProgramSetup setup(app);

    // Main shows the splash, which leads to the sign-in, the company choice and the
    // main window; the program ends with its last window or when a window ends it.
    switch (mdlTarvelo::Main()) {
    case mdlTarvelo::StartResult::End:
        return 0;
    case mdlTarvelo::StartResult::Refused:
        return 1;
    case mdlTarvelo::StartResult::Continue:
        break;
    }
    return app.exec();
}
