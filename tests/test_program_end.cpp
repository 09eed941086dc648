// The program's end: it ends once none of its windows is visible after a
// handler has run, however the last one went, and never while one is.
#include "support.h"

#include "layouts.h"

#include <QSignalSpy>
#include <QTimer>

using namespace shell;
using namespace shell::layout;
using namespace testing;

namespace {

// A wizard screen whose show-first go-to names itself: it shows itself, then
// hides itself, and no window is left.
Catalogue selfHiding()
{
    Catalogue c;
    auto a = wizard("A", "Guide");
    answerRow(a, {{"cmdSelf", "Self", 960, "A"}}, Order::ShowFirst);
    c.add(a);
    return c;
}

// One step as in support.h's step(), or "close:screen" for the close box, or
// "screen/Close Window" for the page's button that hides it.
bool act(Screens &s, const QString &st)
{
    if (st.startsWith("close:")) {
        ScreenWindow *w = s.existing(st.mid(6).toStdString());
        return w && w->isVisible() && w->close();
    }
    if (st.endsWith("/Close Window")) {
        const QString screen = st.section('/', 0, 0);
        ScreenWindow *w = s.existing(screen.toStdString());
        if (!w) return false;
        for (const Control &c : w->design().controls)
            if (std::holds_alternative<HideSelf>(c.onClick)) return click(s, qPrintable(screen), c.name.c_str());
        return false;
    }
    return step(s, st);
}

} // namespace

class ProgramEnding : public QObject {
    Q_OBJECT
    ProgramEnd *end_ = nullptr;

private slots:
    void initTestCase()
    {
        quietOffscreen();
        end_ = &setUpApplication(*qApp);
    }

    // Each road starts on the start screen alone; the program must not end
    // before its last step, and after it ends exactly where `ends` says.
    void lastWindowGoes_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("ends");
        QTest::newRow("close box of the start screen") << QStringList{"close:frmTypeofrepair"} << true;
        QTest::newRow("warning page outlives the start screen, then Close Window")
            << QStringList{"frmTypeofrepair/cmdWarning", "close:frmTypeofrepair", "frmAttention/Close Window"}
            << true;
        QTest::newRow("warning page outlives the start screen, then its close box")
            << QStringList{"frmTypeofrepair/cmdWarning", "close:frmTypeofrepair", "close:frmAttention"} << true;
        QTest::newRow("glossary and a term page, closed one by one")
            << QStringList{"frmTypeofrepair/item:mnuListofTerms", "close:frmTypeofrepair",
                           "frmGlossary1/type:1", "frmGlossary1/Image2", "frmGlossary1/Close Window",
                           "frmAdhesion/Close Window"}
            << true;
        QTest::newRow("page closed, start screen stays")
            << QStringList{"frmTypeofrepair/cmdWarning", "frmAttention/Close Window"} << false;
        QTest::newRow("start screen closed, page stays")
            << QStringList{"frmTypeofrepair/cmdWarning", "close:frmTypeofrepair"} << false;
        QTest::newRow("hide-first go-to") << QStringList{"frmTypeofrepair/cmdPunctureRepair"} << false;
        QTest::newRow("hide-first go-to and back")
            << QStringList{"frmTypeofrepair/cmdSectionRepair", "frmSectionRepair/cmdBack"} << false;
    }
    void lastWindowGoes()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, ends);
        Screens s;
        s.show("frmTypeofrepair");
        QSignalSpy ending(end_, &ProgramEnd::ending);
        for (int i = 0; i < steps.size(); ++i) {
            QVERIFY2(act(s, steps[i]), qPrintable(steps[i]));
            QCoreApplication::processEvents();
            const bool last = i == steps.size() - 1;
            QVERIFY2(ending.count() == (last && ends ? 1 : 0), qPrintable(steps[i]));
            QCOMPARE(ProgramEnd::anyWindowVisible(), !(last && ends));
        }
    }

    void goToThatHidesTheLastScreenEnds()
    {
        const Catalogue c = selfHiding();
        Screens s(c);
        s.show("A");
        QSignalSpy ending(end_, &ProgramEnd::ending);
        QVERIFY(click(s, "A", "cmdSelf"));
        QCoreApplication::processEvents();
        QCOMPARE(ending.count(), 1);
    }

    // The case that once left an invisible process behind, run in the
    // program's own event loop with the user's clicks as events of their own:
    // the loop must return by itself.
    void eventLoopReturnsAfterTheLastPageCloses()
    {
        Screens s;
        s.show("frmTypeofrepair");
        const QStringList steps{"frmTypeofrepair/cmdWarning", "close:frmTypeofrepair", "frmAttention/Close Window"};
        QStringList done;
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            if (done.size() < steps.size() && act(s, steps[done.size()])) done << steps[done.size()];
        });
        user.start(20);
        QTimer watchdog; // still running after it: the fault is back
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        watchdog.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(done, steps);
    }
};

QTEST_MAIN(ProgramEnding)
#include "test_program_end.moc"
