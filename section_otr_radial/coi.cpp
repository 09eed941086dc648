// The OTR and giant guide's entry question, the choice of the radial way,
// and the center-over-injury way: the location of the injury, its size from
// a list per location, the tire size group per injury size, and the Vozoruz
// results or the refusal. Each injury size has its own group list screen.
#include "guide.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace shell::otr_radial {

using namespace layout;

namespace {

constexpr const char *kBanner = "Vozoruz Radial OTR Tire Repair Guide";
constexpr const char *kEntry = "frmSectionGiantRadialorBias";
constexpr const char *kWay = "frmSectionGiantCOIorTRV";
constexpr const char *kLocation = "frmSectionGiantRadialLocation";
constexpr const char *kSorry = "frmSectionGiantUnitSorry";

// --- The two questions of the OTR banner: radial or bias, then which radial
// way. Both answer with cmdRadial and cmdBias.

struct TwoWays {
    std::string name, question;
    int questionTop;
    const char *radial;
    std::string radialTarget;
    const char *bias;
    std::string biasTarget;
    std::string backTarget;
    std::vector<std::string> focus;
    bool icon = true;
};

std::span<const TwoWays> wayQuestions()
{
    static const TwoWays t[] = {
        {.name = kEntry, .question = "Chose the type of tire ply.", .questionTop = 600,
         .radial = "Radial", .radialTarget = kWay, .bias = "Bias", .biasTarget = std::string(kGiant) + "ZVorJX",
         .backTarget = "frmSectionRepair", .focus = {"cmdRadial", "cmdBias", "cmdBack", "cmdWarning"}},
        {.name = kWay, .question = "C.O.I.(center over injury) or TRV?", .questionTop = 720,
         .radial = "C.O.I", .radialTarget = kLocation, .bias = "TRV", .biasTarget = std::string(kGiant) + "TRV",
         .backTarget = kEntry, .focus = {"cmdWarning", "cmdBack", "cmdBias", "cmdRadial"}, .icon = false},
    };
    return t;
}

Design twoWays(const TwoWays &q)
{
    auto d = otrScreen(q.name, "OTR Tire Repair Guide");
    d.icon = q.icon;
    d.at("Banner").geom.width = 3615;
    question(d, "lblQuestion", q.question, {840, q.questionTop, 4335, 375});
    answerRow(d, {{"cmdRadial", q.radial, 960, q.radialTarget}, {"cmdBias", q.bias, 3240, q.biasTarget}}, HF);
    back(d, q.backTarget, HF);
    tabOrder(d, q.focus);
    return d;
}

Design location()
{
    auto d = otrScreen(kLocation, kBanner, 495);
    question(d, "Label1", "Where is the injury located?", {840, 600, 4455, 255});
    answerRow(d,
              {{"Command1", "  Shoulder   Injury \"S\"", 360, std::string(kGiant) + "RadialShoulder"},
               {"Command2", "       Crown       Injury \"C\"", 2115, std::string(kGiant) + "RadialCrown"},
               {"Command3", "Sidewall Injury W x L", 3855, std::string(kGiant) + "RadialSidewall"}},
              HF);
    back(d, kWay, HF);
    tabOrder(d, {"cmdWarning", "cmdBack", "Command1", "Command2", "Command3"});
    return d;
}

// --- The injury-size lists, one per location. A heading and a blank line,
// then the sizes numbered from 1; the last is the size that cannot be
// repaired. Entry k shows the location's group list k.

struct InjuryList {
    const char *location; // frmSectionGiantRadial<location>
    int bannerHeight;
    Order order;
    const char *blankLine;
    std::vector<const char *> sizes;
    std::vector<menu::Edit> menu = {};
    menu::Renames renamed = {};
};

std::span<const InjuryList> injuryLists()
{
    static const InjuryList t[] = {
        {.location = "Crown", .bannerHeight = 375, .order = HF, .blankLine = "",
         .sizes = {"3/8   ", "1", "1 Crown Repair Only", "1 1/2", "1 1/2 Crown Repair only", "2",
                   "2 Crown Repair Only", "2 1/2", "2 1/1 Crown Repair Only", "3", "3 Crown Repair Only", "3 1/2",
                   "3 1/2 Crown Repair Only", "4 Crown Repair Only", "4 1/2 Crown Repair Only", "5 Crown Repair Only",
                   "5 1/2 Crown Repair only", "Over 5 1/2 inches."}},
        {.location = "Shoulder", .bannerHeight = 375, .order = HF, .blankLine = "",
         .sizes = {"3/8", "3/4", "1", "1 1/2", "2", "2 1/2", "2 3/4", "Over 2 3/4 inches."},
         .menu = {{"mnuListofTerms", "&ListofTerms"}}},
        {.location = "Sidewall", .bannerHeight = 255, .order = SF, .blankLine = "  ",
         .sizes = {"3/8 x 2 1/2", "1/2 x 4", "3/4 x 3", "1 1/4 x 2", "3/4 x 6", "1 x 4 1/2", "1 1/2 x 3", "1 1/4x 10",
                   "2 x 8", "2 3/8 x 6 1/2", "2 x 10", "3 x 7", "4 x 5", "4 1/2 x 4", "2 x 14", "3 x 9", "4 x 7",
                   "4 1/2 x 6", "2 x 17", "3 x 11", "4 x 9", "5 x 7", "Over 5 x 7 inches."},
         .renamed = {{"mnuABNonrepairableArea", "mnuABNnrepairableArea"}}},
    };
    return t;
}

std::string injuryListName(const InjuryList &l) { return std::string(kGiant) + "Radial" + l.location; }

Design injuryList(const InjuryList &l)
{
    auto d = otrScreen(injuryListName(l), kBanner, l.bannerHeight);
    question(d, "Label1", "What size is the injury?", {840, 600, 3855, 255});
    std::vector<std::string> entries{"All measurements are in inches.", l.blankLine};
    ConfirmRule rule{Reading::Index, -1, {}, std::string(l.location) + " Injury Size.", l.order};
    const int last = int(l.sizes.size());
    for (int k = 1; k <= last; ++k) {
        entries.push_back(numbered(k, 1) + l.sizes[std::size_t(k - 1)]);
        rule.table.push_back({k, k == last ? kSorry : std::string(kGiant) + l.location + std::to_string(k)});
    }
    narrowList(d, {"Injury Size.", std::move(entries), std::move(rule)}, {840, 1080, 3000, 0}, 4080, 960);
    back(d, kLocation, SF);
    tabOrder(d, {"cmdBack", "cmdWarning", "cmbInjury"});
    menu::apply(d, l.menu);
    menu::rename(d, l.renamed);
    return d;
}

// --- The Vozoruz results and the refusal. Back skips every list and shows
// the location question; Start Over shows first.

struct VozoruzResult {
    int unit;
    int bannerHeight;
    bool startOverFirst; // focus: Start Over, "<", "!"; else "!", "<", Start Over
    int startOverLeft = 2108;
    std::vector<menu::Edit> menu = {};
    menu::Renames renamed = {};
};

std::span<const VozoruzResult> results()
{
    static const VozoruzResult t[] = {
        {.unit = 24, .bannerHeight = 255, .startOverFirst = true},
        {.unit = 40, .bannerHeight = 255, .startOverFirst = true,
         .menu = {{"mnuABNonrepairableArea", "&A-B Nonrepaiable Area"}}},
        {.unit = 42, .bannerHeight = 375, .startOverFirst = false},
        {.unit = 44, .bannerHeight = 255, .startOverFirst = true},
        {.unit = 45, .bannerHeight = 255, .startOverFirst = true},
        {.unit = 46, .bannerHeight = 255, .startOverFirst = true},
        {.unit = 50, .bannerHeight = 255, .startOverFirst = true, .startOverLeft = 2160},
        {.unit = 52, .bannerHeight = 375, .startOverFirst = false, .startOverLeft = 2160},
        {.unit = 55, .bannerHeight = 375, .startOverFirst = true},
        {.unit = 56, .bannerHeight = 375, .startOverFirst = false, .menu = {{"mnuListofTerms", "List of Terms"}},
         .renamed = {{"mnuWarning", "mnuWarninig"}}},
        {.unit = 60, .bannerHeight = 375, .startOverFirst = false},
        {.unit = 65, .bannerHeight = 375, .startOverFirst = false},
        {.unit = 75, .bannerHeight = 375, .startOverFirst = false,
         .menu = {{"mnuABNonrepairableArea", "&A-B Nonrepairale Area"}}},
        {.unit = 85, .bannerHeight = 375, .startOverFirst = false},
    };
    return t;
}

std::string unitName(int unit) { return unit ? std::string(kGiant) + "Unit" + std::to_string(unit) : kSorry; }

Design vozoruzResult(const VozoruzResult &r)
{
    auto d = endScreen(unitName(r.unit), kBanner, r.bannerHeight, kLocation, SF, r.startOverLeft);
    rename(d, "cmdWarning", "Command1");
    d.at("lblBack").font = fonts::MsSansBold;
    result(d, "Duvuror suggests you use a Vozoruz " + std::to_string(r.unit) + " Repair Unit.");
    endFocus(d, r.startOverFirst, "Command1");
    menu::apply(d, r.menu);
    menu::rename(d, r.renamed);
    return d;
}

Design refusal()
{
    auto d = endScreen(kSorry, kBanner, 375, kLocation, SF, 2108);
    nonRepairable(d, kUnsafeToRepair);
    tabOrder(d, {"cmdStartOver", "cmdBack", "cmdWarning"});
    return d;
}

// --- The group lists: one screen per injury size of each location, asking
// Group I to Group V. A unit number of a row is the Vozoruz result shown for
// that group, 0 the refusal.

constexpr std::array<const char *, 6> kGroups{
    "1. Group I  14.00-16.00,  15.5,  17.5,  20,  20.5",
    "2. Group II  18.00,  21.00,  23.5,  26.5,  20/65-30/65",
    "3. Group III  24.00,  27.00,  29.5,  30.00,  33.00,  ",
    "3.       33.25,  33.5,  37.25,  37.5,  45,  35/65-40/65 ",
    "4. Group IV  36.00,  40.00, 49.5",
    "5. Group V 50.5, 45/65-65/65",
};
// The shoulder lists part Group III after 33.25.
const char *const kShoulderGroupIII = "3. Group III  24.00,  27.00,  29.5,  30.00,  33.00,  33.25,";
const char *const kShoulderGroupIIICont = "3. (Group III cont.)   33.5,  37.25,  37.5,  45,  35/65-40/65";

struct GroupScreen {
    std::array<int, 5> units;
    int listLeft = 0;    // 0: the family's
    int labelHeight = 0; // 0: the family's
    int labelWidth = 3855;
    bool labelColour = true; // false: the question has no text colour of its own
    const char *designText = "Tire Size";
    bool icon = true;
    bool trailingBlank = false; // the shoulder lists' Group III continuation
    std::vector<std::string> focus = {}; // empty: the family's
    std::vector<menu::Edit> menu = {};
    menu::Renames renamed = {};
};

struct Family {
    const char *location;
    std::string injuryList;
    int listLeft;
    int labelHeight;
    int goLeft;
    std::vector<std::string> focus;
    std::vector<std::string> stacking; // empty: as built
    std::span<const GroupScreen> screens;
};

std::span<const GroupScreen> crownScreens()
{
    static const GroupScreen t[] = {
        {.units = {24, 24, 24, 40, 40}},                           // 3/8
        {.units = {44, 44, 44, 46, 46}},                           // 1
        {.units = {45, 45, 45, 55, 55}},                           // 1, crown repair only
        {.units = {46, 46, 46, 50, 50}},                           // 1 1/2
        {.units = {45, 45, 55, 55, 55}},                           // 1 1/2, crown repair only
        {.units = {50, 50, 50, 52, 52}},                           // 2
        {.units = {55, 55, 55, 65, 65}, .labelWidth = 4095},       // 2, crown repair only
        {.units = {52, 52, 52, 56, 56}, .labelWidth = 4095},       // 2 1/2
        {.units = {55, 55, 65, 65, 75}, .labelWidth = 4095, .labelColour = false}, // "2 1/1", crown repair only
        {.units = {56, 56, 56, 60, 60}, .designText = "Tire Size "}, // 3
        {.units = {65, 65, 65, 75, 75}},                           // 3, crown repair only
        {.units = {0, 60, 60, 60, 60}, .designText = "Tire Size "},  // 3 1/2
        {.units = {65, 65, 75, 75, 75}},                           // 3 1/2, crown repair only
        {.units = {0, 65, 75, 75, 75}},                            // 4, crown repair only
        {.units = {0, 75, 75, 75, 75}},                            // 4 1/2, crown repair only
        {.units = {0, 0, 85, 85, 85}},                             // 5, crown repair only
        {.units = {0, 0, 0, 85, 85}},                              // 5 1/2, crown repair only
    };
    return t;
}

std::span<const GroupScreen> shoulderScreens()
{
    static const GroupScreen t[] = {
        {.units = {24, 24, 24, 42, 42}, .listLeft = 188, .labelHeight = 375, .trailingBlank = true,
         .focus = {"cmbInjury", "cmdWarning", "cmdBack"}},                          // 3/8
        {.units = {46, 46, 46, 50, 50}, .listLeft = 188, .focus = {"cmdWarning", "cmdBack", "cmbInjury"}}, // 3/4
        {.units = {50, 50, 50, 52, 52}},                                            // 1
        {.units = {52, 52, 52, 56, 56}, .renamed = {{"mnuListofTerms", "mnuLisofTerms"}}}, // 1 1/2
        {.units = {52, 52, 52, 56, 60},
         .menu = {{"mnuRadialSidewallInjury", "&Radial SidewallInjury"}, {"mnuListofTerms", "&ListofTerms"}},
         .renamed = {{"mnuAttention", "mnuAtention"}}},                             // 2
        {.units = {56, 56, 56, 60, 60}},                                            // 2 1/2
        {.units = {0, 60, 60, 60, 60}, .trailingBlank = true},                      // 2 3/4
    };
    return t;
}

std::span<const GroupScreen> sidewallScreens()
{
    static const std::vector<menu::Edit> kCompanyMisspelt{{"mnuDuvurorCompany", "&Duvuror Comapny"}};
    static const GroupScreen t[] = {
        {.units = {24, 24, 24, 24, 24}, .labelColour = false},                   // 3/8 x 2 1/2
        {.units = {44, 44, 44, 44, 44}, .labelColour = false, .icon = false, .menu = kCompanyMisspelt}, // 1/2 x 4
        {.units = {44, 44, 44, 44, 44}, .designText = "Tire Size "},               // 3/4 x 3
        {.units = {44, 44, 44, 46, 46}, .designText = "Tire Size "},               // 1 1/4 x 2
        {.units = {46, 46, 46, 46, 46}},                                           // 3/4 x 6
        {.units = {46, 46, 46, 46, 46}},                                           // 1 x 4 1/2
        {.units = {46, 46, 46, 50, 50}},                                           // 1 1/2 x 3
        {.units = {50, 50, 50, 50, 50}},                                           // 1 1/4 x 10
        {.units = {50, 50, 50, 52, 52}},                                           // 2 x 8
        {.units = {50, 50, 50, 50, 50}},                                           // 2 3/8 x 6 1/2
        {.units = {52, 52, 52, 52, 52}},                                           // 2 x 10
        {.units = {52, 52, 52, 52, 52}},                                           // 3 x 7
        {.units = {52, 52, 52, 52, 52}},                                           // 4 x 5
        {.units = {52, 52, 52, 52, 52}},                                           // 4 1/2 x 4
        {.units = {0, 56, 56, 56, 56}},                                            // 2 x 14
        {.units = {0, 56, 56, 56, 56}},                                            // 3 x 9
        {.units = {0, 56, 56, 56, 56}},                                            // 4 x 7
        {.units = {0, 56, 56, 56, 56}},                                            // 4 1/2 x 6
        {.units = {0, 0, 60, 60, 60}},                                             // 2 x 17
        {.units = {0, 0, 60, 60, 60}},                                             // 3 x 11
        {.units = {0, 0, 60, 60, 60}},                                             // 4 x 9
        {.units = {0, 0, 60, 60, 60}},                                             // 5 x 7
    };
    return t;
}

std::span<const Family> families()
{
    static const Family t[] = {
        {.location = "Crown", .injuryList = std::string(kGiant) + "RadialCrown", .listLeft = 188, .labelHeight = 375,
         .goLeft = 2520, .focus = {"cmbInjury", "cmdWarning", "cmdBack"},
         .stacking = {"cmdBack", "cmdWarning", "cmbInjury", "Image2", "Label1", "lblBack", "Image1", "Banner"},
         .screens = crownScreens()},
        {.location = "Shoulder", .injuryList = std::string(kGiant) + "RadialShoulder", .listLeft = 195,
         .labelHeight = 255, .goLeft = 2475, .focus = {"cmdBack", "cmdWarning", "cmbInjury"}, .stacking = {},
         .screens = shoulderScreens()},
        {.location = "Sidewall", .injuryList = std::string(kGiant) + "RadialSidewall", .listLeft = 195,
         .labelHeight = 375, .goLeft = 2475, .focus = {"cmdBack", "cmdWarning", "cmbInjury"},
         .stacking = {"cmbInjury", "cmdWarning", "cmdBack", "Banner", "Image1", "lblBack", "Label1", "Image2"},
         .screens = sidewallScreens()},
    };
    return t;
}

std::string groupScreenName(const Family &f, std::size_t i)
{
    return std::string(kGiant) + f.location + std::to_string(i + 1);
}

Design groupScreen(const Family &f, std::size_t i)
{
    const GroupScreen &s = f.screens[i];
    auto d = otrScreen(groupScreenName(f, i), kBanner);
    d.icon = s.icon;
    auto &q = question(d, "Label1", "Select the tire size from the list below.",
                       {840, 600, s.labelWidth, s.labelHeight ? s.labelHeight : f.labelHeight});
    if (!s.labelColour) q.fore.reset();
    std::vector<std::string> entries(kGroups.begin(), kGroups.end());
    if (std::string(f.location) == "Shoulder") {
        entries[2] = kShoulderGroupIII;
        entries[3] = std::string(kShoulderGroupIIICont) + (s.trailingBlank ? " " : "");
    }
    std::vector<std::string> targets;
    for (int unit : s.units) targets.push_back(unitName(unit));
    groupList(d, std::move(entries), s.designText, {s.listLeft ? s.listLeft : f.listLeft, 1200, 5055, 0}, f.goLeft,
              targets);
    back(d, f.injuryList, SF);
    tabOrder(d, s.focus.empty() ? f.focus : s.focus);
    if (!f.stacking.empty()) stackingOrder(d, f.stacking);
    menu::apply(d, s.menu);
    menu::rename(d, s.renamed);
    return d;
}

} // namespace

void declareCenterOverInjury(Catalogue &c)
{
    for (const auto &q : wayQuestions()) c.add(q.name, [&q] { return twoWays(q); });
    c.add(kLocation, location);
    for (const auto &l : injuryLists()) c.add(injuryListName(l), [&l] { return injuryList(l); });
    for (const auto &r : results()) c.add(unitName(r.unit), [&r] { return vozoruzResult(r); });
    c.add(kSorry, refusal);
    for (const auto &f : families())
        for (std::size_t i = 0; i < f.screens.size(); ++i)
            c.add(groupScreenName(f, i), [&f, i] { return groupScreen(f, i); });
}

} // namespace shell::otr_radial
