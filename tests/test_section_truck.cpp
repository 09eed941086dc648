// Roads through the truck section guide on the real catalogue: radial tires
// by location, injury size and tire size group; bias tires by ply rating and
// injury size, with the typed entry of 4 ply.
#include "support.h"

using namespace shell;
using namespace testing;

namespace {

// This is the shared step prefix for truck roads, in the same form/action step format. kRadial and
// kBias add the answer to the radial-or-bias question.
const QStringList kTruck{"frmTypeofrepair/cmdSectionRepair", "frmSectionRepair/cmdTruck"};
const QStringList kRadial = kTruck + QStringList{"frmSectionTruckRadialorBias/cmdRadial"};
const QStringList kBias = kTruck + QStringList{"frmSectionTruckRadialorBias/cmdBias"};

// Crown answers Command2, shoulder Command1 and sidewall Command3. Unlike the tractor helper,
// these append no pick, so each row spells out its list pick and Image2 confirmation in more.
QStringList crown(const QStringList &more)
{
    return kRadial + QStringList{"frmSectionTruckRadialLocation/Command2"} + more;
}
QStringList shoulder(const QStringList &more)
{
    return kRadial + QStringList{"frmSectionTruckRadialLocation/Command1"} + more;
}
QStringList sidewall(const QStringList &more)
{
    return kRadial + QStringList{"frmSectionTruckRadialLocation/Command3"} + more;
}
// ply is a string so that "20" can name the 20-24 ply button. For example, bias("10", more) adds
// frmSectionTruckBias/cmd10ply.
QStringList bias(const QString &ply, const QStringList &more)
{
    return kBias + QStringList{"frmSectionTruckBias/cmd" + ply + "ply"} + more;
}

// zv("5-3") pastes the unit name into the ZV sentence, which ends with a period.
QString zv(const char *unit) { return QString("Duvuror suggests a ZV %1 Repair Unit.").arg(unit); }
const QString kUnsafe = "The information you've provided indicates that it's unsafe to repair this type of injury.";

} // namespace

// Checks truck roads row by row through roads, and checks the repeated warning button of the
// Vozoruz 10 result in vozoruz10WarningOpensThePage.
class SectionTruck : public GuideTest {
    Q_OBJECT

private slots:
    void roads_data()
    {
        // Each row streams steps, form, control, expected text and show/hide entries, matching the
        // columns declared here.
        roadColumns();

        // Crown list place 4 opens frmSTRCrown3, whose place 1 is Group II. The result form
        // frmSTRUnit3340 names two units in one sentence.
        QTest::newRow("crown 1/2, Group II: either of two units")
            << crown({"frmSectionTruckRadialCrown/pick:4", "frmSectionTruckRadialCrown/Image2", "frmSTRCrown3/pick:1",
                      "frmSTRCrown3/Image2"})
            << "frmSTRUnit3340" << "lblSuggestion"
            << "Either Vozoruz 33 or Vozoruz 40 Repair Unit can be used to repair this injury."
            << QStringList{"hide frmSTRCrown3", "show frmSTRUnit3340"};
        // Place 2 of the crown list opens frmSTRCrown1, and its expected text has no final period.
        QTest::newRow("crown 1/4 list shows its group list first")
            << crown({"frmSectionTruckRadialCrown/pick:2", "frmSectionTruckRadialCrown/Image2"})
            << "frmSTRCrown1" << "cmbInjury" << "Tire Size"
            << QStringList{"show frmSTRCrown1", "hide frmSectionTruckRadialCrown"};
        // Places 0 and 1 of the crown list, the heading and the empty entry, both confirm to
        // nothing. In both rows the road stays on the list with its prompt.
        QTest::newRow("crown heading leads nowhere")
            << crown({"frmSectionTruckRadialCrown/pick:0", "frmSectionTruckRadialCrown/Image2"})
            << "frmSectionTruckRadialCrown" << "cmbInjury" << "Crown injury size." << QStringList{};
        QTest::newRow("crown empty entry leads nowhere")
            << crown({"frmSectionTruckRadialCrown/pick:1", "frmSectionTruckRadialCrown/Image2"})
            << "frmSectionTruckRadialCrown" << "cmbInjury" << "Crown injury size." << QStringList{};
        QTest::newRow("shoulder list shows its load text")
            << shoulder({}) << "frmSectionTruckRadialShoulder" << "cmbInjury" << "Shoulder injury size."
            << QStringList{};
        // Shoulder place 5 opens frmSTRShoulder5, and its place 0 leads to the refusal form with
        // the kUnsafe text.
        QTest::newRow("shoulder 3/4, Group I is refused")
            << shoulder({"frmSectionTruckRadialShoulder/pick:5", "frmSectionTruckRadialShoulder/Image2",
                         "frmSTRShoulder5/pick:0", "frmSTRShoulder5/Image2"})
            << "frmSTRUnitSorry" << "lblSuggestion" << kUnsafe << QStringList{};
        // Back on frmSTRShoulder1 lists the hide before the show. It leaves the shoulder list
        // showing its prompt instead of the earlier pick.
        QTest::newRow("shoulder 1/8 group list: Back hides first, the list holds its prompt")
            << shoulder({"frmSectionTruckRadialShoulder/pick:1", "frmSectionTruckRadialShoulder/Image2",
                         "frmSTRShoulder1/cmdBack"})
            << "frmSectionTruckRadialShoulder" << "cmbInjury" << "Shoulder injury size."
            << QStringList{"hide frmSTRShoulder1", "show frmSectionTruckRadialShoulder"};
        // Place 9 opens frmSTRSidewall8, and in the next row place 12 opens frmSTRSidewall11. A
        // typed 2.5 counts as Group II here.
        QTest::newRow("sidewall 2 cable x 1 1/2, typed 2.5 reads as Group II")
            << sidewall({"frmSectionTruckRadialSidewall/pick:9", "frmSectionTruckRadialSidewall/Image2",
                         "frmSTRSidewall8/type:2.5", "frmSTRSidewall8/Image2"})
            << "frmSTRUnit22" << "lblSuggestion" << "Duvuror suggests you use a Vozoruz 22 Repair Unit."
            << QStringList{"hide frmSTRSidewall8", "show frmSTRUnit22"};
        // A typed 3.5 confirmed with Image2 leaves frmSTRSidewall11 on its prompt.
        QTest::newRow("sidewall group list: typed 3.5 reads as 4 and stays")
            << sidewall({"frmSectionTruckRadialSidewall/pick:12", "frmSectionTruckRadialSidewall/Image2",
                         "frmSTRSidewall11/type:3.5", "frmSTRSidewall11/Image2"})
            << "frmSTRSidewall11" << "cmbInjury" << "Tire Size." << QStringList{};
        // Place 31 skips the group list and shows frmSTRUnitSorry directly. This row checks
        // lblBanner rather than lblSuggestion.
        QTest::newRow("sidewall over 2 cables is refused at once")
            << sidewall({"frmSectionTruckRadialSidewall/pick:31", "frmSectionTruckRadialSidewall/Image2"})
            << "frmSTRUnitSorry" << "lblBanner" << "Non-Repairable Injury"
            << QStringList{"show frmSTRUnitSorry", "hide frmSectionTruckRadialSidewall"};
        // The steps after the location are list place 2, confirm, group place 2, confirm, then
        // Back on frmSTRUnit10, which returns to the location question.
        QTest::newRow("radial result Back skips to the location question")
            << sidewall({"frmSectionTruckRadialSidewall/pick:2", "frmSectionTruckRadialSidewall/Image2",
                         "frmSTRSidewall1/pick:2", "frmSTRSidewall1/Image2", "frmSTRUnit10/cmdBack"})
            << "frmSectionTruckRadialLocation" << "Label1" << "Where is the injury located?"
            << QStringList{"show frmSectionTruckRadialLocation", "hide frmSTRUnit10"};
        // Back on the radial-or-bias question lists the show before the hide.
        QTest::newRow("entry Back shows the section question first")
            << kTruck + QStringList{"frmSectionTruckRadialorBias/cmdBack"}
            << "frmSectionRepair" << "Question" << "What type of tire do you have?"
            << QStringList{"show frmSectionRepair", "hide frmSectionTruckRadialorBias"};

        // 10 ply place 5 gives ZV 5-3 with the show before the hide. cmdStartOver on that result,
        // in the next row, lists the hide before the show.
        QTest::newRow("10 ply, 3/4 inch: ZV 5-3")
            << bias("10", {"frmSectionTruck10ply/pick:5", "frmSectionTruck10ply/Image2"})
            << "frmSectionTruckZV53" << "lblSuggestion" << zv("5-3")
            << QStringList{"show frmSectionTruckZV53", "hide frmSectionTruck10ply"};
        QTest::newRow("ZV 5-3 Start Over hides first")
            << bias("10", {"frmSectionTruck10ply/pick:5", "frmSectionTruck10ply/Image2",
                           "frmSectionTruckZV53/cmdStartOver"})
            << "frmTypeofrepair" << "Question" << "What type of repair do you have?"
            << QStringList{"hide frmSectionTruckZV53", "show frmTypeofrepair"};
        // These two rows use places of the same 16 ply list. Place 2 lists the hide before the
        // show, and place 3 lists them the other way round.
        QTest::newRow("16 ply 1/4 hides the list first")
            << bias("16", {"frmSectionTruck16ply/pick:2", "frmSectionTruck16ply/Image2"})
            << "frmSectionTruckZV3" << "lblSuggestion" << zv("3")
            << QStringList{"hide frmSectionTruck16ply", "show frmSectionTruckZV3"};
        QTest::newRow("16 ply 3/8 shows its result first")
            << bias("16", {"frmSectionTruck16ply/pick:3", "frmSectionTruck16ply/Image2"})
            << "frmSectionTruckZV42" << "lblSuggestion" << zv("4-2")
            << QStringList{"show frmSectionTruckZV42", "hide frmSectionTruck16ply"};
        // After the refusal, Back followed by choosing 20 ply again shows the list prompt "Injury
        // size." rather than the earlier pick.
        QTest::newRow("20-24 ply over 5: refused, prompt left behind")
            << bias("20", {"frmSectionTruck20ply/pick:13", "frmSectionTruck20ply/Image2",
                           "frmSectionTruckSorry/cmdBack", "frmSectionTruckBias/cmd20ply"})
            << "frmSectionTruck20ply" << "cmbInjury" << "Injury size." << QStringList{};
        // The 4 ply list acts on a typed value with no Image2 step. A typed 6 goes straight to ZV
        // 5-3, while a typed letter stays in cmbInjury as typed.
        QTest::newRow("4 ply typed 6 moves on at once")
            << bias("4", {"frmSectionTruck4ply/type:6"}) << "frmSectionTruckZV53" << "lblSuggestion" << zv("5-3")
            << QStringList{"show frmSectionTruckZV53", "hide frmSectionTruck4ply"};
        QTest::newRow("4 ply typed letter stays")
            << bias("4", {"frmSectionTruck4ply/type:x"}) << "frmSectionTruck4ply" << "cmbInjury" << "x"
            << QStringList{};
        // On the 8 ply list, a typed 3 is followed by Image2, and cmbInjury is still back on its
        // prompt.
        QTest::newRow("8 ply typed number waits for GO, which finds no pick")
            << bias("8", {"frmSectionTruck8ply/type:3", "frmSectionTruck8ply/Image2"})
            << "frmSectionTruck8ply" << "cmbInjury" << "Injury size." << QStringList{};
        // Enter on the ply question opens the 20 ply list. Its text here is "Injury Size " with a
        // capital S and a trailing blank, unlike the prompt after the return in the 20 ply refusal
        // row.
        QTest::newRow("ply question: Enter answers 20-24 ply")
            << kBias + QStringList{"frmSectionTruckBias/enter"}
            << "frmSectionTruck20ply" << "cmbInjury" << "Injury Size " << QStringList{};
    }

    void roads()
    {
        // QtTest runs this once per roads_data row, and checkRoadRow reads the current row itself.
        checkRoadRow(*s_);
    }

    // The "!" of the Vozoruz 10 result opens the warning page like every
    // other "!", also when it is already open; it never closes it.
    void vozoruz10WarningOpensThePage()
    {
        // Each setup step must succeed, and a failure reports the step string. Crown place 2, then
        // group place 0, reaches frmSTRUnit10.
        for (const QString &st : crown({"frmSectionTruckRadialCrown/pick:2", "frmSectionTruckRadialCrown/Image2",
                                        "frmSTRCrown1/pick:0", "frmSTRCrown1/Image2"}))
            QVERIFY2(step(*s_, st), qPrintable(st));
        QVERIFY(visible(*s_, "frmSTRUnit10"));
        // Command1 is clicked twice, so the second click happens while frmAttention is already
        // visible. After each click both the warning page and the result form must be visible.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(click(*s_, "frmSTRUnit10", "Command1"));
            QVERIFY(visible(*s_, "frmAttention"));
            QVERIFY(visible(*s_, "frmSTRUnit10"));
        }
    }
};

QTEST_MAIN(SectionTruck)
#include "test_section_truck.moc"
