// The floor the guide's start is measured against: a bare Qt window with a
// menu bar and one label, ending on the first turn of the event loop after
// it is shown.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("&Attention"))->addAction(QStringLiteral("&Warning"));
    w.setCentralWidget(new QLabel(QStringLiteral("What type of repair do you have?")));
    w.resize(362, 170);
    w.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
