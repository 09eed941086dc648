// The guide starts on its start screen and ends once none of its windows is
// visible any more, however the last one went.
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
