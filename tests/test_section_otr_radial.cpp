// Roads through the OTR and giant radial guide on the real catalogue: the
// center-over-injury way by location, injury size and tire size group, and
// the TRV way by width x length and group; lists that lead nowhere.
#include "support.h"

#include "catalogue.h"
#include "leading_number.h"

using namespace shell;
using namespace testing;

namespace {

// Prefix of every giant screen name; rows append the rest, as in G + "Unit52".
const QString G = "frmSectionGiant";
// From the start screen: Section, OTR/Giant, Radial.
const QStringList kRadial{"frmTypeofrepair/cmdSectionRepair", "frmSectionRepair/cmdOTR",
                          "frmSectionGiantRadialorBias/cmdRadial"};

// The center-over-injury way to a location (Command1 shoulder, Command2
// crown, Command3 sidewall), then more steps.
QStringList coi(const char *answer, const QStringList &more)
{
    // cmdRadial on the COI-or-TRV screen picks the center-over-injury way, then `answer` picks the
    // location.
    return kRadial + QStringList{"frmSectionGiantCOIorTRV/cmdRadial", G + "RadialLocation/" + answer} + more;
}
// cmdBias on the same screen picks the TRV way.
QStringList trv(const QStringList &more) { return kRadial + QStringList{"frmSectionGiantCOIorTRV/cmdBias"} + more; }

// Pick entry `index` of a screen's list and click GO!.
QStringList go(const QString &screen, int index)
{
    // Image2 is each list's GO!. For example, go("RadialCrown", 7) yields
    // "frmSectionGiantRadialCrown/pick:7" and then ".../Image2".
    return {G + screen + "/pick:" + QString::number(index), G + screen + "/Image2"};
}
QStringList typeGo(const QString &screen, const QString &text)
{
    // Types into the list instead of picking, then clicks GO!.
    return {G + screen + "/type:" + text, G + screen + "/Image2"};
}

QString vozoruz(int unit) { return QString("Duvuror suggests you use a Vozoruz %1 Repair Unit.").arg(unit); }
const QString kUnsafe = "The information you've provided indicates that it's unsafe to repair this type of injury.";
// The location question text, read after Backs from results and refusals.
const QString kWhere = "Where is the injury located?";

} // namespace

// Drives the radial branch through the GuideTest helpers with the session `s_`.
class SectionOtrRadial : public GuideTest {
    Q_OBJECT

private slots:
    void roads_data()
    {
        roadColumns();

        // Crown: the size list hides first, the group list shows first.
        QTest::newRow("crown 2, Group IV")
            << coi("Command2", go("RadialCrown", 7) + go("Crown6", 4)) << G + "Unit52" << "lblSuggestion"
            << vozoruz(52) << QStringList{"show " + G + "Unit52", "hide " + G + "Crown6"};
        // On the crown list, entry index i leads to group list i - 1: pick:2 opens Crown1 and
        // pick:7 opens Crown6.
        QTest::newRow("crown size list hides first")
            << coi("Command2", go("RadialCrown", 2)) << G + "Crown1" << "cmbInjury" << "Tire Size"
            << QStringList{"hide " + G + "RadialCrown", "show " + G + "Crown1"};
        // On Crown5, group index 3 gives Vozoruz 55.
        QTest::newRow("crown 1 1/2 repair only, the Group III continuation")
            << coi("Command2", go("RadialCrown", 6) + go("Crown5", 3)) << G + "Unit55" << "lblSuggestion"
            << vozoruz(55) << QStringList{};
        QTest::newRow("crown 5 1/2, Group III refused")
            << coi("Command2", go("RadialCrown", 18) + go("Crown17", 2)) << G + "UnitSorry" << "lblSuggestion"
            << kUnsafe << QStringList{};
        // The last crown entry refuses at once, with no group list, and the check reads the
        // refusal's "Banner" label.
        QTest::newRow("crown oversize refused at once")
            << coi("Command2", go("RadialCrown", 19)) << G + "UnitSorry" << "Banner" << "Non-Repairable Injury"
            << QStringList{"hide " + G + "RadialCrown", "show " + G + "UnitSorry"};
        // The item opens frmVozoruzRepairUnit on top while the group list stays.
        QTest::newRow("crown 3 repair only: its Vozoruz item opens the diagram")
            << coi("Command2", go("RadialCrown", 12) + QStringList{G + "Crown11/item:mnuVozoruzRepairUnit"})
            << G + "Crown11" << "cmbInjury" << "Tire Size" << QStringList{"show frmVozoruzRepairUnit"};

        // Shoulder.
        QTest::newRow("shoulder 2 3/4, Group I refused")
            << coi("Command1", go("RadialShoulder", 8) + go("Shoulder7", 0)) << G + "UnitSorry" << "lblSuggestion"
            << kUnsafe << QStringList{"show " + G + "UnitSorry", "hide " + G + "Shoulder7"};
        // Group lists are picked by index: pick:5 is Group V and pick:0 in the row above is Group
        // I.
        QTest::newRow("shoulder 2, Group V")
            << coi("Command1", go("RadialShoulder", 6) + go("Shoulder5", 5)) << G + "Unit60" << "lblSuggestion"
            << vozoruz(60) << QStringList{};
        QTest::newRow("shoulder 3/8, Group IV")
            << coi("Command1", go("RadialShoulder", 2) + go("Shoulder1", 4)) << G + "Unit42" << "lblSuggestion"
            << vozoruz(42) << QStringList{};

        // Sidewall: the size list shows first; the group lists read typed text.
        QTest::newRow("sidewall 1 1/4x 10 shows first")
            << coi("Command3", go("RadialSidewall", 9)) << G + "Sidewall8" << "cmbInjury" << "Tire Size"
            << QStringList{"show " + G + "Sidewall8", "hide " + G + "RadialSidewall"};
        // The sidewall group lists read typed text, so "4" reads as Group IV.
        QTest::newRow("sidewall 2 x 8, typed 4 as Group IV")
            << coi("Command3", go("RadialSidewall", 10) + typeGo("Sidewall9", "4")) << G + "Unit52"
            << "lblSuggestion" << vozoruz(52) << QStringList{};
        QTest::newRow("sidewall 2 x 8, typed 0.6 as Group I")
            << coi("Command3", go("RadialSidewall", 10) + typeGo("Sidewall9", "0.6")) << G + "Unit50"
            << "lblSuggestion" << vozoruz(50) << QStringList{};
        QTest::newRow("sidewall 2 x 17, Group II refused")
            << coi("Command3", go("RadialSidewall", 20) + go("Sidewall19", 1)) << G + "UnitSorry" << "lblSuggestion"
            << kUnsafe << QStringList{};
        // Unlike the crown row, the sidewall refusal shows before the list hides.
        QTest::newRow("sidewall oversize refused at once")
            << coi("Command3", go("RadialSidewall", 24)) << G + "UnitSorry" << "lblSuggestion" << kUnsafe
            << QStringList{"show " + G + "UnitSorry", "hide " + G + "RadialSidewall"};

        // Backs and Start Over of the center-over-injury way.
        QTest::newRow("result Back skips to the location question")
            << coi("Command2", go("RadialCrown", 7) + go("Crown6", 4) + QStringList{G + "Unit52/cmdBack"})
            << G + "RadialLocation" << "Label1" << kWhere
            << QStringList{"hide " + G + "Unit52", "show " + G + "RadialLocation"};
        // Back from a refusal also skips the size list.
        QTest::newRow("refusal Back to the location question")
            << coi("Command1", go("RadialShoulder", 9) + QStringList{G + "UnitSorry/cmdBack"})
            << G + "RadialLocation" << "Label1" << kWhere << QStringList{};
        // Start Over from a Vozoruz result shows first; the TRV result further down hides first.
        QTest::newRow("Vozoruz Start Over shows first")
            << coi("Command2", go("RadialCrown", 2) + go("Crown1", 0) + QStringList{G + "Unit24/cmdStartOver"})
            << "frmTypeofrepair" << "Question" << "What type of repair do you have?"
            << QStringList{"show frmTypeofrepair", "hide " + G + "Unit24"};
        // Back from a group list shows the size list with its prompt, not its design text.
        QTest::newRow("group list Back shows its size list with the prompt")
            << coi("Command2", go("RadialCrown", 3) + QStringList{G + "Crown2/cmdBack"}) << G + "RadialCrown"
            << "cmbInjury" << "Crown Injury Size."
            << QStringList{"show " + G + "RadialCrown", "hide " + G + "Crown2"};
        // Four Backs climb past location, COI-or-TRV and radial-or-bias to the tire type question.
        QTest::newRow("Backs up to the section question")
            << coi("Command2", {G + "RadialCrown/cmdBack", G + "RadialLocation/cmdBack", G + "COIorTRV/cmdBack",
                                G + "RadialorBias/cmdBack"})
            << "frmSectionRepair" << "Question" << "What type of tire do you have?" << QStringList{};

        // TRV: the sizes read by their number, then the group.
        QTest::newRow("TRV 15 with its trailing blanks, Group III")
            << trv(go("TRV", 20) + go("TRV15", 2)) << G + "TRVUnit38" << "lblSuggestion"
            << "Duvuror suggests a TRV-38 Repair Unit."
            << QStringList{"show " + G + "TRVUnit38", "hide " + G + "TRV15"};
        // The typed text has no entry number in front, yet still reads as size 13.
        QTest::newRow("TRV typed size without its number reads 13")
            << trv(typeGo("TRV", "1 3/4 x 3")) << G + "TRV13" << "cmbInjury" << "Tire Size"
            << QStringList{"show " + G + "TRV13", "hide " + G + "TRV"};
        // "19.5" reads as 20, and size 20 is refused.
        QTest::newRow("TRV typed 19.5 reads 20, refused")
            << trv(typeGo("TRV", "19.5")) << G + "TRVUnitSorry" << "lblSuggestion" << kUnsafe << QStringList{};
        // This unit's text has blanks around the dash, unlike TRV-38 and TRV-27.
        QTest::newRow("TRV 5, Group I")
            << trv(go("TRV", 8) + go("TRV5", 0)) << G + "TRVUnit20" << "lblSuggestion"
            << "Duvuror suggests a TRV - 20 Repair Unit." << QStringList{};
        QTest::newRow("TRV 9, Group I refused")
            << trv(go("TRV", 13) + go("TRV9", 0)) << G + "TRVUnitSorry" << "lblSuggestion" << kUnsafe
            << QStringList{};
        QTest::newRow("TRV 12, typed 2.5 as Group II")
            << trv(go("TRV", 16) + typeGo("TRV12", "2.5")) << G + "TRVUnit27" << "lblSuggestion"
            << "Duvuror suggests a TRV-27 Repair Unit." << QStringList{};
        // The largest size refuses at once, and Back from that refusal shows the sizes with the
        // prompt.
        QTest::newRow("TRV largest refused, Back to the sizes with the prompt")
            << trv(go("TRV", 25) + QStringList{G + "TRVUnitSorry/cmdBack"}) << G + "TRV" << "cmbInjury"
            << "Injury Size." << QStringList{"hide " + G + "TRVUnitSorry", "show " + G + "TRV"};
        QTest::newRow("TRV Start Over hides first")
            << trv(go("TRV", 3) + go("TRV1", 1) + QStringList{G + "TRVUnit15/cmdStartOver"}) << "frmTypeofrepair"
            << "Question" << "What type of repair do you have?"
            << QStringList{"hide " + G + "TRVUnit15", "show frmTypeofrepair"};
        QTest::newRow("TRV group list Back hides first")
            << trv(go("TRV", 4) + QStringList{G + "TRV2/cmdBack"}) << G + "TRV" << "cmbInjury" << "Injury Size."
            << QStringList{"hide " + G + "TRV2", "show " + G + "TRV"};
        // No GO has run, so the combo holds the design text without a full stop.
        QTest::newRow("TRV \"!\" opens the warning")
            << trv({G + "TRV/cmdWarning"}) << G + "TRV" << "cmbInjury" << "Injury Size"
            << QStringList{"show frmAttention"};
        QTest::newRow("TRV 6: opening Glossary opens the glossary")
            << trv(go("TRV", 9) + QStringList{G + "TRV6/menu:mnuGlossary"}) << G + "TRV6" << "cmbInjury"
            << "Tire Size" << QStringList{"show frmGlossary1"};
        // On TRV5 the Glossary menu shows no glossary; the only events expected are those of the
        // list swap.
        QTest::newRow("TRV 5: opening Glossary opens nothing")
            << trv(go("TRV", 8) + QStringList{G + "TRV5/menu:mnuGlossary"}) << G + "TRV5" << "cmbInjury"
            << "Tire Size" << QStringList{"show " + G + "TRV5", "hide " + G + "TRV"};

        // Entries and texts that lead nowhere: the screen stays, the prompt is written.
        QTest::newRow("crown heading")
            << coi("Command2", go("RadialCrown", 0)) << G + "RadialCrown" << "cmbInjury" << "Crown Injury Size."
            << QStringList{};
        // The blank line after the heading leads nowhere either.
        QTest::newRow("sidewall blank line")
            << coi("Command3", go("RadialSidewall", 1)) << G + "RadialSidewall" << "cmbInjury"
            << "Sidewall Injury Size." << QStringList{};
        // Typing a number on a size list without picking, then GO, stays and writes the prompt.
        QTest::newRow("shoulder typed number, no pick")
            << coi("Command1", typeGo("RadialShoulder", "3")) << G + "RadialShoulder" << "cmbInjury"
            << "Shoulder Injury Size." << QStringList{};
        QTest::newRow("crown group list typed 5.5")
            << coi("Command2", go("RadialCrown", 2) + typeGo("Crown1", "5.5")) << G + "Crown1" << "cmbInjury"
            << "Tire Size." << QStringList{};
        // Index 1 is the "Width x Length" heading.
        QTest::newRow("TRV Width x Length")
            << trv(go("TRV", 1)) << G + "TRV" << "cmbInjury" << "Injury Size." << QStringList{};
        QTest::newRow("TRV empty entry")
            << trv(go("TRV", 7)) << G + "TRV" << "cmbInjury" << "Injury Size." << QStringList{};
        // 21 is past the TRV sizes, so it leads nowhere.
        QTest::newRow("TRV typed 21")
            << trv(typeGo("TRV", "21")) << G + "TRV" << "cmbInjury" << "Injury Size." << QStringList{};
        // GO with nothing picked on a group list writes "Tire Size.", where the design text has no
        // full stop.
        QTest::newRow("TRV group list with its design text")
            << trv(go("TRV", 3) + QStringList{G + "TRV1/Image2"}) << G + "TRV1" << "cmbInjury" << "Tire Size."
            << QStringList{};
    }

    void roads()
    {
        checkRoadRow(*s_);
    }

    // Every numbered entry of the four injury-size lists leads to the group
    // list of its own number, the last one to the refusal; headings and
    // blank lines lead nowhere. A slip in an entry's number shows here.
    void numberedEntriesLeadToTheirOwnList()
    {
        for (const char *name : {"RadialCrown", "RadialShoulder", "RadialSidewall", "TRV"}) {
            // Each of the four lists must have a confirm, whose reading decides how an entry
            // becomes a number.
            const Design *d = catalogue().find((G + name).toStdString());
            QVERIFY(d && d->confirm);
            const auto &entries = d->list()->entries;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const QString entry = QString::fromStdString(entries[i]);
                // section takes the text before the first full stop, and toInt returns 0 when that
                // is not a number.
                const int number = entry.section('.', 0, 0).toInt(); // 0 for a heading or a blank
                // Index reading uses position plus the confirm's offset; otherwise the entry's
                // leading number is used, or -1, which matches no row.
                const int read = d->confirm->reading == Reading::Index ? int(i) + d->confirm->offset
                                                                       : leadingNumber(entry).value_or(-1);
                const ConfirmRow *row = d->confirm->row(read);
                // A row exists exactly when the entry has a number, so headings and blanks lead
                // nowhere.
                QCOMPARE(bool(row), number > 0);
                if (!row) continue;
                // Catches an entry whose position or leading number disagrees with its printed
                // number.
                QCOMPARE(read, number);
                // Entries worded Over or Larger are the refusals.
                const bool refused = entry.contains("Over") || entry.contains("Larger");
                QCOMPARE(QString::fromStdString(row->target).endsWith("Sorry"), refused);
                // Other entries go to the list name without "Radial" plus the number: RadialCrown
                // entry 6 goes to frmSectionGiantCrown6, and TRV entry 15 goes to
                // frmSectionGiantTRV15.
                if (!refused)
                    QCOMPARE(QString::fromStdString(row->target), G + QString(name).remove("Radial") + QString::number(number));
                // Only the last entry is a refusal, and the last entry always is one.
                QCOMPARE(i + 1 == entries.size(), refused);
            }
        }
    }

    // Built as designed, but no handler of any screen leads to it.
    void trvTwinIsUnreachable()
    {
        QVERIFY(catalogue().find("frmSectionGiant5"));
        // Any handler target naming frmSectionGiant5 fails the test, with the leading design
        // named.
        for (const Design &d : catalogue().all())
            for (const auto &t : targetsOf(d)) QVERIFY2(t != "frmSectionGiant5", d.name.c_str());
    }
};

// QTEST_MAIN supplies main and runs each private slot. The moc include is needed for the Q_OBJECT
// class.
QTEST_MAIN(SectionOtrRadial)
#include "test_section_otr_radial.moc"
