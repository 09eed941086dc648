// The three start screens on the real catalogue.
#include "support.h"

#include "app.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

using namespace shell;
using namespace testing;

// Each private slot below is a separate QtTest case, and QTEST_MAIN runs them in the order they
// are declared. A slot named with a _data suffix supplies the rows for the slot of the same name,
// which then runs once for each row.
class StartScreens : public GuideTest {
    Q_OBJECT

private slots:
    // At launch, exactly one window, the start screen, is shown. It has its designed canvas size
    // and title, sits centred on the primary screen, and can be minimized but not maximized.
    void startsAloneCentredAtDesignedSize()
    {
        QCOMPARE(visibleScreens(), QStringList{"frmTypeofrepair"});
        // This checks every top-level ScreenWindow, hidden ones included, not just the visible
        // ones, so it also fails if any other screen has been created, even unseen.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<ScreenWindow *>(w)) QCOMPARE(w->objectName(), QString("frmTypeofrepair"));
        auto *w = win(*s_, "frmTypeofrepair");
        QCOMPARE(w->canvas()->size(), QSize(362, 150));
        QCOMPARE(w->windowTitle(), QString("Duvuror Company"));
        // The available geometry leaves out taskbars and docks, so the window centres on the
        // usable part of the desktop.
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // A Manhattan distance of up to 2 allows for rounding when an odd size is halved; being
        // one pixel off on each axis sums to 2. The failure message prints the window's x, y,
        // width and height next to the target centre.
        QVERIFY2((w->geometry().center() - centre).manhattanLength() <= 2, qPrintable(QString("%1,%2 %3x%4 vs %5,%6").arg(w->geometry().x()).arg(w->geometry().y()).arg(w->width()).arg(w->height()).arg(centre.x()).arg(centre.y())));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    // Each row lists "screen/control" clicks in order, plus the single screen that must be the
    // only one visible afterwards. The "and back" rows check that cmdBack returns to the start
    // screen.
    void roads_data()
    {
        QTest::addColumn<QStringList>("clicks"); // screen/control
        QTest::addColumn<QString>("shown");
        QTest::newRow("puncture") << QStringList{"frmTypeofrepair/cmdPunctureRepair"} << "frmTypeoftire";
        QTest::newRow("section") << QStringList{"frmTypeofrepair/cmdSectionRepair"} << "frmSectionRepair";
        QTest::newRow("puncture and back")
            << QStringList{"frmTypeofrepair/cmdPunctureRepair", "frmTypeoftire/cmdBack"} << "frmTypeofrepair";
        QTest::newRow("section and back")
            << QStringList{"frmTypeofrepair/cmdSectionRepair", "frmSectionRepair/cmdBack"} << "frmTypeofrepair";
    }
    void roads()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, shown);
        // Every entry must contain exactly one '/'. The part before it names the screen and the
        // part after it names the control.
        for (const QString &c : clicks) {
            const auto parts = c.split('/');
            // QVERIFY2 ends the row at the first click that fails and reports that entry as
            // written.
            QVERIFY2(click(*s_, qPrintable(parts[0]), qPrintable(parts[1])), qPrintable(c));
        }
        // Comparing against a one-element list also proves that the earlier screen was hidden and
        // not left open.
        QCOMPARE(visibleScreens(), QStringList{shown});
    }

    // Pins the start screen's designed look: a button's exact geometry and font, the banner
    // label's text and weight, and the warning button's Button palette colour.
    void startScreenLooks()
    {
        auto *puncture = control<Button>(*s_, "frmTypeofrepair", "cmdPunctureRepair");
        QCOMPARE(puncture->geometry(), QRect(57, 88, 81, 33));
        QVERIFY(puncture->isFlat());
        QCOMPARE(puncture->font().family(), QString("Liberation Sans"));
        QCOMPARE(puncture->font().pixelSize(), 11);
        auto *banner = control<QLabel>(*s_, "frmTypeofrepair", "Label1");
        QCOMPARE(banner->text(), QString("Duvuror Tire Repair Guide"));
        QVERIFY(banner->font().bold());
        QCOMPARE(banner->font().pixelSize(), 16);
        // control yields a null pointer for this name, so the start screen must have no back
        // button.
        QVERIFY(!control(*s_, "frmTypeofrepair", "cmdBack"));
        auto *warn = control<Button>(*s_, "frmTypeofrepair", "cmdWarning");
        QCOMPARE(warn->palette().color(QPalette::Button), QColor(0xC0, 0xC0, 0xC0));
    }

    // The start screen's three buttons are out of the Tab cycle; on the
    // section question Tab skips "!".
    void focus()
    {
        // With ClickFocus, the mouse can give these buttons focus but Tab never stops on them.
        for (const char *name : {"cmdWarning", "cmdPunctureRepair", "cmdSectionRepair"})
            QCOMPARE(control(*s_, "frmTypeofrepair", name)->focusPolicy(), Qt::ClickFocus);
        QVERIFY(click(*s_, "frmTypeofrepair", "cmdSectionRepair"));
        auto *w = win(*s_, "frmSectionRepair");
        // The window must be active before QApplication::focusWidget reports the focus inside it;
        // the focus starts on cmdBack.
        QApplication::setActiveWindow(w);
        QCOMPARE(QApplication::focusWidget(), control(*s_, "frmSectionRepair", "cmdBack"));
        QStringList order;
        // Five Tabs from cmdBack should pass through the four answers and wrap back to cmdBack,
        // which proves cmdWarning is never in the cycle.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"cmdPassenger", "cmdTruck", "cmdTractor", "cmdOTR", "cmdBack"}));
    }

    // Controls are stacked as designed: the canvas lists its children bottom
    // first, so read backwards they run topmost first.
    void stackingOrder_data()
    {
        // Each row gives a screen and its control names ordered topmost first.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("topmostFirst");
        QTest::newRow("type of repair")
            << "frmTypeofrepair"
            << QStringList{"cmdWarning", "cmdPunctureRepair", "cmdSectionRepair", "Image1", "Question", "Label1"};
        QTest::newRow("type of tire")
            << "frmTypeoftire"
            << QStringList{"cmdWarning", "cmdBack", "cmdTruck", "cmdPassenger", "lblBack", "Image1", "Question",
                           "Label1"};
        QTest::newRow("section repair")
            << "frmSectionRepair"
            << QStringList{"cmdOTR", "cmdTractor", "cmdTruck", "cmdPassenger", "cmdBack", "cmdWarning", "lblBack",
                           "Question", "Label1", "Image1"};
    }
    void stackingOrder()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, topmostFirst);
        // The screen is shown first so that its window exists before it is looked up.
        s_->show(screen.toStdString());
        QStringList got;
        // Prepending reverses children(), which is ordered bottom first. For example, children
        // Image1 then Label1 become Label1 then Image1. Children that are not widgets are skipped.
        for (QObject *child : win(*s_, qPrintable(screen))->canvas()->children())
            if (child->isWidgetType()) got.prepend(child->objectName());
        QCOMPARE(got, topmostFirst);
    }

    // The puncture question's Tab cycle: answers, then "<", then "!".
    void punctureQuestionTabCycle()
    {
        QVERIFY(click(*s_, "frmTypeofrepair", "cmdPunctureRepair"));
        QApplication::setActiveWindow(win(*s_, "frmTypeoftire"));
        // The starting focus is recorded before any Tab. After four Tabs the list holds five
        // names, and cmdPassenger at both ends shows the cycle closes after four stops.
        QStringList order{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"cmdPassenger", "cmdTruck", "cmdBack", "cmdWarning", "cmdPassenger"}));
    }

    // Checks keyboard use: Return on a focused button activates it like a click, the start
    // screen's button text has no '&', and the section screen gives Alt+S to cmdTractor but no
    // shortcut to cmdOTR.
    void accessKeysAndEnter()
    {
        QVERIFY(click(*s_, "frmTypeofrepair", "cmdPunctureRepair"));
        auto *w = win(*s_, "frmTypeoftire");
        QApplication::setActiveWindow(w);
        // Focus starts on the first answer; Enter presses it, as the space bar would.
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdPassenger"));
        auto *back = control<QPushButton>(*s_, "frmTypeoftire", "cmdBack");
        back->setFocus();
        // cmdBack is given focus first so that Return goes to it and not to cmdPassenger, where
        // the focus starts.
        QTest::keyClick(back, Qt::Key_Return);
        QCOMPARE(visibleScreens(), QStringList{"frmTypeofrepair"});
        QCOMPARE(control<QPushButton>(*s_, "frmTypeofrepair", "cmdSectionRepair")->text(), QString("Section"));
        QVERIFY(click(*s_, "frmTypeofrepair", "cmdSectionRepair"));
        QCOMPARE(control<QPushButton>(*s_, "frmSectionRepair", "cmdTractor")->shortcut(),
                 QKeySequence(Qt::ALT | Qt::Key_S));
        QCOMPARE(control<QPushButton>(*s_, "frmSectionRepair", "cmdOTR")->shortcut(), QKeySequence());
    }

    // Walks the start screen's menu bar in order. Each title's menu is written as
    // "objectName:text" and followed by its items, so the expected list fixes names, '&' access
    // keys and order together.
    void standardMenu()
    {
        const QStringList expected{"mnuAttention:&Attention", "mnuWarning:&Warning",
                                   "mnuAboutDuvuror:&About Duvuror", "mnuDuvurorCompany:&Duvuror Company",
                                   "mnuDiagrams:&Diagrams", "mnuABnonrepairablearea:&A-B Nonrepairable Area",
                                   "mnuVozoruzrepairunit:&Vozoruz Repair Unit",
                                   "mnuRadialSidewallInjury:&Radial Sidewall Injury",
                                   "mnuGlossary:&Glossary", "mnuListofTerms:&List of Terms"};
        QStringList got;
        for (QAction *title : win(*s_, "frmTypeofrepair")->menuBar()->actions()) {
            // title->menu() is dereferenced without a check, so every top-level menu bar action
            // must carry a menu.
            got << title->menu()->objectName() + ":" + title->text();
            for (QAction *item : title->menu()->actions()) got << item->objectName() + ":" + item->text();
        }
        QCOMPARE(got, expected);
    }
};

QTEST_MAIN(StartScreens)
#include "test_start_screens.moc"
