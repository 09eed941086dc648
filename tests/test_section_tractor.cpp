// Roads through the skidder and tractor section guide on the real catalogue:
// radial tires by location, injury size and tire size group; bias tires by
// ply rating and a size list.
#include "support.h"

#include "app.h"
#include "leading_number.h"

using namespace shell;
using namespace testing;

namespace {

// Every tractor road starts with these two steps. Each step string names a form and, after the
// slash, the action taken on it: a button name, or pick:N, type:X, enter, menu: or item:. kRadial
// and kBias then add the answer to the radial-or-bias question.
const QStringList kTractor{"frmTypeofrepair/cmdSectionRepair", "frmSectionRepair/cmdTractor"};
const QStringList kRadial = kTractor + QStringList{"frmSectionTractorRadialorBias/cmdRadial"};
const QStringList kBias = kTractor + QStringList{"frmSectionTractorRadialorBias/cmdBias"};

// Shoulder is Command1, crown Command2, sidewall Command3; the list entry is
// picked by its place and confirmed.
QStringList radial(const QString &location, int pick, const QStringList &more)
{
    // Only the exact strings "Shoulder" and "Crown" map to Command1 and Command2. Any other text,
    // including a misspelled location, answers Command3 while the list form name is still built
    // from that text. For example, radial("Crown", 4, more) gives the tractor steps, cmdRadial,
    // frmSectionTractorRadialLocation/Command2, frmSectionTractorRadialCrown/pick:4 and
    // frmSectionTractorRadialCrown/Image2, followed by more.
    const QString answer = location == "Shoulder" ? "Command1" : location == "Crown" ? "Command2" : "Command3";
    const QString list = "frmSectionTractorRadial" + location;
    return kRadial
           + QStringList{"frmSectionTractorRadialLocation/" + answer, list + "/pick:" + QString::number(pick),
                         list + "/Image2"}
           + more;
}

// The ply number goes into the button name exactly as given, so bias(12, more) adds
// frmSectionTractorBias/cmd12ply before the steps in more.
QStringList bias(int ply, const QStringList &more)
{
    return kBias + QStringList{QString("frmSectionTractorBias/cmd%1ply").arg(ply)} + more;
}

// Picks an entry of a bias list by its number (after the heading and the
// empty entry) and confirms it.
QStringList biasEntry(int ply, int entry, const QStringList &more = {})
{
    // The place passed to pick is entry + 1. So biasEntry(4, 12) picks place 13 of frmTractor4ply,
    // presses Image2 on that form, and only then appends more.
    const QString list = QString("frmTractor%1ply").arg(ply);
    return bias(ply, QStringList{list + "/pick:" + QString::number(entry + 1), list + "/Image2"} + more);
}

// vozoruz(80) and unit("ZV 10-4") paste the number or name into a fixed sentence ending in a
// period. A row whose expected text differs in any character, such as a missing final period, has
// to write that text out in full.
QString vozoruz(int unit) { return QString("Duvuror suggests you use a Vozoruz %1 Repair Unit.").arg(unit); }
QString unit(const char *name) { return QString("Duvuror suggests a %1 Repair Unit.").arg(name); }
const QString kDoNotRepair = "Duvuror recommends that you do not repair this type of injury.";
const QString kUnsafe = "The information you've provided indicates that it's unsafe to repair this type of injury.";
const QString kLocationQuestion = "Where is the injury located?";
const QString kPlyQuestion = "What is the tire ply rating?";

} // namespace

// Checks tractor roads row by row through roads, and separately walks the whole catalogue in
// entriesConfirmAsTheirNumber.
class SectionTractor : public GuideTest {
    Q_OBJECT

private slots:
    void roads_data()
    {
        // Each newRow below streams five values: steps, a form, a control on it, that control's
        // text and a list of show/hide entries. These must match the columns declared here in type
        // and order.
        roadColumns();

        // Radial: each location, its list read by place, then Group I or II.
        QTest::newRow("crown 1 1/2, Group I")
            << radial("Crown", 4, {"frmTractorCrown4/pick:0", "frmTractorCrown4/Image2"})
            << "frmTractorUnit80" << "lblSuggestion" << vozoruz(80)
            << QStringList{"hide frmTractorCrown4", "show frmTractorUnit80"};
        // This is the same road as the row above without the size-group steps. Place 4 of the
        // crown list opens frmTractorCrown4, and its expected text has no final period, unlike the
        // confirmed "Tire Size." rows.
        QTest::newRow("crown list shows its size screen first")
            << radial("Crown", 4, {}) << "frmTractorCrown4" << "cmbInjury" << "Tire Size"
            << QStringList{"show frmTractorCrown4", "hide frmSectionTractorRadialCrown"};
        // The two shoulder rows both take place 7 to frmTractorShoulder6 and differ only in the
        // group pick, 0 or 1. The Group II text is written out because it lacks the final period
        // that vozoruz(84) would add.
        QTest::newRow("shoulder 2, Group I is not repaired")
            << radial("Shoulder", 7, {"frmTractorShoulder6/pick:0", "frmTractorShoulder6/Image2"})
            << "frmTractorUnitSorry" << "lblSuggestion" << kDoNotRepair << QStringList{};
        QTest::newRow("shoulder 2, Group II gets a unit")
            << radial("Shoulder", 7, {"frmTractorShoulder6/pick:1", "frmTractorShoulder6/Image2"})
            << "frmTractorUnit84" << "lblSuggestion" << "Duvuror suggests you use a Vozoruz 84 Repair Unit"
            << QStringList{};
        // Place 2 is the first real shoulder size, since place 1 is the empty entry used by the
        // "leads nowhere" row below.
        QTest::newRow("shoulder 1/8 sits below the empty entry")
            << radial("Shoulder", 2, {}) << "frmTractorShoulder1" << "cmbInjury" << "Tire Size." << QStringList{};
        // Typed values replace the group pick here. A typed 2 reaches a unit form, while a typed 3
        // in the next row leaves the road on frmTractorSidewall12 with its prompt.
        QTest::newRow("sidewall 6 x 4, typed 2 is Group II")
            << radial("Sidewall", 16, {"frmTractorSidewall16/type:2", "frmTractorSidewall16/Image2"})
            << "frmTractorUnit86" << "lblSuggestion" << vozoruz(86) << QStringList{};
        QTest::newRow("typed 3 stays with the prompt")
            << radial("Sidewall", 12, {"frmTractorSidewall12/type:3", "frmTractorSidewall12/Image2"})
            << "frmTractorSidewall12" << "cmbInjury" << "Tire Size." << QStringList{};
        // Confirming with no pick keeps frmTractorCrown1 showing. The expected text gains a period
        // compared with the unconfirmed crown screen row above.
        QTest::newRow("GO on the design text stays and adds the period")
            << radial("Crown", 1, {"frmTractorCrown1/Image2"})
            << "frmTractorCrown1" << "cmbInjury" << "Tire Size." << QStringList{};
        QTest::newRow("crown over 5 1/4 is not repaired")
            << radial("Crown", 8, {}) << "frmTractorUnitSorry" << "lblSuggestion" << kDoNotRepair
            << QStringList{"show frmTractorUnitSorry", "hide frmSectionTractorRadialCrown"};
        QTest::newRow("shoulder empty entry leads nowhere")
            << radial("Shoulder", 1, {}) << "frmSectionTractorRadialShoulder" << "cmbInjury"
            << "Shoulder injury size." << QStringList{};
        // Back on a size screen returns to the sidewall list. The show/hide entries list the hide
        // before the show.
        QTest::newRow("size screen Back finds the list's prompt")
            << radial("Sidewall", 16, {"frmTractorSidewall16/cmdBack"})
            << "frmSectionTractorRadialSidewall" << "cmbInjury" << "Sidewall injury size."
            << QStringList{"hide frmTractorSidewall16", "show frmSectionTractorRadialSidewall"};
        // Enter on the sidewall 8 screen leads back to the list. This row checks the list through
        // Label2's instruction text rather than cmbInjury.
        QTest::newRow("sidewall 8: Enter on \"<\"")
            << radial("Sidewall", 8, {"frmTractorSidewall8/enter"})
            << "frmSectionTractorRadialSidewall" << "Label2"
            << "Sidewall injuries are measured by Width x Length. Select an injury size from the list below."
            << QStringList{};
        // Three steps go past the radial() helper: pick 1, confirm, then Back on frmTractorUnit12.
        // That Back lands on the location question, not on the crown list or the size screen.
        QTest::newRow("result Back skips to the location question")
            << radial("Crown", 2, {"frmTractorCrown2/pick:1", "frmTractorCrown2/Image2", "frmTractorUnit12/cmdBack"})
            << "frmSectionTractorRadialLocation" << "Label1" << kLocationQuestion
            << QStringList{"show frmSectionTractorRadialLocation", "hide frmTractorUnit12"};
        // Shoulder place 9 reaches frmTractorUnitSorry with no size screen in between. Enter there
        // returns to the first question of the guide.
        QTest::newRow("refusal: Enter starts over")
            << radial("Shoulder", 9, {"frmTractorUnitSorry/enter"})
            << "frmTypeofrepair" << "Question" << "What type of repair do you have?"
            << QStringList{"show frmTypeofrepair", "hide frmTractorUnitSorry"};
        QTest::newRow("location: Enter answers sidewall")
            << kRadial + QStringList{"frmSectionTractorRadialLocation/enter"}
            << "frmSectionTractorRadialSidewall" << "cmbInjury" << "Injury size." << QStringList{};
        // Only a show entry for frmAttention is listed, and the expected form is still the
        // radial-or-bias question.
        QTest::newRow("entry: Enter opens the warning and stays")
            << kTractor + QStringList{"frmSectionTractorRadialorBias/enter"}
            << "frmSectionTractorRadialorBias" << "lblQuestion" << "Chose the type of tire ply."
            << QStringList{"show frmAttention"};
        QTest::newRow("entry Back")
            << kTractor + QStringList{"frmSectionTractorRadialorBias/cmdBack"}
            << "frmSectionRepair" << "Question" << "What type of tire do you have?"
            << QStringList{"hide frmSectionTractorRadialorBias", "show frmSectionRepair"};

        // Bias: the ply rating, then a list read by place.
        QTest::newRow("4 ply 5 is ZV 10-4")
            << biasEntry(4, 12) << "frmTractorZV104" << "lblSuggestion" << unit("ZV 10-4")
            << QStringList{"hide frmTractor4ply", "show frmTractorZV104"};
        // biasEntry(4, 16) picks place 17, the refusal entry. Compare the row above, where
        // biasEntry(4, 12) picks place 13.
        QTest::newRow("4 ply larger then 8 is not repaired")
            << biasEntry(4, 16) << "frmTractorSorry" << "lblSuggestion" << kUnsafe << QStringList{};
        // The same entry number leads to different unit forms in different ply lists. Entry 16
        // gives frmTractorZEV8 under 12 ply and frmTractorVOVOD9 under 14 ply.
        QTest::newRow("12 ply 9 is ZEV 8")
            << biasEntry(12, 16) << "frmTractorZEV8" << "lblSuggestion" << unit("ZEV 8") << QStringList{};
        QTest::newRow("14 ply 9 is VOVOD 9")
            << biasEntry(14, 16) << "frmTractorVOVOD9" << "lblSuggestion" << unit("VOVOD 9") << QStringList{};
        QTest::newRow("18 ply 3 is VOVOD 6")
            << biasEntry(18, 10) << "frmTractorVOVOD6" << "lblSuggestion" << unit("VOVOD 6") << QStringList{};
        // The extra enter step acts on frmTractorZV1, which 6 ply entry 2 reaches. The expected
        // text is spelled out here rather than built by unit().
        QTest::newRow("ZV 1: Enter on \"!\" opens the warning")
            << biasEntry(6, 2, {"frmTractorZV1/enter"}) << "frmTractorZV1" << "lblSuggestion"
            << "Duvuror suggests a ZV 1 Reapir Unit." << QStringList{"show frmAttention"};
        // Entry 7 of the 16 ply list reaches frmTractorZEV5, and Enter there goes back to the
        // first question.
        QTest::newRow("ZEV 5: Enter starts over")
            << biasEntry(16, 7, {"frmTractorZEV5/enter"}) << "frmTypeofrepair" << "Question"
            << "What type of repair do you have?" << QStringList{"show frmTypeofrepair", "hide frmTractorZEV5"};
        // Back on frmTractorZV3 returns to the ply question and skips frmTractor16ply. The next
        // row then presses cmd16ply again and expects the list's prompt on cmbInjury instead of
        // the earlier pick.
        QTest::newRow("result Back skips the list")
            << biasEntry(16, 1, {"frmTractorZV3/cmdBack"}) << "frmSectionTractorBias" << "lblQuestion"
            << kPlyQuestion << QStringList{"show frmSectionTractorBias", "hide frmTractorZV3"};
        QTest::newRow("the list shows its prompt when chosen again")
            << biasEntry(16, 1, {"frmTractorZV3/cmdBack", "frmSectionTractorBias/cmd16ply"})
            << "frmTractor16ply" << "cmbInjury" << "Injury Size." << QStringList{};
        // With no step on the list, the text keeps a trailing blank. Pressing Image2 with no pick,
        // in the next row, gives the same text without that blank.
        QTest::newRow("unconfirmed list shows its design text")
            << bias(6, {}) << "frmTractor6ply" << "cmbInjury" << "Injury Size. " << QStringList{};
        QTest::newRow("GO with no pick drops the trailing blank")
            << bias(6, {"frmTractor6ply/Image2"}) << "frmTractor6ply" << "cmbInjury" << "Injury Size."
            << QStringList{};
        // A typed 3 followed by Image2 leaves cmbInjury on its prompt.
        QTest::newRow("typed 3 is never read")
            << bias(10, {"frmTractor10ply/type:3", "frmTractor10ply/Image2"})
            << "frmTractor10ply" << "cmbInjury" << "Injury Size." << QStringList{};
        // Confirming place 1, the empty entry, keeps the road on the 12 ply list.
        QTest::newRow("empty entry leads nowhere")
            << bias(12, {"frmTractor12ply/pick:1", "frmTractor12ply/Image2"})
            << "frmTractor12ply" << "cmbInjury" << "Injury Size." << QStringList{};
        // cmdWarning shows frmAttention and leaves the list text with its trailing blank, as in
        // the unconfirmed row above.
        QTest::newRow("6 ply \"!\" opens the warning")
            << bias(6, {"frmTractor6ply/cmdWarning"}) << "frmTractor6ply" << "cmbInjury" << "Injury Size. "
            << QStringList{"show frmAttention"};
        // Both this row and the next return to the ply question. The 8 ply Enter row lists the
        // hide before the show, and the 14 ply Back row lists them the other way round.
        QTest::newRow("8 ply: Enter on \"<\", hide first")
            << bias(8, {"frmTractor8ply/enter"}) << "frmSectionTractorBias" << "lblQuestion" << kPlyQuestion
            << QStringList{"hide frmTractor8ply", "show frmSectionTractorBias"};
        QTest::newRow("14 ply Back shows first")
            << bias(14, {"frmTractor14ply/cmdBack"}) << "frmSectionTractorBias" << "lblQuestion" << kPlyQuestion
            << QStringList{"show frmSectionTractorBias", "hide frmTractor14ply"};
        // Enter on the ply question goes back to the radial-or-bias question.
        QTest::newRow("ply question: Enter on \"<\"")
            << kBias + QStringList{"frmSectionTractorBias/enter"}
            << "frmSectionTractorRadialorBias" << "lblQuestion" << "Chose the type of tire ply."
            << QStringList{"hide frmSectionTractorBias", "show frmSectionTractorRadialorBias"};
        // biasEntry(14, 17) picks place 18, the refusal entry. The menu step on frmTractorSorry
        // adds only a show entry for frmGlossary1 and leaves the refusal text in place.
        QTest::newRow("refusal: opening Glossary opens the glossary")
            << biasEntry(14, 17, {"frmTractorSorry/menu:mnuGlossary"}) << "frmTractorSorry" << "lblSuggestion"
            << kUnsafe << QStringList{"show frmGlossary1"};

        // Menu items open the page they name.
        QTest::newRow("sidewall 16: A-B item opens the A-B diagram")
            << radial("Sidewall", 16, {"frmTractorSidewall16/item:mnuABNonrepairableArea"})
            << "frmTractorSidewall16" << "cmbInjury" << "Tire Size." << QStringList{"show frmABnonrepair"};
        // The size screens at sidewall places 14 and 16 each have a menu item that opens a diagram
        // form. In both rows the size screen stays on its prompt.
        QTest::newRow("sidewall 14: Vozoruz item opens its diagram")
            << radial("Sidewall", 14, {"frmTractorSidewall14/item:mnuVozoruzRepairUnit"})
            << "frmTractorSidewall14" << "cmbInjury" << "Tire Size." << QStringList{"show frmVozoruzRepairUnit"};
    }

    void roads()
    {
        // QtTest calls roads once for each row of roads_data because of the _data suffix.
        // checkRoadRow takes no row values, so it reads the current row itself and runs it against
        // *s_ from GuideTest.
        checkRoadRow(*s_);
    }

    // Every list of the guide that is read by place: each numbered entry is
    // confirmed as its own number, and the largest size is the refusal.
    void entriesConfirmAsTheirNumber()
    {
        // Only designs named with the frmSectionTractorRadial or frmTractor prefix, having a
        // confirm step and reading their list by index, are checked. All others are skipped.
        for (const Design &d : catalogue().all()) {
            if (!(d.name.starts_with("frmSectionTractorRadial") || d.name.starts_with("frmTractor")) || !d.confirm
                || d.confirm->reading != Reading::Index)
                continue;
            const auto &entries = d.list()->entries;
            const auto &table = d.confirm->table;
            for (const auto &row : table) {
                // row.value minus the confirm offset gives the list position. For example, with an
                // offset of 1, a row of value 5 reads entries[4], which must begin with "5.".
                const QString entry = QString::fromStdString(entries[std::size_t(row.value - d.confirm->offset)]);
                QVERIFY2(entry.startsWith(QString::number(row.value) + "."), qPrintable(entry));
                // An entry containing "Over" or "Larger" must have a target ending in Sorry. Every
                // other entry must have a target that does not end in Sorry.
                const bool largest = entry.contains("Over") || entry.contains("Larger");
                QVERIFY2(largest == row.target.ends_with("Sorry"), qPrintable(entry));
            }
            // Beyond the per-entry check, the last table row of each checked list must lead to a
            // Sorry form.
            QVERIFY2(table.back().target.ends_with("Sorry"), d.name.c_str());
        }
    }
};

QTEST_MAIN(SectionTractor)
#include "test_section_tractor.moc"
