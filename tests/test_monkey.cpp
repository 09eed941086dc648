// A seeded random walk over the real windows: clicks on buttons, labels and
// pictures, picks from the real drop-down, typed and pasted text (junk
// included), keys, menus and close boxes, and now and then the machinery's
// go-to to any declared wizard screen or its opening of any page, so that
// every window is walked. After every event the invariants hold:
//   - nothing reports (no warning from the toolkit; the sanitizers abort);
//   - at most one wizard screen is visible;
//   - no screen exists twice;
//   - a page hides nothing but itself and shows no wizard screen;
//   - the program ends exactly when no window is visible after the event.
// When the program ends the walk starts it again.
//
// MONKEY_SEED picks the walk, MONKEY_EVENTS its length (50000), and
// MONKEY_SECONDS bounds its time (240; a walk that needs longer fails). A
// failure names its seed and event; MONKEY_SEED=<seed> MONKEY_EVENTS=<event>
// MONKEY_VERBOSE=1 replays it.
#include "support.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <set>

using namespace shell;
using namespace testing;

namespace {

QStringList reports; // warnings the toolkit gave during the walk

void watchReports()
{
    qInstallMessageHandler([](QtMsgType t, const QMessageLogContext &, const QString &m) {
        if (t == QtDebugMsg || t == QtInfoMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(m));
            return;
        }
        if (m.startsWith(QLatin1String("This plugin does not support"))) return; // the offscreen platform
        // Shaping a script that no installed font covers (Tibetan typed as junk).
        if (m.contains(QLatin1String("OpenType support missing for"))) return;
        reports << m;
    });
}

qint64 envNumber(const char *name, qint64 fallback)
{
    bool ok = false;
    const qint64 v = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? v : fallback;
}

// Texts a user might type or paste, the awkward ones first.
QStringList junk()
{
    return {
        "1E400", "&HFFFFFFFF", "&H7FFF", "&h8000", "&O77777", "-32768.5", "32767.5", "99999", QString(5000, u'9'),
        QString(5000, u'0') + "3", "2.5", "1 2", "0", "-", ".", "x", "abc", "Tire Size.", "1.   Adhesion",
        QString::fromUtf16(u"\u00e9\u4e2d\u6587"), QString::fromUtf16(u"\uff11\uff12"),
        QString::fromUtf16(u"\u0663"), QString::fromUtf16(u"\U0001F600 3"), QString::fromUtf16(u"\u00a05"),
        QString::fromUtf16(u"\x01\x02\x7f"), "\t\n4", "4\r5", " ", "", QString(300, u'x'),
    };
}

QString describe(const QWidget *w)
{
    return w ? w->window()->objectName() + "/" + w->objectName() : QString("-");
}

QList<ScreenWindow *> visibleWindows()
{
    QList<ScreenWindow *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *s = qobject_cast<ScreenWindow *>(w); s && s->isVisible()) out << s;
    // topLevelWidgets() has no fixed order; the walk must replay.
    std::sort(out.begin(), out.end(), [](auto *a, auto *b) { return a->objectName() < b->objectName(); });
    return out;
}

QSet<QString> namesOf(const QList<ScreenWindow *> &windows)
{
    QSet<QString> out;
    for (auto *w : windows) out << w->objectName();
    return out;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Walk {
public:
    Walk(quint64 seed, ProgramEnd &end) : seed_(seed), rng_(seed), junk_(junk())
    {
        QObject::connect(&end, &ProgramEnd::ending, [this] { ++endings_; });
        start();
    }

    qint64 events() const { return events_; }
    std::size_t seen() const { return seen_.size(); }
    std::size_t declared() const { return catalogue().names().size(); }
    int starts() const { return starts_; }
    QStringList unseen() const
    {
        QStringList out;
        for (const auto &name : catalogue().names())
            if (!seen_.count(QString::fromStdString(name))) out << QString::fromStdString(name);
        return out;
    }

    // One event and the invariants after it; an empty string when all hold.
    QString step()
    {
        ++events_;
        // A popup left open is closed, as a click elsewhere would.
        while (QWidget *p = QApplication::activePopupWidget()) p->close();
        settle();
        endings_ = 0;
        reports.clear();
        picked_ = {};

        // Names only: the event may close a window, and its close deletes it.
        const QList<ScreenWindow *> before = visibleWindows();
        const QSet<QString> was = namesOf(before);
        ScreenWindow *target = pickTarget(before);
        const QString targetName = target->objectName();
        const bool onPage = target->design().kind != WindowKind::Wizard;
        what_ = targetName + ": ";
        act(*target);
        settle();

        const QList<ScreenWindow *> after = visibleWindows();
        for (auto *w : after) seen_.insert(w->objectName());
        history_ << what_;
        if (history_.size() > 12) history_.removeFirst();

        if (!reports.isEmpty()) return "the toolkit reported: " + reports.join(" | ");
        if (picked_.list) {
            // A pick shows the entry's text and picks it, also where it moved on.
            const QString entry = picked_.list->itemText(picked_.row);
            if (picked_.list->pick() != picked_.row || picked_.list->text() != entry)
                return QString("after the pick the list shows \"%1\", entry %2 picked")
                    .arg(picked_.list->text())
                    .arg(picked_.list->pick());
        }
        QStringList wizards;
        for (auto *w : after)
            if (w->design().kind == WindowKind::Wizard) wizards << w->objectName();
        if (wizards.size() > 1) return "wizard screens visible: " + wizards.join(", ");
        if (QString twice = duplicate(); !twice.isEmpty()) return twice;
        if (onPage) {
            const QSet<QString> is = namesOf(after);
            for (const QString &n : was - is)
                if (n != targetName) return "a page hid " + n;
            for (auto *w : after)
                if (!was.contains(w->objectName()) && w->design().kind == WindowKind::Wizard)
                    return "a page showed " + w->objectName();
        }
        const bool none = after.isEmpty() && !ProgramEnd::anyWindowVisible();
        if (endings_ != (none ? 1 : 0))
            return QString("the program %1 with %2 windows visible")
                .arg(endings_ ? "ended" : "runs on")
                .arg(after.size());
        if (none) start();
        return {};
    }

    QString failure(const QString &broken) const
    {
        return QString("seed %1, event %2 (%3): %4\nlast events:\n  %5\nreplay: MONKEY_SEED=%1 MONKEY_EVENTS=%2 "
                       "MONKEY_VERBOSE=1")
            .arg(seed_)
            .arg(events_)
            .arg(what_, broken, history_.join("\n  "));
    }

    const QString &lastEvent() const { return what_; }

private:
    void start()
    {
        ++starts_;
        s_.reset();
        settle();
        s_ = std::make_unique<Screens>();
        s_->show("frmTypeofrepair");
        settle();
        endings_ = 0;
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> T any(const QList<T> &l) { return l.at(below(int(l.size()))); }

    // Mostly the wizard screen; a page about one time in four.
    ScreenWindow *pickTarget(const QList<ScreenWindow *> &visible)
    {
        QList<ScreenWindow *> wizard, pages;
        for (auto *w : visible) (w->design().kind == WindowKind::Wizard ? wizard : pages) << w;
        if (!wizard.isEmpty() && (pages.isEmpty() || chance(75))) return any(wizard);
        return any(pages);
    }

    void act(ScreenWindow &w)
    {
        const int roll = below(100);
        SizeList *list = w.sizeList();
        if (roll < 30) clickButton(w);
        else if (roll < 40) clickLabelOrPicture(w);
        else if (roll < 50 && list) pickFromDropDown(*list);
        else if (roll < 60 && list) typeInto(*list);
        else if (roll < 65 && list) pasteInto(*list);
        else if (roll < 78) pressKey(w);
        else if (roll < 88) useMenu(w);
        else if (roll < 90) closeBox(w);
        else if (roll < 94) goAnywhere(w);
        else clickButton(w);
    }

    void clickButton(ScreenWindow &w)
    {
        QList<QAbstractButton *> buttons;
        for (auto *b : w.findChildren<QAbstractButton *>())
            if (b->isVisible() && b->isEnabled()) buttons << b;
        if (buttons.isEmpty()) return closeBox(w);
        QAbstractButton *b = any(buttons);
        what_ += "click " + b->objectName();
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    }

    void clickLabelOrPicture(ScreenWindow &w)
    {
        const QList<ClickLabel *> labels = w.findChildren<ClickLabel *>();
        if (labels.isEmpty()) return clickButton(w);
        ClickLabel *l = any(labels);
        // A list is mostly confirmed: the GO! picture more often than the rest.
        for (const Control &c : w.design().controls)
            if (std::holds_alternative<Confirm>(c.onClick) && chance(60))
                if (auto *go = w.findChild<ClickLabel *>(QString::fromStdString(c.name))) l = go;
        what_ += "click " + l->objectName();
        const QPoint at(below(qMax(1, l->width())), below(qMax(1, l->height())));
        QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Opens the real drop-down and clicks an entry in it, or walks it with the keys.
    void pickFromDropDown(SizeList &list)
    {
        if (list.count() == 0) return typeInto(list);
        const int row = below(list.count());
        list.showPopup();
        QAbstractItemView *view = list.view();
        const QModelIndex index = view->model()->index(row, list.modelColumn(), view->rootIndex());
        picked_ = {&list, row};
        if (chance(70)) {
            what_ += QString("pick entry %1 with the mouse").arg(row);
            view->scrollTo(index);
            const QPoint at = view->visualRect(index).center();
            QTest::mouseMove(view->viewport(), at);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        } else {
            what_ += QString("pick entry %1 with the keys").arg(row);
            view->setCurrentIndex(index);
            QTest::keyClick(view, Qt::Key_Return);
        }
    }

    QString someText(const SizeList &list)
    {
        const int roll = below(100);
        if (roll < 35) return any(junk_);
        if (roll < 60) return QString::number(below(50));
        if (roll < 75 && list.count() > 0) return list.itemText(below(list.count()));
        QString t; // a few characters of anything, control characters included
        for (int n = 1 + below(6); n > 0; --n) t += QChar(char16_t(chance(70) ? 32 + below(95) : below(0x3000)));
        return t;
    }

    // A key press and release for each character, whatever it is (QTest's
    // keyClicks knows Latin-1 only).
    static void typeChars(QWidget *to, const QString &text)
    {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            Qt::Key key = Qt::Key_unknown;
            if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || u == u' ') key = Qt::Key(u);
            else if (u >= u'a' && u <= u'z') key = Qt::Key(u - 32);
            else if (u == u'\t') key = Qt::Key_Tab;
            else if (u == u'\n' || u == u'\r') key = Qt::Key_Return;
            else if (u == 8) key = Qt::Key_Backspace;
            else if (u == 0x1b) key = Qt::Key_Escape;
            else if (u == 0x7f) key = Qt::Key_Delete;
            QTest::sendKeyEvent(QTest::Press, to, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, to, key, QString(c), Qt::NoModifier);
        }
    }

    void typeInto(SizeList &list)
    {
        QLineEdit *edit = list.lineEdit();
        edit->setFocus();
        if (chance(50)) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QString t = someText(list);
        if (t.size() > 400) t.truncate(400); // long texts are pasted; typing them key by key adds nothing
        what_ += "type \"" + t.left(40) + (t.size() > 40 ? "...\"" : "\"");
        typeChars(edit, t);
    }

    void pasteInto(SizeList &list)
    {
        QLineEdit *edit = list.lineEdit();
        edit->setFocus();
        if (chance(50)) edit->selectAll();
        const QString t = someText(list);
        QGuiApplication::clipboard()->setText(t);
        what_ += "paste \"" + t.left(40) + (t.size() > 40 ? "...\"" : "\"");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    void pressKey(ScreenWindow &w)
    {
        static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Up, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier},
            {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_A, Qt::AltModifier}, {Qt::Key_G, Qt::AltModifier}, {Qt::Key_D, Qt::AltModifier},
            {Qt::Key_S, Qt::AltModifier}, {Qt::Key_F4, Qt::AltModifier},
        };
        const auto [key, mods] = keys[std::size_t(below(int(keys.size())))];
        // Keys go to the active window, and its shortcuts answer them: make
        // the target the window the system has active, as a click on it would.
        w.activateWindow();
        settle();
        if (QGuiApplication::focusWindow() != w.windowHandle()) QApplication::setActiveWindow(&w);
        QWidget *to = QApplication::focusWidget();
        if (!to || to->window() != &w) to = &w;
        what_ += QString("key %1 on %2").arg(QKeySequence(key | mods).toString(), describe(to));
        QTest::keyClick(to, key, mods);
    }

    // Clicks a title in the menu bar, then an item of the menu that opens, or Escape.
    void useMenu(ScreenWindow &w)
    {
        QMenuBar *bar = w.menuBar();
        QList<QMenu *> menus;
        if (bar)
            for (QAction *a : bar->actions())
                if (a->menu() && a->isVisible()) menus << a->menu();
        if (menus.isEmpty()) return clickButton(w);
        QMenu *m = any(menus);
        what_ += "menu " + m->objectName();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(m->menuAction()).center());
        const QList<QAction *> items = m->actions();
        if (!m->isVisible() || items.isEmpty() || chance(15)) {
            if (m->isVisible()) QTest::keyClick(m, Qt::Key_Escape);
            return;
        }
        QAction *item = any(items);
        what_ += " item " + item->objectName();
        QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(item).center());
    }

    void closeBox(ScreenWindow &w)
    {
        what_ += "close box";
        w.close();
    }

    // The machinery's own go-to to any declared wizard screen, or its
    // opening of any page, so the walk comes to every window.
    void goAnywhere(ScreenWindow &w)
    {
        if (w.design().kind != WindowKind::Wizard) return clickButton(w); // pages lead to no wizard screen
        const std::string target = names_[std::size_t(below(int(names_.size())))];
        what_ += QString("go to %1").arg(QString::fromStdString(target));
        if (catalogue().find(target)->kind != WindowKind::Wizard) s_->run(OpenPage{target}, w);
        else s_->goTo(w, target, chance(50) ? Order::HideFirst : Order::ShowFirst);
    }

    // Every window alive is the one instance its screen's slot holds.
    QString duplicate() const
    {
        std::map<QString, int> count;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<ScreenWindow *>(w)) {
                if (++count[s->objectName()] > 1) return s->objectName() + " exists twice";
                if (s_->existing(s->objectName().toStdString()) != s) return s->objectName() + " outside its slot";
            }
        return {};
    }

    quint64 seed_;
    std::mt19937_64 rng_;
    QStringList junk_;
    const std::vector<std::string> &names_ = catalogue().names();
    std::unique_ptr<Screens> s_;
    std::set<QString> seen_;
    QStringList history_;
    QString what_;
    struct {
        QPointer<SizeList> list;
        int row = -1;
    } picked_;
    qint64 events_ = 0;
    int endings_ = 0;
    int starts_ = 0;
};

} // namespace

class Monkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        watchReports();
        setUpApplication(*qApp);
    }

    void randomWalkKeepsTheInvariants()
    {
        const quint64 seed = quint64(envNumber("MONKEY_SEED", 1));
        const qint64 events = envNumber("MONKEY_EVENTS", 50000);
        const qint64 budgetMs = envNumber("MONKEY_SECONDS", 240) * 1000;
        const bool verbose = envNumber("MONKEY_VERBOSE", 0) != 0;
        QElapsedTimer clock;
        clock.start();
        Walk walk(seed, *qApp->findChild<ProgramEnd *>());
        while (walk.events() < events && clock.elapsed() < budgetMs) {
            const QString broken = walk.step();
            if (verbose) qInfo("%lld %s", walk.events(), qPrintable(walk.lastEvent()));
            if (!broken.isEmpty()) QFAIL(qPrintable(walk.failure(broken)));
        }
        qInfo("seed %llu: %lld events, %zu of %zu windows seen, %d starts, %.1f s", seed, walk.events(), walk.seen(),
              walk.declared(), walk.starts(), clock.elapsed() / 1000.0);
        if (verbose) qInfo("never seen: %s", qPrintable(walk.unseen().join(", ")));
        QVERIFY2(walk.events() == events, "the time ran out before the walk's end");
    }
};

QTEST_MAIN(Monkey)
#include "test_monkey.moc"
