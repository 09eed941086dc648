// Shared helpers of the GUI tests: a fresh set of screens per test, clicks
// by control name, and a log of show and hide events.
#pragma once

#include "screen_window.h"
#include "screens.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <memory>

namespace testing {

// The offscreen platform warns about what it cannot do (raise, size hints);
// everything else still reaches the test log.
inline void quietOffscreen()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext &c, const QString &m) {
        if (m.startsWith(QLatin1String("This plugin does not support"))) return;
        if (previous) previous(t, c, m);
    });
}

inline shell::ScreenWindow *win(shell::Screens &s, const char *name)
{
    return s.existing(name);
}

inline bool visible(shell::Screens &s, const char *name)
{
    auto *w = s.existing(name);
    return w && w->isVisible();
}

template <typename T = QWidget>
T *control(shell::Screens &s, const char *screen, const char *name)
{
    auto *w = s.existing(screen);
    if (!w) return nullptr;
    return w->findChild<T *>(QString::fromLatin1(name));
}

// Clicks a button or picture of a screen by name; fails the test when absent.
inline bool click(shell::Screens &s, const char *screen, const char *name)
{
    auto *c = control(s, screen, name);
    if (!c || !c->isVisible()) return false;
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, c->rect().center());
    return true;
}

// Chooses a menu item (by its control name) of a screen.
inline bool choose(shell::Screens &s, const char *screen, const char *item)
{
    auto *w = s.existing(screen);
    if (!w) return false;
    auto *a = w->findChild<QAction *>(QString::fromLatin1(item));
    if (!a) return false;
    a->trigger();
    return true;
}

// The screens currently visible, by name.
inline QStringList visibleScreens()
{
    QStringList out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<shell::ScreenWindow *>(w)) out << w->objectName();
    out.sort();
    return out;
}

// Records "show X" / "hide X" as top-level windows change visibility.
class ShowHideLog : public QObject {
public:
    QStringList events;
    ShowHideLog() { qApp->installEventFilter(this); }
    ~ShowHideLog() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (auto *w = qobject_cast<shell::ScreenWindow *>(o)) {
            if (e->type() == QEvent::Show) events << "show " + w->objectName();
            if (e->type() == QEvent::Hide) events << "hide " + w->objectName();
        }
        return false;
    }
};

} // namespace testing
