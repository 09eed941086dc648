// The guide starts on its start screen; it ends when its last visible window
// is closed.
#include "app.h"
#include "screens.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    shell::setUpApplication(app);
    shell::Screens screens;
    screens.show("frmTypeofrepair");
    return app.exec();
}
