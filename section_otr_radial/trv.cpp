// The TRV way for shoulder and sidewall injuries of OTR and giant radial
// tires: the injury size as width x length, the tire size group per injury
// size, and the TRV results or the refusal.
#include "guide.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace shell::otr_radial {

using namespace layout;

namespace {

constexpr const char *kBanner = "TRV Shoulder / Sidewall  Repair Guide";
constexpr const char *kSizes = "frmSectionGiantTRV";
constexpr const char *kSorry = "frmSectionGiantTRVUnitSorry";

// The injury sizes, width x length, numbered from 1; empty entries part
// them into the runs that take one unit. The last one cannot be repaired.
const std::vector<std::vector<const char *>> &runs()
{
    static const std::vector<std::vector<const char *>> t{
        {"3/4 x 6", "1 x 5", "1 1/4 x 4", "1 3/4 x 3"},
        {"2 1/4 x 8 3/4", "3 1/4 x 6 1/2", "3 3/4 x 4 3/4", "4 3/4 x 3 1/2"},
        {"2 1/4 x 11 3/4", "3 1/4 x 8 3/4", "3 3/4 x 6 3/4", "4 3/4 x 5 1/4"},
        {"2 1/4 x 15", "3 1/4 x 11", "3 3/4 x 8 3/4     ", "4 3/4 x 6 3/4", "2 x 15", "3 1/8 x 12", "4 3/4 x 10 1/4",
         "Larger than 4 3/4 x 10 1/4."},
    };
    return t;
}

// The list is read by its leading number: size k shows the group list k,
// the last size the refusal.
Design injurySizes()
{
    auto d = otrScreen(kSizes, kBanner);
    question(d, "lblQuestion", "Injuries are measured by Width x Length. Select an injury size from the list below.",
             {840, 480, 3615, 495});
    std::vector<std::string> entries{"All measurements are in inches.", "Width x Length"};
    ConfirmRule rule{Reading::LeadingNumber, 0, {}, "Injury Size.", SF};
    int k = 0;
    for (const auto &run : runs()) {
        entries.emplace_back();
        for (const char *size : run) {
            ++k;
            entries.push_back(numbered(k, 3) + size);
            rule.table.push_back({k, std::string(kSizes) + std::to_string(k)});
        }
    }
    rule.table.back().target = kSorry;
    narrowList(d, {"Injury Size", std::move(entries), std::move(rule)}, {960, 1200, 3015, 0}, 4320, 1080);
    back(d, std::string(kGiant) + "COIorTRV", HF);
    tabOrder(d, {"cmdWarning", "cmdBack", "cmbInjury"});
    stackingOrder(d, {"cmbInjury", "cmdBack", "cmdWarning", "Image2", "lblBack", "lblQuestion", "Banner", "Image1"});
    menu::rename(d, "mnuDiagrams", "mnuDigrams");
    return d;
}

// --- The results and the refusal: "Back" and "!" 45 twips further right;
// Back shows the injury-size list, Start Over hides first.

struct TrvResult {
    int unit;
    const char *verdict; // "Duvuror suggests a <verdict> Repair Unit."
    Rect verdictRect;
    int startOverLeft;
    menu::Renames renamed = {};
};

std::span<const TrvResult> results()
{
    static const TrvResult t[] = {
        {.unit = 15, .verdict = "TRV-15", .verdictRect = {840, 720, 4200, 495}, .startOverLeft = 2108},
        {.unit = 20, .verdict = "TRV - 20", .verdictRect = {840, 600, 4200, 495}, .startOverLeft = 2115},
        {.unit = 27, .verdict = "TRV-27", .verdictRect = {840, 600, 4080, 495}, .startOverLeft = 2115,
         .renamed = {{"mnuVozoruzRepairUnit", "mnuVozoruzReairUnit"}}},
        {.unit = 38, .verdict = "TRV-38", .verdictRect = {840, 600, 4200, 495}, .startOverLeft = 2115,
         .renamed = {{"mnuABNonrepairableArea", "mnuABnonrepairableArea"}}},
    };
    return t;
}

std::string unitName(int unit) { return unit ? std::string(kGiant) + "TRVUnit" + std::to_string(unit) : kSorry; }

Design trvEnd(std::string name, int startOverLeft)
{
    auto d = endScreen(std::move(name), kBanner, 375, kSizes, HF, startOverLeft);
    shiftBottomRow(d);
    return d;
}

Design trvResult(const TrvResult &r)
{
    auto d = trvEnd(unitName(r.unit), r.startOverLeft);
    result(d, std::string("Duvuror suggests a ") + r.verdict + " Repair Unit.", false).geom = r.verdictRect;
    tabOrder(d, {"cmdStartOver", "cmdBack", "cmdWarning"});
    menu::rename(d, r.renamed);
    return d;
}

Design refusal()
{
    auto d = trvEnd(kSorry, 2115);
    nonRepairable(d, kUnsafeToRepair);
    tabOrder(d, {"cmdWarning", "cmdBack", "cmdStartOver"});
    return d;
}

// --- The group lists, one per injury size: Group I to Group III. A unit
// number of a row is the TRV result shown for that group, 0 the refusal.

constexpr std::array<const char *, 3> kGroups{
    "1. Group I 14.00,  15.55,  17.5,  20.5,  16.00",
    "2. Group II 18.00,  21.00,  23.5,  26.5",
    "3. Group III 24.00-30.00,  29.5-33.5,  37.5,  40/65,  65/65",
};

constexpr std::array<int, 3> k15{15, 15, 15}, k20{20, 20, 20}, k27{0, 27, 27}, k38{0, 0, 38};
constexpr std::array<const char *, 8> kStacking{"cmdWarning", "cmdBack", "cmbInjury", "Image1",
                                                "Banner", "lblQuestion", "lblBack", "Image2"};

struct GroupScreen {
    int listLeft;
    std::array<int, 3> units;
    std::vector<menu::Edit> menu = {};
    menu::Renames renamed = {};
    bool warningFirst = false; // focus "!", "<", list and its own stacking
};

std::span<const GroupScreen> groupScreens()
{
    static const menu::Edit kGlossaryTitle{"mnuGlossary", "", "frmGlossary1"};
    static const GroupScreen t[] = {
        {.listLeft = 435, .units = k15},
        {.listLeft = 435, .units = k15, .warningFirst = true},
        {.listLeft = 428, .units = k15},
        {.listLeft = 428, .units = k15},
        {.listLeft = 428, .units = k20, .menu = {{"mnuListofTerms", "&List ofTerms"}}},
        {.listLeft = 428, .units = k20, .menu = {kGlossaryTitle}},
        {.listLeft = 428, .units = k20, .menu = {kGlossaryTitle}},
        {.listLeft = 428, .units = k20,
         .menu = {{"mnuDuvurorCompany", "&Duvuror Comapny"}, {"mnuABNonrepairableArea", "&A-B Nonrepairale Area"}}},
        {.listLeft = 428, .units = k27, .menu = {kGlossaryTitle}},
        {.listLeft = 435, .units = k27, .menu = {{"mnuABNonrepairableArea", "&A-B NonrepairableArea"}}},
        {.listLeft = 435, .units = k27},
        {.listLeft = 435, .units = k27},
        {.listLeft = 435, .units = k38},
        {.listLeft = 435, .units = k38, .menu = {{"mnuABNonrepairableArea", "&A-B NonrepairableArea"}}},
        {.listLeft = 435, .units = k38, .renamed = {{"mnuWarning", "mnuWaring"}}},
        {.listLeft = 435, .units = k38},
        {.listLeft = 428, .units = k38, .renamed = {{"mnuABNonrepairableArea", "mnuABnonrepairableArea"}}},
        {.listLeft = 428, .units = k38, .renamed = {{"mnuABNonrepairableArea", "mnuABNonrepaiableArea"}}},
        {.listLeft = 428, .units = k38, .renamed = {{"mnuWarning", "mnuWarnig"}}},
    };
    return t;
}

Design groupScreen(std::string name, const GroupScreen &s)
{
    auto d = otrScreen(std::move(name), kBanner);
    question(d, "lblQuestion", "Select the tire size from the list below.", {840, 600, 4335, 255});
    std::vector<std::string> targets;
    for (int unit : s.units) targets.push_back(unitName(unit));
    groupList(d, {kGroups.begin(), kGroups.end()}, "Tire Size", {s.listLeft, 1200, 4575, 0}, 2475, targets);
    back(d, kSizes, HF);
    if (s.warningFirst) {
        tabOrder(d, {"cmdWarning", "cmdBack", "cmbInjury"});
        stackingOrder(d, {"cmbInjury", "cmdBack", "cmdWarning", "Image2", "lblBack", "lblQuestion", "Banner",
                          "Image1"});
    } else {
        tabOrder(d, {"cmbInjury", "cmdBack", "cmdWarning"});
        stackingOrder(d, {kStacking.begin(), kStacking.end()});
    }
    menu::apply(d, s.menu);
    menu::rename(d, s.renamed);
    return d;
}

// A twin of the fifth group list that nothing shows: dark red texts,
// another question, a GO! picture without a confirm and its own menu bar.
Design unreachableTwin()
{
    auto d = groupScreen(std::string(kGiant) + "5", groupScreens()[4]);
    d.confirm.reset();
    d.at("Image2").onClick = {};
    d.at("cmbInjury").geom.left = 435;
    d.at("Banner").fore = colour::DarkRed;
    auto &q = d.at("lblQuestion");
    q.text = "What is the size of the tire?";
    q.geom = {840, 720, 4335, 255};
    q.fore = colour::DarkRed;
    auto &bar = *d.menu;
    bar = menu::standard();
    menu::title(bar, "mnuAboutDuvuror").items.clear();
    bar.insert(bar.begin() + 2, MenuTitle{"mnuCharts", "&Charts", {}, {}});
    bar.back() = MenuTitle{"mnuHelp", "&Help", {}, {{"mnuGlossary", "&Glossary", OpenPage{"frmGlossary1"}}}};
    return d;
}

} // namespace

void declareTrv(Catalogue &c)
{
    c.add(kSizes, injurySizes);
    for (const auto &r : results()) c.add(unitName(r.unit), [&r] { return trvResult(r); });
    c.add(kSorry, refusal);
    for (std::size_t i = 0; i < groupScreens().size(); ++i) {
        const std::string name = std::string(kSizes) + std::to_string(i + 1);
        c.add(name, [name, i] { return groupScreen(name, groupScreens()[i]); });
    }
    c.add(std::string(kGiant) + "5", unreachableTwin);
}

} // namespace shell::otr_radial
