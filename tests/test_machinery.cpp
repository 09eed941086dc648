// The screen machinery on a small catalogue of its own: go-to orders, the
// life of an instance, the size list, its confirm and its typed entry.
#include "support.h"

#include "layouts.h"

#include <QLineEdit>
#include <QSignalSpy>

using namespace shell;
using namespace shell::layout;
using namespace testing;

namespace {

// Five wizard screens: A leads to B by two buttons that differ only in hide-and-show order, B and
// C go back to L, L holds a list read by index with a typed entry, and N a list read by leading
// number with its own load text.
Catalogue fixture()
{
    Catalogue c;
    auto a = wizard("A", "Guide");
    answerRow(a, {{"cmdHide", "&Hide first", 960, "B"}}, Order::HideFirst);
    answerRow(a, {{"cmdShow", "Show first", 3240, "B"}}, Order::ShowFirst, 600);
    back(a, "A", Order::HideFirst);
    c.add(a);

    auto b = wizard("B", "Guide");
    back(b, "L", Order::HideFirst);
    c.add(b);
    auto cc = wizard("C", "Guide");
    back(cc, "L", Order::HideFirst);
    c.add(cc);

    // A 4 ply kind of list: heading, empty entry, numbered entries, typed entry.
    auto l = wizard("L", "Guide");
    // Index reading with offset -1: a table value maps to index value minus offset, so 1 picks
    // index 2 ("1.   1/4  "), 2 index 3 and 3 index 4; the heading at 0 and the empty entry at 1
    // are covered by no row.
    narrowList(l, {"Injury Size",
                   {"All measurements in inches.", "", "1.   1/4  ", "2.   3/8  ", "3.   Over"},
                   {Reading::Index, -1, {{1, "B"}, {2, "C"}, {3, "C"}}, "Injury Size.", Order::ShowFirst}});
    // With a typed entry bound to the list's change, each edit is read at once and can leave the
    // screen without the confirm; typedEntry checks this.
    l.at("cmbInjury").onChange = TypedEntry{};
    back(l, "A", Order::HideFirst);
    c.add(l);

    // A list read by leading number, with a load text.
    auto n = wizard("N", "Guide");
    // Read by leading number with offset 0, the text's number is looked up directly: 1 goes to B,
    // 2 and 12 to C, anything else stays on N.
    wideList(n, {"Tire Size", {"1.   Group I", "2.   Group II", "12. Group XII"},
                 {Reading::LeadingNumber, 0, {{1, "B"}, {2, "C"}, {12, "C"}}, "Tire Size.", Order::HideFirst}});
    n.loadText = "Choose a size.";
    back(n, "A", Order::HideFirst);
    c.add(n);
    return c;
}

SizeList *listOf(Screens &s, const char *screen) { return control<SizeList>(s, screen, "cmbInjury"); }

void pick(SizeList *l, int index)
{
    // What a pick from the drop-down does.
    l->setCurrentIndex(index);
    emit l->activated(index);
}

void type(SizeList *l, const QString &text) { QTest::keyClicks(l->lineEdit(), text); }

} // namespace

class Machinery : public QObject {
    Q_OBJECT
    Catalogue cat_ = fixture();
    std::unique_ptr<Screens> s_;

private slots:
    void initTestCase() { quietOffscreen(); }
    // A fresh Screens per test on the same catalogue, so no window, pick or position carries over;
    // cleanup destroys it.
    void init() { s_ = std::make_unique<Screens>(cat_); }
    void cleanup() { s_.reset(); }

    void goToOrders_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("hide first") << "cmdHide" << QStringList{"hide A", "show B"};
        QTest::newRow("show first") << "cmdShow" << QStringList{"show B", "hide A"};
    }
    // The log starts after A is shown, so it holds only the click's hide and show, in the order
    // the button's Order sets.
    void goToOrders()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, events);
        s_->show("A");
        ShowHideLog log;
        QVERIFY(click(*s_, "A", qPrintable(button)));
        QCOMPARE(log.events, events);
        QCOMPARE(visibleScreens(), QStringList{"B"});
    }

    // The two shows must reuse the instance the hide made, and the top-level count confirms no
    // second window named B exists.
    void oneInstancePerScreen()
    {
        QVERIFY(s_->hide("B")); // a hide creates and loads, hidden
        auto *b = s_->existing("B");
        QVERIFY(b && !b->isVisible());
        s_->show("B");
        s_->show("B");
        QCOMPARE(s_->existing("B"), b);
        int count = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "B") ++count;
        QCOMPARE(count, 1);
    }

    // Back hides L rather than closing it, so index 3 ("2.   3/8  "), its pick and the moved
    // position are all still there when L is shown again.
    void hiddenScreenKeepsListAndPosition()
    {
        s_->show("L");
        auto *l = listOf(*s_, "L");
        pick(l, 3);
        s_->existing("L")->move(33, 44);
        const QPoint moved = s_->existing("L")->pos();
        QVERIFY(click(*s_, "L", "cmdBack"));
        QVERIFY(!visible(*s_, "L"));
        s_->show("L");
        QCOMPARE(listOf(*s_, "L")->text(), QString("2.   3/8  "));
        QCOMPARE(listOf(*s_, "L")->pick(), 3);
        QCOMPARE(s_->existing("L")->pos(), moved);
    }

    // The close box, unlike a hide, ends the instance: existing() forgets it at once, the window
    // object goes away later, which QTRY_VERIFY waits for, and the next show loads the design
    // afresh with no pick.
    void closeBoxLosesStateAndReloadsDesign()
    {
        s_->show("N");
        auto *l = listOf(*s_, "N");
        QCOMPARE(l->text(), QString("Choose a size.")); // the load text replaces the design text
        type(l, "abc");
        QPointer<ScreenWindow> old = s_->existing("N");
        old->move(10, 10);
        old->close();
        QVERIFY(!s_->existing("N"));
        QTRY_VERIFY(old.isNull());
        s_->show("N");
        QCOMPARE(listOf(*s_, "N")->text(), QString("Choose a size."));
        QCOMPARE(listOf(*s_, "N")->pick(), -1);
    }

    // A pick raises only picked(); any edit raises changed() and clears the pick, even when the
    // typed text equals an entry's.
    void pickRaisesNoChangeAndEditClearsPick()
    {
        s_->show("N");
        auto *l = listOf(*s_, "N");
        QSignalSpy changed(l, &SizeList::changed);
        QSignalSpy picked(l, &SizeList::picked);
        pick(l, 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(l->text(), QString("2.   Group II"));
        QCOMPARE(l->pick(), 1);
        type(l, "x");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(l->pick(), -1);
        // Typing an entry's exact text is no pick.
        l->lineEdit()->clear();
        type(l, "1.   Group I");
        QCOMPARE(l->pick(), -1);
        QTest::keyClick(l->lineEdit(), Qt::Key_Return);
        QCOMPARE(l->pick(), -1);
        // Nor is the focus leaving the field with that text.
        QApplication::setActiveWindow(s_->existing("N"));
        l->lineEdit()->setFocus();
        type(l, " ");
        QTest::keyClick(l->lineEdit(), Qt::Key_Backspace);
        control(*s_, "N", "cmdBack")->setFocus();
        QCOMPARE(l->pick(), -1);
        QCOMPARE(picked.count(), 1);
        // Picking the entry already current shows its text again.
        pick(l, 1);
        type(l, "zz");
        pick(l, 1);
        QCOMPARE(l->text(), QString("2.   Group II"));
        QCOMPARE(l->pick(), 1);
    }

    void arrowKeysPick()
    {
        s_->show("N");
        auto *l = listOf(*s_, "N");
        l->setFocus();
        QSignalSpy changed(l, &SizeList::changed);
        QTest::keyClick(l, Qt::Key_Down);
        QCOMPARE(l->pick(), 0);
        QCOMPARE(l->text(), QString("1.   Group I"));
        QCOMPARE(changed.count(), 0);
    }

    // An access key presses its button at once, not a moment later when the
    // user may have moved on and its window is hidden.
    void accessKeyPressesAtOnce()
    {
        s_->show("A");
        s_->existing("A")->activateWindow();
        QCoreApplication::processEvents();
        QTest::keyClick(s_->existing("A"), Qt::Key_H, Qt::AltModifier);
        QCOMPARE(visibleScreens(), QStringList{"B"});
        QTest::qWait(300); // and nothing follows it
        QCOMPARE(visibleScreens(), QStringList{"B"});
    }

    // The confirm writes its prompt on every path, and moves on only for an
    // entry its table covers.
    void confirmByIndex_data()
    {
        QTest::addColumn<int>("pickIndex");  // -1: no pick
        QTest::addColumn<QString>("typed");  // typed instead of a pick
        QTest::addColumn<QString>("shown");
        QTest::newRow("no pick") << -1 << "" << "L";
        QTest::newRow("heading") << 0 << "" << "L";
        QTest::newRow("empty entry") << 1 << "" << "L";
        QTest::newRow("entry 1") << 2 << "" << "B";
        QTest::newRow("entry 3") << 4 << "" << "C";
        QTest::newRow("typed entry text") << -1 << "All measurements in inches." << "L";
    }
    // Whatever the pick or typing, Image2 runs the confirm: only indexes 2 and 4 leave L, and in
    // every row the list ends with the prompt and no pick. Typing the heading's text is no pick,
    // so that row stays.
    void confirmByIndex()
    {
        QFETCH(int, pickIndex);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        s_->show("L");
        auto *l = listOf(*s_, "L");
        if (pickIndex >= 0) pick(l, pickIndex);
        if (!typed.isEmpty()) {
            l->lineEdit()->clear();
            type(l, typed);
        }
        QVERIFY(click(*s_, "L", "Image2"));
        QCOMPARE(visibleScreens(), QStringList{shown});
        QCOMPARE(l->text(), QString("Injury Size."));
        QCOMPARE(l->pick(), -1);
    }

    void confirmShowsTargetBeforeHiding()
    {
        s_->show("L");
        pick(listOf(*s_, "L"), 2);
        ShowHideLog log;
        QVERIFY(click(*s_, "L", "Image2"));
        QCOMPARE(log.events, (QStringList{"show B", "hide L"}));
        // Back finds the prompt and no pick.
        QVERIFY(click(*s_, "B", "cmdBack"));
        QCOMPARE(listOf(*s_, "L")->text(), QString("Injury Size."));
        QCOMPARE(listOf(*s_, "L")->pick(), -1);
    }

    // Rows trace the reader: 2.5 rounds to the even 2, "1 2" loses its blank and reads 12, 1.4
    // rounds to 1, and 65537 and 1E400 are out of range, so neither is read as a covered number.
    // The empty row keeps the load text, which reads as 0, covered by no row.
    void confirmByLeadingNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("design text") << "" << "N";
        QTest::newRow("2") << "2" << "C";
        QTest::newRow("2.5 is 2") << "2.5" << "C";
        QTest::newRow("1 2 is 12") << "1 2" << "C";
        QTest::newRow("1.4") << "1.4" << "B";
        QTest::newRow("uncovered 7") << "7" << "N";
        QTest::newRow("out of range") << "&HFFFFFFFF" << "N";
        QTest::newRow("65537 is no 1") << "65537" << "N";
        QTest::newRow("1E400") << "1E400" << "N";
    }
    void confirmByLeadingNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        s_->show("N");
        auto *l = listOf(*s_, "N");
        if (!typed.isEmpty()) {
            l->lineEdit()->clear();
            type(l, typed);
        }
        QVERIFY(click(*s_, "N", "Image2"));
        QCOMPARE(visibleScreens(), QStringList{shown});
        QCOMPARE(l->text(), QString("Tire Size."));
    }

    // The typed entry reads the text after each keystroke: "01" reads 0 after the first key and 1
    // after the second, and ".6" rounds to 1, both reaching B; 0, a letter, a lone sign and 4 are
    // covered by no table row.
    void typedEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digit 2") << "2" << "C";
        QTest::newRow("0 then 1") << "01" << "B";
        QTest::newRow("point then 6") << ".6" << "B";
        QTest::newRow("zero") << "0" << "L";
        QTest::newRow("letter") << "x" << "L";
        QTest::newRow("sign") << "-" << "L";
        QTest::newRow("uncovered 4") << "4" << "L";
        QTest::newRow("pasted out of range") << "&H10001" << "L";
        QTest::newRow("pasted 99999") << "99999" << "L";
    }
    void typedEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        s_->show("L");
        auto *l = listOf(*s_, "L");
        l->lineEdit()->clear();
        ShowHideLog log;
        // Pasted rows go in as one insert: typed key by key, "&H10001" would read "&H1" as 1 on
        // the way and leave for B.
        if (QString(QTest::currentDataTag()).startsWith("pasted")) l->lineEdit()->insert(typed);
        else type(l, typed);
        QCOMPARE(visibleScreens(), QStringList{shown});
        if (shown != "L") {
            // A typed entry shows its target before hiding L, and the list keeps the typed text
            // instead of a prompt.
            QCOMPARE(log.events.first(), "show " + shown); // show first
            QCOMPARE(l->text(), typed);                      // no prompt
        }
    }

    // Picking the heading and confirming leaves L in place; the prompt that confirm writes into
    // the list must not then set off the typed entry.
    void typedEntryIgnoresPromptAndPick()
    {
        s_->show("L");
        auto *l = listOf(*s_, "L");
        pick(l, 3); // a pick waits for GO!
        QCOMPARE(visibleScreens(), QStringList{"L"});
        pick(l, 0);
        QVERIFY(click(*s_, "L", "Image2")); // the prompt it writes sets off nothing
        QCOMPARE(visibleScreens(), QStringList{"L"});
        QCOMPARE(l->text(), QString("Injury Size."));
    }

    void hugeAndStrangeTextIsSafe()
    {
        s_->show("N");
        auto *l = listOf(*s_, "N");
        // Very long digits, very long junk, non-ASCII and control characters, an overflowing
        // exponent and a value above 32767; none reads as a covered number, so N stays.
        for (const QString &text : {QString(10000, u'9'), QString(10000, u'x'), QString::fromUtf16(u"\u00e9\u4e2d\x01\x7f"),
                                    QString("1E400"), QString("99999")}) {
            l->lineEdit()->setText(text);
            emit l->lineEdit()->textEdited(text);
            QVERIFY(click(*s_, "N", "Image2"));
            QCOMPARE(visibleScreens(), QStringList{"N"});
        }
    }
};

QTEST_MAIN(Machinery)
#include "test_machinery.moc"
