#include "app.h"

#include "look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace shell {

void setUpApplication(QApplication &app)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
    // The menus and everything without a font of its own: MS Sans Serif 8.25.
    QApplication::setFont(qtFont(fonts::MsSans));
    QApplication::setPalette(QApplication::style()->standardPalette());
    app.setApplicationName(QStringLiteral("Duvuror Tire Repair Guide"));
    app.setQuitOnLastWindowClosed(true);
}

} // namespace shell
