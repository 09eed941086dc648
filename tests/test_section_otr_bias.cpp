// Roads through the OTR and giant bias guide on the real catalogue: ZV or
// JX; ZV by ply rating and injury size, with the typed entry of 4 ply; JX by
// ply-rating range and injury size, with the ply list's load text.
#include "support.h"

#include "app.h"

using namespace shell;
using namespace testing;

namespace {

// Name of the ZV-or-JX question screen that the road reaches after kStart. The helpers and rows
// build steps on it in the form "screen/control".
const QString kEntry = "frmSectionGiantZVorJX";
// From the start screen: Section, OTR/Giant, Bias.
const QStringList kStart{"frmTypeofrepair/cmdSectionRepair", "frmSectionRepair/cmdOTR",
                         "frmSectionGiantRadialorBias/cmdBias"};

// Builds the ZV road: the start steps, the ZV answer, the ply button named from `ply`, then
// `more`. For "4" the ply step is "frmSectionOTRBias/cmd4ply".
QStringList zv(const QString &ply, const QStringList &more)
{
    // On this entry screen cmdRadial is the ZV answer, as the ZV rows and the ply question Back
    // row show.
    return kStart + QStringList{kEntry + "/cmdRadial", "frmSectionOTRBias/cmd" + ply + "ply"} + more;
}

// The JX road to the list of the range at `index` of the ply-rating list.
QStringList jx(int index, const QStringList &more)
{
    // The pick picks a range by its index in the ply-rating list, and Image2 is the GO! that
    // confirms it. In the rows, 0 opens the 4 ply list, 1 opens 8 ply, 4 opens 20 ply, 7 opens 36
    // ply and 11 opens 62 ply.
    return kStart + QStringList{kEntry + "/cmdBias", "frmSectionGiantBiasTRV/pick:" + QString::number(index),
                                "frmSectionGiantBiasTRV/Image2"} +
           more;
}

// ZV units are named by a code such as "3-2", so this takes text.
QString zvUnit(const char *unit) { return QString("Duvuror suggests a ZV %1 Repair Unit.").arg(unit); }
// JX units are plain numbers.
QString jxUnit(int unit) { return QString("Duvuror suggests a JX %1 Repair Unit.").arg(unit); }
// Refusal text shared by the ZV and JX refusal screens.
const QString kUnsafe = "The information you've provided indicates that it's unsafe to repair this type of injury.";
const QString kZvPlyQuestion = "What is the size of your tire?";
const QString kStartQuestion = "What type of repair do you have?";

} // namespace

// Drives the bias branch through the GuideTest helpers. Every slot hands them the session `s_`.
class SectionOtrBias : public GuideTest {
    Q_OBJECT

    void enter(const QStringList &steps)
    {
        // Steps run in order, and a failing step is named in the message.
        for (const QString &st : steps) QVERIFY2(step(*s_, st), qPrintable(st));
    }

private slots:
    // Each row gives the steps, then the screen and control to read, the expected text and the
    // expected show/hide events.
    void roads_data()
    {
        // Declares the columns that checkRoadRow reads back for each row.
        roadColumns();

        // mid keeps kStart plus the ZV answer (3 + 1 = 4 steps), so the road stops on the ply
        // question before any ply button.
        QTest::newRow("ZV shows first")
            << zv("4", {}).mid(0, kStart.size() + 1) << "frmSectionOTRBias" << "lblQuestion" << kZvPlyQuestion
            << QStringList{"show frmSectionOTRBias", "hide " + kEntry};
        // The JX answer swaps the order: the entry screen hides before the ply list shows. The
        // list holds its load text, not the "Tire Ply Rating." that a GO writes.
        QTest::newRow("JX hides first; the ply list shows its load text")
            << kStart + QStringList{kEntry + "/cmdBias"} << "frmSectionGiantBiasTRV" << "cmbInjury"
            << "Choose the Tire Ply Rating." << QStringList{"hide " + kEntry, "show frmSectionGiantBiasTRV"};

        // ZV: the entry at position k + 1 is numbered entry k.
        QTest::newRow("ZV 4 ply 1/2")
            << zv("4", {"frmSectionOTR4ply/pick:4", "frmSectionOTR4ply/Image2"}) << "frmSectionOTRZV32"
            << "lblSuggestion" << zvUnit("3-2") << QStringList{"show frmSectionOTRZV32", "hide frmSectionOTR4ply"};
        // By that rule pick:2 is entry 1.
        QTest::newRow("ZV 6 ply 1/4")
            << zv("6", {"frmSectionOTR6ply/pick:2", "frmSectionOTR6ply/Image2"}) << "frmSectionOTRZV2"
            << "lblSuggestion" << zvUnit("2") << QStringList{};
        QTest::newRow("ZV 6 ply 3/4 names the 4-2 unit")
            << zv("6", {"frmSectionOTR6ply/pick:5", "frmSectionOTR6ply/Image2"}) << "frmSectionOTRZV42"
            << "lblSuggestion" << zvUnit("4-2") << QStringList{};
        // pick:10 is entry 9, which already leads to the refusal, as entry 10 does in the next
        // row.
        QTest::newRow("ZV 6 ply 3")
            << zv("6", {"frmSectionOTR6ply/pick:10", "frmSectionOTR6ply/Image2"}) << "frmSectionOTRSorry"
            << "lblSuggestion" << kUnsafe << QStringList{};
        QTest::newRow("ZV 6 ply over 3")
            << zv("6", {"frmSectionOTR6ply/pick:11", "frmSectionOTR6ply/Image2"}) << "frmSectionOTRSorry"
            << "lblSuggestion" << kUnsafe << QStringList{};
        QTest::newRow("ZV 14 ply \"10 . 4\"")
            << zv("14", {"frmSectionOTR14ply/pick:11", "frmSectionOTR14ply/Image2"}) << "frmSectionOTRZV156"
            << "lblSuggestion" << zvUnit("15-6") << QStringList{};
        // This refusal is read on its banner label instead of its suggestion.
        QTest::newRow("ZV 14 ply over 4")
            << zv("14", {"frmSectionOTR14ply/pick:12", "frmSectionOTR14ply/Image2"}) << "frmSectionOTRSorry"
            << "lblBanner" << "Non-Repairable Injury" << QStringList{};
        QTest::newRow("ZV 18 ply 5")
            << zv("18", {"frmSectionOTR18ply/pick:12", "frmSectionOTR18ply/Image2"}) << "frmSectionOTRZV188"
            << "lblSuggestion" << zvUnit("18-8") << QStringList{};
        // Back from a ZV result skips the ply list and goes back to the ply question, hiding
        // first.
        QTest::newRow("ZV 20-24 ply 1/4; its Back goes to the ply question")
            << zv("20", {"frmSectionOTR20ply/pick:2", "frmSectionOTR20ply/Image2", "frmSectionOTRZV42/cmdBack"})
            << "frmSectionOTRBias" << "lblQuestion" << kZvPlyQuestion
            << QStringList{"hide frmSectionOTRZV42", "show frmSectionOTRBias"};
        // pick:0 is the list's heading. GO with it leaves the list on screen and writes the
        // "Injury Size." prompt.
        QTest::newRow("ZV heading leads nowhere")
            << zv("10", {"frmSectionOTR10ply/pick:0", "frmSectionOTR10ply/Image2"}) << "frmSectionOTR10ply"
            << "cmbInjury" << "Injury Size." << QStringList{};
        // Confirm, Back and the same ply button again: the list then shows the prompt, not its
        // earlier text.
        QTest::newRow("ZV list shown again after a confirm shows the prompt")
            << zv("12", {"frmSectionOTR12ply/pick:3", "frmSectionOTR12ply/Image2", "frmSectionOTRZV2/cmdBack",
                         "frmSectionOTRBias/cmd12ply"})
            << "frmSectionOTR12ply" << "cmbInjury" << "Injury Size." << QStringList{};
        // Start Over from a ZV result shows before it hides. The refusal in the next row hides
        // first, so the order depends on the screen.
        QTest::newRow("ZV 2 Start Over shows first")
            << zv("8", {"frmSectionOTR8ply/pick:2", "frmSectionOTR8ply/Image2", "frmSectionOTRZV2/cmdStartOver"})
            << "frmTypeofrepair" << "Question" << kStartQuestion
            << QStringList{"show frmTypeofrepair", "hide frmSectionOTRZV2"};
        QTest::newRow("ZV refusal Start Over hides first")
            << zv("16", {"frmSectionOTR16ply/pick:13", "frmSectionOTR16ply/Image2",
                         "frmSectionOTRSorry/cmdStartOver"})
            << "frmTypeofrepair" << "Question" << kStartQuestion
            << QStringList{"hide frmSectionOTRSorry", "show frmTypeofrepair"};
        // Typing into the 4 ply list: a leading number 1 to 9 moves on at
        // once, shows first and keeps the typed text; anything else stays.
        QTest::newRow("ZV 4 ply typed 3")
            << zv("4", {"frmSectionOTR4ply/type:3"}) << "frmSectionOTRZV32" << "lblSuggestion" << zvUnit("3-2")
            << QStringList{"show frmSectionOTRZV32", "hide frmSectionOTR4ply"};
        // "9" reads as entry 9, which on the 4 ply list is the over entry.
        QTest::newRow("ZV 4 ply typed 9 is the over entry")
            << zv("4", {"frmSectionOTR4ply/type:9"}) << "frmSectionOTRSorry" << "lblSuggestion" << kUnsafe
            << QStringList{};
        // A leading 0 is skipped, so "07" reads as 7 and names the 7-3 unit.
        QTest::newRow("ZV 4 ply typed 0 then 7")
            << zv("4", {"frmSectionOTR4ply/type:07"}) << "frmSectionOTRZV73" << "lblSuggestion" << zvUnit("7-3")
            << QStringList{};
        // "0" alone gives no number from 1 to 9, so the list stays and keeps the text.
        QTest::newRow("ZV 4 ply typed 0 stays")
            << zv("4", {"frmSectionOTR4ply/type:0"}) << "frmSectionOTR4ply" << "cmbInjury" << "0" << QStringList{};
        // A letter first means the following 5 is not read.
        QTest::newRow("ZV 4 ply typed letter stays")
            << zv("4", {"frmSectionOTR4ply/type:x5"}) << "frmSectionOTR4ply" << "cmbInjury" << "x5"
            << QStringList{};
        // Typed 5 moves on to ZV 5-3. After Back and cmd4ply the list still holds "5", unlike the
        // picked lists that show the prompt.
        QTest::newRow("ZV 4 ply keeps the typed text")
            << zv("4", {"frmSectionOTR4ply/type:5", "frmSectionOTRZV53/cmdBack", "frmSectionOTRBias/cmd4ply"})
            << "frmSectionOTR4ply" << "cmbInjury" << "5" << QStringList{};
        QTest::newRow("ZV 4 ply Back shows first")
            << zv("4", {"frmSectionOTR4ply/cmdBack"}) << "frmSectionOTRBias" << "lblQuestion" << kZvPlyQuestion
            << QStringList{"show frmSectionOTRBias", "hide frmSectionOTR4ply"};
        QTest::newRow("ZV ply question Back")
            << zv("4", {}).mid(0, kStart.size() + 1) + QStringList{"frmSectionOTRBias/cmdBack"} << kEntry << "lblQuestion"
            << "ZV or JX?" << QStringList{"hide frmSectionOTRBias", "show " + kEntry};

        // JX: a range from the ply list, then the size list of that range.
        QTest::newRow("JX ply list GO with nothing picked")
            << kStart + QStringList{kEntry + "/cmdBias", "frmSectionGiantBiasTRV/Image2"}
            << "frmSectionGiantBiasTRV" << "cmbInjury" << "Tire Ply Rating." << QStringList{};
        // pick:5 on the 4 ply list is the entry named over 2, which leads to the JX refusal.
        QTest::newRow("JX 2-4 over 2")
            << jx(0, {"frmSectionGiant4ply/pick:5", "frmSectionGiant4ply/Image2"}) << "frmSectionGiantSorry"
            << "lblSuggestion" << kUnsafe << QStringList{"hide frmSectionGiant4ply", "show frmSectionGiantSorry"};
        // pick:1 on the 8 ply list is an empty entry. Like a heading it leads nowhere, and GO
        // writes the prompt.
        QTest::newRow("JX 6-8 empty entry leads nowhere")
            << jx(1, {"frmSectionGiant8ply/pick:1", "frmSectionGiant8ply/Image2"}) << "frmSectionGiant8ply"
            << "cmbInjury" << "Injury Size." << QStringList{};
        QTest::newRow("JX 6-8 3")
            << jx(1, {"frmSectionGiant8ply/pick:7", "frmSectionGiant8ply/Image2"}) << "frmSectionGiant6"
            << "lblSuggestion" << jxUnit(6) << QStringList{};
        QTest::newRow("JX 6-8 over 3")
            << jx(1, {"frmSectionGiant8ply/pick:8", "frmSectionGiant8ply/Image2"}) << "frmSectionGiantSorry"
            << "lblSuggestion" << kUnsafe << QStringList{};
        // Image3 is a second GO! that confirms like Image2; upperGoTakesTheClick shows it is the
        // one that catches clicks where the two overlap.
        QTest::newRow("JX 18-20 7 by the upper GO!")
            << jx(4, {"frmSectionGiant20ply/pick:10", "frmSectionGiant20ply/Image3"}) << "frmSectionGiant12"
            << "lblSuggestion" << jxUnit(12) << QStringList{"hide frmSectionGiant20ply", "show frmSectionGiant12"};
        QTest::newRow("JX 30-36 11")
            << jx(7, {"frmSectionGiant36ply/pick:14", "frmSectionGiant36ply/Image2"}) << "frmSectionGiant20"
            << "lblSuggestion" << jxUnit(20) << QStringList{};
        QTest::newRow("JX 62+ 12")
            << jx(11, {"frmSectionGiant62ply/pick:15", "frmSectionGiant62ply/Image2"}) << "frmSectionGiant20"
            << "lblSuggestion" << jxUnit(20) << QStringList{};
        // Back from a JX result goes to the ply-rating list, not the size list it came from.
        QTest::newRow("JX result Back to the ply list, which shows its prompt")
            << jx(11, {"frmSectionGiant62ply/pick:1", "frmSectionGiant62ply/Image2", "frmSectionGiant8/cmdBack"})
            << "frmSectionGiantBiasTRV" << "cmbInjury" << "Tire Ply Rating."
            << QStringList{"hide frmSectionGiant8", "show frmSectionGiantBiasTRV"};
        QTest::newRow("JX result Start Over shows first")
            << jx(2, {"frmSectionGiant12ply/pick:6", "frmSectionGiant12ply/Image2", "frmSectionGiant8/cmdStartOver"})
            << "frmTypeofrepair" << "Question" << kStartQuestion
            << QStringList{"show frmTypeofrepair", "hide frmSectionGiant8"};
        QTest::newRow("JX refusal Start Over hides first")
            << jx(3, {"frmSectionGiant16ply/pick:10", "frmSectionGiant16ply/Image2",
                      "frmSectionGiantSorry/cmdStartOver"})
            << "frmTypeofrepair" << "Question" << kStartQuestion
            << QStringList{"hide frmSectionGiantSorry", "show frmTypeofrepair"};
        // Opening the Attention menu shows frmAttention while the result and its text stay.
        QTest::newRow("JX 4: opening Attention shows the warning")
            << jx(0, {"frmSectionGiant4ply/pick:1", "frmSectionGiant4ply/Image2", "frmSectionGiant4/menu:mnuAttention"})
            << "frmSectionGiant4" << "lblSuggestion" << jxUnit(4) << QStringList{"show frmAttention"};
        QTest::newRow("JX 4: its Warning item shows it too")
            << jx(0, {"frmSectionGiant4ply/pick:1", "frmSectionGiant4ply/Image2", "frmSectionGiant4/item:mnuWarning"})
            << "frmSectionGiant4" << "lblSuggestion" << jxUnit(4) << QStringList{"show frmAttention"};
        // The "!" opens the warning. The combo keeps its design text, which has no full stop.
        QTest::newRow("JX 62+ \"!\" shows the warning")
            << jx(11, {"frmSectionGiant62ply/cmdWarning"}) << "frmSectionGiant62ply" << "cmbInjury"
            << "Injury Size" << QStringList{"show frmAttention"};
        // The expected design text ends with a blank.
        QTest::newRow("JX 18-20 A-B item shows the A-B page")
            << jx(4, {"frmSectionGiant20ply/item:mnuABNonrepairableArea"}) << "frmSectionGiant20ply" << "cmbInjury"
            << "Injury Size " << QStringList{"show frmABnonrepair"};
        QTest::newRow("JX ply list Back")
            << kStart + QStringList{kEntry + "/cmdBias", "frmSectionGiantBiasTRV/cmdBack"} << kEntry
            << "lblQuestion" << "ZV or JX?" << QStringList{"hide frmSectionGiantBiasTRV", "show " + kEntry};
    }

    void roads()
    {
        // Runs the current row and checks its screen, text and events.
        checkRoadRow(*s_);
    }

    // The ply list writes its load text when it is loaded, not when it is
    // shown again: after its close box, and only then, it reads it afresh.
    void plyListLoadText()
    {
        // GO with nothing picked writes the prompt, Back leaves the list, and Bias shows the same
        // window again.
        enter(kStart + QStringList{kEntry + "/cmdBias", "frmSectionGiantBiasTRV/Image2",
                                   "frmSectionGiantBiasTRV/cmdBack", kEntry + "/cmdBias"});
        // The prompt survives the second Bias, so showing again does not rewrite the load text.
        QCOMPARE(textOf(*s_, "frmSectionGiantBiasTRV", "cmbInjury"), QString("Tire Ply Rating."));
        // A QPointer becomes null when its object is destroyed, so it can tell when closing has
        // deleted the window.
        QPointer<ScreenWindow> old = win(*s_, "frmSectionGiantBiasTRV");
        old->close();
        // QTRY_VERIFY keeps polling the event loop until the check holds or its timeout runs out,
        // because the deletion may be deferred.
        QTRY_VERIFY(old.isNull());
        // The entry screen is shown directly, since the road back to it passed through the closed
        // list.
        QVERIFY(s_->show(kEntry.toStdString()));
        QVERIFY(step(*s_, kEntry + "/cmdBias"));
        // The rebuilt list writes its load text again.
        QCOMPARE(textOf(*s_, "frmSectionGiantBiasTRV", "cmbInjury"), QString("Choose the Tire Ply Rating."));
    }

    // On the 18-20 list two GO! pictures share one place: a click there
    // reaches the upper one only, and moves on once.
    void upperGoTakesTheClick()
    {
        // pick:2 on the 20 ply list, with no GO yet; the click below confirms it and leads to JX
        // 6.
        enter(jx(4, {"frmSectionGiant20ply/pick:2"}));
        ScreenWindow *w = win(*s_, "frmSectionGiant20ply");
        auto *lower = control(*s_, "frmSectionGiant20ply", "Image2");
        // childAt takes canvas coordinates, which is what Image2's geometry is given in, so this
        // finds the topmost widget at Image2's centre.
        QWidget *hit = w->canvas()->childAt(lower->geometry().center());
        QVERIFY(hit);
        // Image3 lies on top there, so Image2 never gets a click at its own centre.
        QCOMPARE(hit->objectName(), QString("Image3"));
        ShowHideLog log;
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->rect().center());
        // One hide and one show prove a single confirm; a click that also reached Image2 would log
        // more.
        QCOMPARE(log.events, (QStringList{"hide frmSectionGiant20ply", "show frmSectionGiant6"}));
    }

    void jx10MaximizesButDoesNotMinimize()
    {
        // Shown directly, since only the window flags matter.
        s_->show("frmSectionGiant10");
        const auto flags = win(*s_, "frmSectionGiant10")->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    }

    // Built as designed, but no handler of any screen leads to it.
    void zvOrTrvIsUnreachable()
    {
        // The design must exist, so that the next check is about reachability alone.
        QVERIFY(catalogue().find("frmSectionGiantZVorTRV"));
        // Compares every target of every design's handlers, and a match fails with the name of the
        // design that leads there.
        for (const Design &d : catalogue().all())
            for (const auto &t : targetsOf(d)) QVERIFY2(t != "frmSectionGiantZVorTRV", d.name.c_str());
    }
};

// QTEST_MAIN supplies main and runs each private slot. The moc include is needed because Q_OBJECT
// is declared in this .cpp.
QTEST_MAIN(SectionOtrBias)
#include "test_section_otr_bias.moc"
