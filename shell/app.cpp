#include "app.h"

#include "look.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace shell {

ProgramEnd::ProgramEnd(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool ProgramEnd::anyWindowVisible()
{
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog)) return true;
    }
    return false;
}

bool ProgramEnd::eventFilter(QObject *o, QEvent *e)
{
    const bool gone = e->type() == QEvent::Hide || e->type() == QEvent::Close;
    if (gone && !asked_ && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow()) {
        // Posted, so it runs after the handler that hid or closed the window.
        asked_ = true;
        QMetaObject::invokeMethod(this, &ProgramEnd::look, Qt::QueuedConnection);
    }
    return false;
}

void ProgramEnd::look()
{
    asked_ = false;
    if (anyWindowVisible()) return;
    emit ending();
    QCoreApplication::exit(0); // does nothing where no event loop runs (the tests)
}

ProgramEnd &setUpApplication(QApplication &app)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
    // The menus and everything without a font of its own: MS Sans Serif 8.25.
    QApplication::setFont(qtFont(fonts::MsSans));
    QApplication::setPalette(QApplication::style()->standardPalette());
    app.setApplicationName(QStringLiteral("Duvuror Tire Repair Guide"));
    // Qt's own rule counts only close boxes; a page's Close Window hides.
    app.setQuitOnLastWindowClosed(false);
    if (auto *end = app.findChild<ProgramEnd *>(QString(), Qt::FindDirectChildrenOnly)) return *end;
    return *new ProgramEnd(&app);
}

} // namespace shell
