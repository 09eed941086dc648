// The guide's own start, set up as the program's main() does, ending on the
// first turn of the event loop after the start screen is shown.
#include "app.h"
#include "screens.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    shell::setUpApplication(app);
    shell::Screens screens;
    screens.show("frmTypeofrepair");
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
