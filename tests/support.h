// Shared helpers of the GUI tests: a fresh set of screens per test, clicks
// by control name, and a log of show and hide events.
#pragma once

#include "app.h"
#include "screen_window.h"
#include "screens.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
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

// The visible wizard screens; pages that a road opens are left out.
inline QStringList visibleWizardScreens()
{
    QStringList out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *s = qobject_cast<shell::ScreenWindow *>(w);
            s && s->isVisible() && s->design().kind == shell::WindowKind::Wizard)
            out << s->objectName();
    out.sort();
    return out;
}

// The text a label or list of a screen shows.
inline QString textOf(shell::Screens &s, const QString &screen, const QString &name)
{
    QWidget *c = control(s, qPrintable(screen), qPrintable(name));
    if (auto *l = qobject_cast<shell::SizeList *>(c)) return l->text();
    if (auto *l = qobject_cast<QLabel *>(c)) return l->text();
    return QStringLiteral("<no %1>").arg(name);
}

// One step of a road through the real windows:
//   show:screen          show a screen directly
//   screen/control       click a button or picture
//   screen/enter         press Enter on the control that has the focus
//   screen/menu:title    open a menu (its title's action runs)
//   screen/item:item     choose a menu item
//   screen/pick:index    pick an entry of the screen's list
//   screen/type:text     replace the text of the screen's list by typing
inline bool step(shell::Screens &s, const QString &st)
{
    if (st.startsWith("show:")) return s.show(st.mid(5).toStdString());
    const QString screen = st.section('/', 0, 0);
    const QString what = st.section('/', 1);
    shell::ScreenWindow *w = s.existing(screen.toStdString());
    if (!w || !w->isVisible()) return false;
    if (what == "enter") {
        QApplication::setActiveWindow(w);
        QWidget *focused = QApplication::focusWidget();
        if (!focused || focused->window() != w) return false;
        QTest::keyClick(focused, Qt::Key_Return);
        return true;
    }
    if (!what.contains(':')) return click(s, qPrintable(screen), qPrintable(what));
    const QString kind = what.section(':', 0, 0);
    const QString arg = what.section(':', 1);
    if (kind == "item") return choose(s, qPrintable(screen), qPrintable(arg));
    if (kind == "menu") {
        auto *m = w->findChild<QMenu *>(arg);
        if (!m) return false;
        m->popup(QPoint(0, 0));
        m->hide();
        return true;
    }
    shell::SizeList *list = w->sizeList();
    if (!list) return false;
    if (kind == "pick") {
        list->setCurrentIndex(arg.toInt());
        emit list->activated(arg.toInt());
        return true;
    }
    if (kind == "type") {
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), arg);
        return true;
    }
    return false;
}

// Walks a road and checks where it ends: the one visible wizard screen, the
// text of one of its labels or lists, and the last shows and hides (where
// `last` names them).
inline void checkRoad(shell::Screens &s, const QStringList &steps, const QString &shown, const QString &control,
                      const QString &text, const QStringList &last)
{
    ShowHideLog log;
    for (const QString &st : steps) QVERIFY2(step(s, st), qPrintable(st));
    QCOMPARE(visibleWizardScreens(), QStringList{shown});
    QCOMPARE(textOf(s, shown, control), text);
    if (!last.isEmpty()) QCOMPARE(log.events.mid(log.events.size() - last.size()), last);
}

// A table of roads: each row walks `steps` and names the one wizard screen
// it ends on, a label or list of it and its text, and the last shows and
// hides where their order matters (checkRoadRow checks the current row).
inline void roadColumns()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("last");
}

inline void checkRoadRow(shell::Screens &s)
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QStringList, last);
    checkRoad(s, steps, shown, control, text, last);
}

// A test on the real catalogue: fresh screens for every test function, the
// start screen shown.
class GuideTest : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<shell::Screens> s_;
private slots:
    void initTestCase()
    {
        quietOffscreen();
        shell::setUpApplication(*qApp);
    }
    void init()
    {
        s_ = std::make_unique<shell::Screens>();
        s_->show("frmTypeofrepair");
    }
    void cleanup() { s_.reset(); }
};

} // namespace testing
