// Roads through the passenger section guide on the real catalogue: radial
// tires by speed rating, location and size; bias tires by ply rating and a
// size list, with its confirm, its prompt and the typed entry of 4 ply.
#include "support.h"

#include "app.h"
#include "leading_number.h"

#include <QLineEdit>

using namespace shell;
using namespace testing;

namespace {

// From the start screen: Section, then Passenger.
const QStringList kPassenger{"frmTypeofrepair/cmdSectionRepair", "frmSectionRepair/cmdPassenger"};
// The radial and bias roads split at the radial-or-bias question.
const QStringList kRadial = kPassenger + QStringList{"frmPassengerRadialorBias/cmdRadial"};
const QStringList kBias = kPassenger + QStringList{"frmPassengerRadialorBias/cmdBias"};

QStringList bias(const QString &ply, const QStringList &more)
{
    // Adds the ply button for `ply` (for "4", "frmSectionPassengerBias/cmd4ply"), then `more`.
    return kBias + QStringList{"frmSectionPassengerBias/cmd" + ply + "ply"} + more;
}

// Radial results name Vozoruz units by number; bias results name ZV units by code.
QString vozoruz(int unit) { return QString("Duvuror suggests you use a Vozoruz %1 Repair Unit.").arg(unit); }
QString zv(const char *unit) { return QString("Duvuror suggests a ZV %1 Repair Unit.").arg(unit); }
// Radial refusals use this text, while bias refusals use kUnsafe.
const QString kCannotBeFixed = "The information you've provided suggests the injury cannot be fixed.";
const QString kUnsafe = "The information you've provided indicates that it's unsafe to repair this type of injury.";
// Text of the speed question, read after Backs that return to it.
const QString kSpeedQuestion = "What size is the tire?";

} // namespace

// Drives the passenger branch through the GuideTest helpers with the session `s_`.
class SectionPassenger : public GuideTest {
    Q_OBJECT

private slots:
    void roads_data()
    {
        roadColumns();

        // Radial: each rating has its own location and size questions.
        QTest::newRow("Q crown up to 3/4")
            << kRadial + QStringList{"frmPassengerRadialSpeed/cmdQ", "frmPassengerRadialLocationQ/Command2",
                                     "frmPassengerRadialCrownQ/Command2"}
            << "frmPassengerRadialUnit14" << "lblSuggestion" << vozoruz(14)
            << QStringList{"hide frmPassengerRadialCrownQ", "show frmPassengerRadialUnit14"};
        // Each speed rating has its own location and size screens, named with its letter.
        QTest::newRow("S sidewall 3/8 x 1 1/4")
            << kRadial + QStringList{"frmPassengerRadialSpeed/cmdS", "frmPassengerRadialLocationS/Command3",
                                     "frmPassengerRadialSidewallS/Command2"}
            << "frmPassengerRadialUnit12" << "lblSuggestion" << vozoruz(12) << QStringList{};
        // "enter" on the location screen gives the sidewall answer, the one Command3 gives.
        QTest::newRow("S location: Enter answers sidewall")
            << kRadial + QStringList{"frmPassengerRadialSpeed/cmdS", "frmPassengerRadialLocationS/enter"}
            << "frmPassengerRadialSidewallS" << "Label1" << "What size is the injury?" << QStringList{};
        QTest::newRow("H shoulder other")
            << kRadial + QStringList{"frmPassengerRadialSpeed/cmdH", "frmPassengerRadialLocationH/Command1",
                                     "frmPassengerRadialShoulderH/Command2"}
            << "frmPassengerRadialUnitSorry" << "lblSuggestion" << kCannotBeFixed << QStringList{};
        QTest::newRow("V sidewall 1/8 x 1/8")
            << kRadial + QStringList{"frmPassengerRadialSpeed/cmdV", "frmPassengerRadialLocationV/Command3",
                                     "frmPassengerRadialSidewallV/Command1"}
            << "frmPassengerRadialUnit10" << "lblSuggestion" << vozoruz(10) << QStringList{};
        QTest::newRow("Z crown up to 1/8")
            << kRadial + QStringList{"frmPassengerRadialSpeed/cmdZ", "frmPassengerRadialLocationZ/Command2",
                                     "frmPassengerRadialCrownZ/Command1"}
            << "frmPassengerRadialUnit10" << "lblSuggestion" << vozoruz(10) << QStringList{};
        // Z has no sidewall size question: the sidewall screen shows the refusal text itself.
        QTest::newRow("Z sidewall refused at once")
            << kRadial + QStringList{"frmPassengerRadialSpeed/cmdZ", "frmPassengerRadialLocationZ/Command3"}
            << "frmPassengerRadialSidewallZ" << "lblSuggestion" << kCannotBeFixed
            << QStringList{"hide frmPassengerRadialLocationZ", "show frmPassengerRadialSidewallZ"};
        // Back from that refusal returns to the Z location question.
        QTest::newRow("Z sidewall refusal, Back to its location")
            << kRadial + QStringList{"frmPassengerRadialSpeed/cmdZ", "frmPassengerRadialLocationZ/Command3",
                                     "frmPassengerRadialSidewallZ/cmdBack"}
            << "frmPassengerRadialLocationZ" << "Label1" << "Where is the location of the injury?" << QStringList{};
        // Back from a radial result skips the location and size and goes to the speed question.
        QTest::newRow("result Back skips to the speed question")
            << kRadial + QStringList{"frmPassengerRadialSpeed/cmdQ", "frmPassengerRadialLocationQ/Command1",
                                     "frmPassengerRadialShoulderQ/Command1", "frmPassengerRadialUnit10/cmdBack"}
            << "frmPassengerRadialSpeed" << "lblQuestion" << kSpeedQuestion
            << QStringList{"hide frmPassengerRadialUnit10", "show frmPassengerRadialSpeed"};
        QTest::newRow("refusal Start Over hides first")
            << kRadial + QStringList{"frmPassengerRadialSpeed/cmdV", "frmPassengerRadialLocationV/Command2",
                                     "frmPassengerRadialCrownV/Command3", "frmPassengerRadialUnitSorry/cmdStartOver"}
            << "frmTypeofrepair" << "Question" << "What type of repair do you have?"
            << QStringList{"hide frmPassengerRadialUnitSorry", "show frmTypeofrepair"};
        // A size question's Back goes to the location of its own rating.
        QTest::newRow("size question Back to its own location")
            << kRadial + QStringList{"frmPassengerRadialSpeed/cmdH", "frmPassengerRadialLocationH/Command3",
                                     "frmPassengerRadialSidewallH/cmdBack"}
            << "frmPassengerRadialLocationH" << "Label1" << "Where is the location of the injury?"
            << QStringList{};
        QTest::newRow("location Back to the speed question")
            << kRadial + QStringList{"frmPassengerRadialSpeed/cmdS", "frmPassengerRadialLocationS/cmdBack"}
            << "frmPassengerRadialSpeed" << "lblQuestion" << kSpeedQuestion << QStringList{};
        QTest::newRow("speed question Back shows first")
            << kRadial + QStringList{"frmPassengerRadialSpeed/cmdBack"}
            << "frmPassengerRadialorBias" << "lblQuestion" << "Chose the type of tire ply."
            << QStringList{"show frmPassengerRadialorBias", "hide frmPassengerRadialSpeed"};
        // Enter on the speed question opens the warning and the question stays.
        QTest::newRow("speed question: Enter opens the warning and stays")
            << kRadial + QStringList{"frmPassengerRadialSpeed/enter"}
            << "frmPassengerRadialSpeed" << "lblQuestion" << kSpeedQuestion << QStringList{"show frmAttention"};
        // On Vozoruz 10, Enter starts over, hiding first.
        QTest::newRow("Vozoruz 10: Enter starts over at once")
            << kRadial + QStringList{"frmPassengerRadialSpeed/cmdH", "frmPassengerRadialLocationH/Command2",
                                     "frmPassengerRadialCrownH/Command1", "frmPassengerRadialUnit10/enter"}
            << "frmTypeofrepair" << "Question" << "What type of repair do you have?"
            << QStringList{"hide frmPassengerRadialUnit10", "show frmTypeofrepair"};
        // On Vozoruz 12 the same Enter opens the warning instead, and the result stays.
        QTest::newRow("Vozoruz 12: focus on its \"!\", which opens the warning")
            << kRadial + QStringList{"frmPassengerRadialSpeed/cmdS", "frmPassengerRadialLocationS/Command2",
                                     "frmPassengerRadialCrownS/Command2", "frmPassengerRadialUnit12/enter"}
            << "frmPassengerRadialUnit12" << "lblSuggestion" << vozoruz(12) << QStringList{"show frmAttention"};
        // Back from the radial-or-bias question goes to the tire type question.
        QTest::newRow("entry Back")
            << kPassenger + QStringList{"frmPassengerRadialorBias/cmdBack"}
            << "frmSectionRepair" << "Question" << "What type of tire do you have?" << QStringList{};

        // Bias: the ply rating, then a size list confirmed by GO!.
        QTest::newRow("Bias shows first")
            << kBias << "frmSectionPassengerBias" << "lblQuestion" << "What is the tire ply rating?"
            << QStringList{"show frmSectionPassengerBias", "hide frmPassengerRadialorBias"};
        // Enter on the ply question gives the 20-24 ply answer. That list shows its design text,
        // which ends with a blank.
        QTest::newRow("ply question: Enter answers 20-24 ply")
            << kBias + QStringList{"frmSectionPassengerBias/enter"}
            << "frmSectionPassenger20ply" << "cmbInjury" << "Injury Size " << QStringList{};
        // An item under a different name still opens frmVozoruzRepairUnit.
        QTest::newRow("14 ply: the renamed Vozoruz item keeps its page")
            << bias("14", {"frmSectionPassenger14ply/item:mnuVozoruzRadialUnit"})
            << "frmSectionPassenger14ply" << "cmbInjury" << "Injury Size "
            << QStringList{"show frmVozoruzRepairUnit"};
        // In the bias size lists pick:i is entry i - 1 (numberedEntriesReadAsTheirNumber checks
        // this), so pick:4 is entry 3.
        QTest::newRow("4 ply 1/2; the prompt sets nothing off")
            << bias("4", {"frmSectionPassenger4ply/pick:4", "frmSectionPassenger4ply/Image2"})
            << "frmSectionPassengerZV32" << "lblSuggestion" << zv("3-2")
            << QStringList{"show frmSectionPassengerZV32", "hide frmSectionPassenger4ply"};
        // pick:8 is entry 7.
        QTest::newRow("8 ply 2 gets a smaller unit than 1 1/2")
            << bias("8", {"frmSectionPassenger8ply/pick:8", "frmSectionPassenger8ply/Image2"})
            << "frmSectionPassengerZV64" << "lblSuggestion" << zv("6-4") << QStringList{};
        QTest::newRow("14 ply 3/8")
            << bias("14", {"frmSectionPassenger14ply/pick:3", "frmSectionPassenger14ply/Image2"})
            << "frmSectionPassengerZV3" << "lblSuggestion" << zv("3") << QStringList{};
        QTest::newRow("16 ply 4")
            << bias("16", {"frmSectionPassenger16ply/pick:11", "frmSectionPassenger16ply/Image2"})
            << "frmSectionPassengerZV168" << "lblSuggestion" << zv("16-8") << QStringList{};
        QTest::newRow("18 ply 4")
            << bias("18", {"frmSectionPassenger18ply/pick:11", "frmSectionPassenger18ply/Image2"})
            << "frmSectionPassengerZV188" << "lblSuggestion" << zv("18-8") << QStringList{};
        // pick:13 is entry 12, the over 5 entry.
        QTest::newRow("20-24 ply over 5")
            << bias("20", {"frmSectionPassenger20ply/pick:13", "frmSectionPassenger20ply/Image2"})
            << "frmSectionPassengerSorry" << "lblSuggestion" << kUnsafe << QStringList{};
        // This refusal is read on its banner label.
        QTest::newRow("4 ply over")
            << bias("4", {"frmSectionPassenger4ply/pick:10", "frmSectionPassenger4ply/Image2"})
            << "frmSectionPassengerSorry" << "lblBanner" << "Non-Repairble Injury" << QStringList{};
        // Enter on the refusal opens the warning and the refusal stays.
        QTest::newRow("refusal: Enter opens the warning and stays")
            << bias("4", {"frmSectionPassenger4ply/pick:10", "frmSectionPassenger4ply/Image2",
                          "frmSectionPassengerSorry/enter"})
            << "frmSectionPassengerSorry" << "lblSuggestion" << kUnsafe << QStringList{"show frmAttention"};
        // pick:0 is a heading and pick:1 in the next row is an empty entry. No confirm row covers
        // either, so GO stays and writes the prompt.
        QTest::newRow("6 ply heading leads nowhere")
            << bias("6", {"frmSectionPassenger6ply/pick:0", "frmSectionPassenger6ply/Image2"})
            << "frmSectionPassenger6ply" << "cmbInjury" << "Injury Size." << QStringList{};
        QTest::newRow("12 ply empty entry leads nowhere")
            << bias("12", {"frmSectionPassenger12ply/pick:1", "frmSectionPassenger12ply/Image2"})
            << "frmSectionPassenger12ply" << "cmbInjury" << "Injury Size." << QStringList{};
        // On the 6 ply list typing does not move on, and GO then finds no pick.
        QTest::newRow("6 ply typed 3 waits for GO, which finds no pick")
            << bias("6", {"frmSectionPassenger6ply/type:3", "frmSectionPassenger6ply/Image2"})
            << "frmSectionPassenger6ply" << "cmbInjury" << "Injury Size." << QStringList{};
        // A second GO with nothing picked changes nothing more.
        QTest::newRow("10 ply GO twice with nothing picked")
            << bias("10", {"frmSectionPassenger10ply/Image2", "frmSectionPassenger10ply/Image2"})
            << "frmSectionPassenger10ply" << "cmbInjury" << "Injury Size." << QStringList{};
        // Before any GO the list shows its design text, which ends with a blank.
        QTest::newRow("list unconfirmed shows its design text")
            << bias("10", {}) << "frmSectionPassenger10ply" << "cmbInjury" << "Injury Size " << QStringList{};
        // After a confirm, then Back and the same ply button, the list shows the prompt instead.
        QTest::newRow("Back after a confirm shows the prompt")
            << bias("12", {"frmSectionPassenger12ply/pick:3", "frmSectionPassenger12ply/Image2",
                           "frmSectionPassengerZV2/cmdBack", "frmSectionPassengerBias/cmd12ply"})
            << "frmSectionPassenger12ply" << "cmbInjury" << "Injury Size." << QStringList{};
        // Back from a ZV result skips the size list and goes to the ply question.
        QTest::newRow("result Back skips the list")
            << bias("20", {"frmSectionPassenger20ply/pick:2", "frmSectionPassenger20ply/Image2",
                           "frmSectionPassengerZV42/cmdBack"})
            << "frmSectionPassengerBias" << "lblQuestion" << "What is the tire ply rating?"
            << QStringList{"hide frmSectionPassengerZV42", "show frmSectionPassengerBias"};
        // ZV 2 shows first while ZV 5-3 hides first; each screen keeps its own order.
        QTest::newRow("ZV 2 Start Over shows first")
            << bias("6", {"frmSectionPassenger6ply/pick:2", "frmSectionPassenger6ply/Image2",
                          "frmSectionPassengerZV2/cmdStartOver"})
            << "frmTypeofrepair" << "Question" << "What type of repair do you have?"
            << QStringList{"show frmTypeofrepair", "hide frmSectionPassengerZV2"};
        QTest::newRow("ZV 5-3 Start Over hides first")
            << bias("10", {"frmSectionPassenger10ply/pick:5", "frmSectionPassenger10ply/Image2",
                           "frmSectionPassengerZV53/cmdStartOver"})
            << "frmTypeofrepair" << "Question" << "What type of repair do you have?"
            << QStringList{"hide frmSectionPassengerZV53", "show frmTypeofrepair"};
        // The 4 ply and 8 ply lists also differ in the order of their Back.
        QTest::newRow("4 ply Back shows first")
            << bias("4", {"frmSectionPassenger4ply/cmdBack"})
            << "frmSectionPassengerBias" << "lblQuestion" << "What is the tire ply rating?"
            << QStringList{"show frmSectionPassengerBias", "hide frmSectionPassenger4ply"};
        QTest::newRow("8 ply Back hides first")
            << bias("8", {"frmSectionPassenger8ply/cmdBack"})
            << "frmSectionPassengerBias" << "lblQuestion" << "What is the tire ply rating?"
            << QStringList{"hide frmSectionPassenger8ply", "show frmSectionPassengerBias"};
        QTest::newRow("ply question Back")
            << kBias + QStringList{"frmSectionPassengerBias/cmdBack"}
            << "frmPassengerRadialorBias" << "lblQuestion" << "Chose the type of tire ply." << QStringList{};
        // Typed 5 moved on to ZV 5-3, and after Back and cmd4ply the list still holds "5".
        QTest::newRow("typed entry leaves its text")
            << bias("4", {"frmSectionPassenger4ply/type:5", "frmSectionPassengerZV53/cmdBack",
                          "frmSectionPassengerBias/cmd4ply"})
            << "frmSectionPassenger4ply" << "cmbInjury" << "5" << QStringList{};
    }

    void roads()
    {
        checkRoadRow(*s_);
    }

    // Typing into the 4 ply list: a leading number 1 to 9 moves on at once,
    // shows first and keeps the typed text; anything else stays.
    void typedEntry_data()
    {
        // Each row pairs the typed text with the single wizard screen expected after it.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("3") << "3" << "frmSectionPassengerZV32";
        // "6" reads as entry 6, the 1 1/2 entry.
        QTest::newRow("6 as entry 1 1/2") << "6" << "frmSectionPassengerZV53";
        QTest::newRow("9 is the over entry") << "9" << "frmSectionPassengerSorry";
        // "1" alone already reads as entry 1 and moves on to ZV 2.
        QTest::newRow("1 before a second digit") << "1" << "frmSectionPassengerZV2";
        // A leading 0 is skipped, so "07" reads as 7.
        QTest::newRow("0 then 7") << "07" << "frmSectionPassengerZV73";
        QTest::newRow("0") << "0" << "frmSectionPassenger4ply";
        QTest::newRow("letter") << "x" << "frmSectionPassenger4ply";
        // A sign alone or before a digit gives no number.
        QTest::newRow("sign") << "-" << "frmSectionPassenger4ply";
        QTest::newRow("negative") << "-3" << "frmSectionPassenger4ply";
    }
    void typedEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // Walks to the 4 ply list before the log exists.
        for (const QString &st : bias("4", {})) QVERIFY(step(*s_, st));
        // Created after the walk, so the compared events come from the typing step.
        ShowHideLog log;
        QVERIFY(step(*s_, "frmSectionPassenger4ply/type:" + typed));
        // Exactly one wizard screen must be visible, and it must be the expected one.
        QCOMPARE(visibleWizardScreens(), QStringList{shown});
        // The typed text stays in the combo whether or not the list moved on.
        QCOMPARE(textOf(*s_, "frmSectionPassenger4ply", "cmbInjury"), typed);
        // Only when it moved on: the new screen shows before the list hides.
        if (shown != "frmSectionPassenger4ply")
            QCOMPARE(log.events, (QStringList{"show " + shown, "hide frmSectionPassenger4ply"}));
    }

    // On every size list the entry numbered k is confirmed as k and the last
    // one is the refusal; where typing moves on, the entry also reads as k.
    void numberedEntriesReadAsTheirNumber()
    {
        int lists = 0;
        for (const Design &d : catalogue().all()) {
            // The bias size lists are found by name, with the frmSectionPassenger prefix and the
            // ply suffix.
            if (!d.name.starts_with("frmSectionPassenger") || !d.name.ends_with("ply")) continue;
            ++lists;
            const auto &entries = d.list()->entries;
            const auto &table = d.confirm->table;
            const bool typed = std::holds_alternative<TypedEntry>(d.list()->onChange);
            // Each list has two entries more than its table: indexes 0 and 1 (on the 6 and 12 ply
            // lists, a heading and an empty entry) have no row.
            QCOMPARE(entries.size(), table.size() + 2);
            for (std::size_t i = 2; i < entries.size(); ++i) {
                // Entry index i has the number k = i - 1: index 2 is entry 1 and table row 0.
                const int k = int(i) - 1;
                const QString entry = QString::fromStdString(entries[i]);
                // In lists that read typed text, the leading number must also be k, so typing k
                // picks the same entry as picking it.
                if (typed) QCOMPARE(leadingNumber(entry), std::optional<int>(k));
                QCOMPARE(table[i - 2].value, k);
                // Only the entry worded Over leads to the refusal.
                QCOMPARE(entry.contains("Over"), table[i - 2].target == "frmSectionPassengerSorry");
            }
        }
        // Nine lists, one for each ply button from 4 to 20 in steps of 2.
        QCOMPARE(lists, 9);
    }

    // Built as designed, but no handler of any screen leads to it.
    void locationWithoutRatingIsUnreachable()
    {
        // The design must exist, so that the loop tests reachability alone.
        QVERIFY(catalogue().find("frmPassengerRadialLocation"));
        for (const Design &d : catalogue().all())
            for (const auto &t : targetsOf(d))
                QVERIFY2(t != "frmPassengerRadialLocation", d.name.c_str());
    }
};

// QTEST_MAIN supplies main and runs each private slot. The moc include is needed for the Q_OBJECT
// class.
QTEST_MAIN(SectionPassenger)
#include "test_section_passenger.moc"
