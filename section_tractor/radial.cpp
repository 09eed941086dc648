// Skidder and tractor section repair, radial half: radial or bias, the
// location of the injury, its size from a list per location, the tire size
// group of that size, and the Vozoruz results or the refusal.
#include "guide.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace shell::section_tractor {

using namespace layout;

namespace {

// Banner text of every radial screen except the entry question, which passes its own.
constexpr const char *kBanner = "Vozoruz Tractor Tire Repair Guide";
// The location question, reached from "Radial" on the entry screen and from "<" on every end
// screen.
constexpr const char *kLocation = "frmSectionTractorRadialLocation";
// Base name of the injury-size lists; the location is appended, giving for example
// frmSectionTractorRadialCrown.
constexpr const char *kSizeList = "frmSectionTractorRadial"; // + Crown, Shoulder, Sidewall
// Prefix for the tire size screens and the results; tireSizeName, resultName and the list targets
// all build names from it, so they must stay in step.
constexpr const char *kTractor = "frmTractor";
// The radial refusal. It is the target of each list's last entry, and "UnitSorry" in a TireSize
// group builds this same name.
constexpr const char *kRefusal = "frmTractorUnitSorry";

// The guide's frame: the banner "Banner" and the dark blue "Back" label.
Design radialScreen(std::string name, std::string banner = kBanner, int bannerHeight = 255)
{
    // The banner height is a parameter because the tire size screens use 255 or 375 per screen.
    auto d = wizard(std::move(name), std::move(banner), "Banner", bannerHeight);
    d.at("lblBack").fore = colour::DarkBlue;
    return d;
}

Design radialOrBias()
{
    // The entry screen replaces the default banner text with a shorter one.
    auto d = radialScreen(kEntry, "Tractor Tire Repair Guide");
    d.caption = "Duvuror Company ";
    d.font = fonts::Times;
    question(d, "lblQuestion", "Chose the type of tire ply.", {840, 600, 4335, 495});
    // "Bias" leads to kPlyQuestion, the first screen of the bias half, so this screen is where the
    // two halves meet.
    answerRow(d, {{"cmdRadial", "Radial", 975, kLocation}, {"cmdBias", "Bias", 3240, kPlyQuestion}}, HF);
    // The answer buttons are set back to MS Sans after the screen font was switched to Times
    // above.
    d.at("cmdRadial").font = fonts::MsSans;
    d.at("cmdBias").font = fonts::MsSans;
    // "<" leaves the tractor section for the general section repair screen.
    back(d, "frmSectionRepair", HF);
    tabOrder(d, {"cmdWarning", "cmdBack", "cmdBias", "cmdRadial"});
    menu::rename(d, {{"mnuRadialSidewallInjury", "mnuRadialSIdewallInjury"}});
    return d;
}

// Each answer names its injury-size list by appending the location to kSizeList. The suffixes must
// match InjuryList::location, or the button points at a name no one declared.
Design location()
{
    auto d = radialScreen(kLocation);
    question(d, "Label1", "Where is the injury located?", {840, 600, 4455, 255});
    answerRow(d, {{"Command1", "  Shoulder   Injury \"S\"", 375, std::string(kSizeList) + "Shoulder"},
                  {"Command2", "       Crown       Injury \"C\"", 2115, std::string(kSizeList) + "Crown"},
                  {"Command3", "Sidewall Injury W x L", 3855, std::string(kSizeList) + "Sidewall"}},
              HF);
    back(d, kEntry, HF);
    // Focus starts on the Sidewall button and runs right to left, ending on "!".
    tabOrder(d, {"Command3", "Command2", "Command1", "cmdBack", "cmdWarning"});
    return d;
}

// The injury-size list of a location. Its numbered entry k shows the tire
// size screen frmTractor<location>k, its last entry ("Over ...") the
// refusal; entries are read by their place in the list.
struct InjuryList {
    // Appended to kSizeList for the screen name and to kTractor for the tire size targets.
    const char *location;
    // The label name differs: Sidewall uses Label2 for its longer question.
    const char *questionName;
    const char *question;
    Rect questionRect;
    // The list's rectangle; its height is always 0 here.
    Rect list;
    // Position of the GO! picture for this list.
    int goLeft, goTop;
    // When set, the entries gain an empty line, and the confirm rule's second value becomes -1
    // instead of 0.
    bool emptyEntry; // an empty entry below the heading
    // One tire size screen per entry. The count must equal the number of TireSize rows for this
    // location (7, 7 and 16), since entry k targets frmTractor<location>k.
    std::vector<const char *> sizes;
    // Text of the extra last entry, which leads to the refusal.
    const char *over;
};

std::span<const InjuryList> injuryLists()
{
    // Static storage keeps these entries alive for the lambdas that declareRadial registers by
    // reference.
    static const InjuryList t[] = {
        {.location = "Crown", .questionName = "Label1", .question = "What size is the injury?",
         .questionRect = {840, 600, 3855, 255}, .list = {840, 1080, 3015, 0}, .goLeft = 4200, .goTop = 960,
         .emptyEntry = false, .sizes = {"1/8", "3/8", "3/4", "1 1/2", "2 1/2", "3 1/2", "5 1/4"},
         .over = "Over 5 1/4 inches."},
        {.location = "Shoulder", .questionName = "Label1", .question = "What size is the injury?",
         .questionRect = {840, 600, 3855, 255}, .list = {840, 1080, 3000, 0}, .goLeft = 4080, .goTop = 960,
         .emptyEntry = true, .sizes = {"1/8", "3/8", "3/4", "1", "1 3/4", "2", "3"}, .over = "Over 3 inches."},
        {.location = "Sidewall", .questionName = "Label2",
         .question = "Sidewall injuries are measured by Width x Length. Select an injury size from the list below.",
         .questionRect = {840, 600, 4575, 495}, .list = {840, 1320, 3015, 0}, .goLeft = 4200, .goTop = 1200,
         .emptyEntry = false,
         .sizes = {"1/8 x 1/8", "3/8 x 3/8", "3/8 x 1 1/4", "3/4 x 1 1/4", "3/4 x 2", "1 1/2 x 3", "2 x 2", "2 x 4",
                   "2 1/2 x 4", "3 x 3", "3 x 5", "3 1/2 x 4 1/2", "4 x 4", "4 x 6", "5 x 5", "6 x 4"},
         .over = "Over 6 x 4 inches."},
    };
    return t;
}

Design injuryList(const InjuryList &l)
{
    auto d = radialScreen(std::string(kSizeList) + l.location);
    question(d, l.questionName, l.question, l.questionRect);
    // The heading line comes first; numbered entries follow it, after the optional empty line.
    std::vector<std::string> entries{"All measurements are in inches."};
    if (l.emptyEntry) entries.emplace_back();
    // Entries are read by place, and the offset depends on whether the empty line is present.
    // Confirming uses SF here, while "<" uses HF.
    ConfirmRule confirm{Reading::Index, l.emptyEntry ? -1 : 0, {}, std::string(l.location) + " injury size.", SF};
    const int sizes = int(l.sizes.size());
    // Example, Crown: sizes 1..7 map to frmTractorCrown1..frmTractorCrown7, and entry 8, "Over 5
    // 1/4 inches.", maps to kRefusal.
    for (int k = 1; k <= sizes; ++k) {
        entries.push_back(numbered(k, l.sizes[std::size_t(k - 1)]));
        confirm.table.push_back({k, std::string(kTractor) + l.location + std::to_string(k)});
    }
    // The "over" entry takes the number after the last size, so for Sidewall it is 17.
    entries.push_back(numbered(sizes + 1, l.over));
    confirm.table.push_back({sizes + 1, kRefusal});
    // The list's rectangle and GO! position come from the table and are not computed, unlike on
    // the tire size screens.
    narrowList(d, {"Injury size.", std::move(entries), std::move(confirm)}, l.list, l.goLeft, l.goTop);
    back(d, kLocation, HF);
    tabOrder(d, {"cmbInjury", "cmdWarning", "cmdBack"});
    return d;
}

// The stacking order (topmost first) and focus order of a tire size screen.
struct ControlOrder {
    // The eight controls of a tire size screen, topmost first.
    std::array<const char *, 8> stack;
    // The three focusable controls in tab order.
    std::array<const char *, 3> focus;
};
// The order used when a TireSize row gives none.
constexpr ControlOrder kUsual{
    {"cmdBack", "cmdWarning", "cmbInjury", "Image2", "Banner", "lblBack", "Image1", "Label1"},
    {"cmbInjury", "cmdWarning", "cmdBack"}};
// "<" takes the first focus.
constexpr ControlOrder kBackFirst{
    {"cmbInjury", "cmdWarning", "cmdBack", "Image2", "Label1", "Image1", "lblBack", "Banner"},
    {"cmdBack", "cmdWarning", "cmbInjury"}};
// The question label lies above the GO! picture.
constexpr ControlOrder kQuestionOverGo{
    {"cmdBack", "cmdWarning", "cmbInjury", "Label1", "Image2", "Banner", "lblBack", "Image1"},
    kUsual.focus};

// A tire size screen: Group I or Group II, read by the leading number of the
// list's text. "<" goes back to the injury-size list of its location.
struct TireSize {
    // The name must end in digits; tireSize cuts at the first digit to find the location for "<".
    const char *screen;   // frmTractor<screen>: a location and the entry that shows it
    bool period;          // design text "Tire Size." rather than "Tire Size"
    // Example: 960 puts GO! at 960 + 3015 + 345 = 4320.
    int listLeft;         // the GO! picture stands 345 right of the list
    int bannerHeight;
    // Target of answer 1: "Unit" plus a unit number, or "UnitSorry" for the refusal.
    const char *groupI;   // frmTractor<groupI>
    // Target of answer 2; it never names the refusal here.
    const char *groupII;
    // GO! stands 120 above this, so with 1080 its top is 960.
    int listTop = 1080;
    int questionHeight = 375;
    // Points at one of the three constexpr orders, which live for the whole program.
    const ControlOrder *order = &kUsual;
    std::vector<menu::Edit> menu = {};
    menu::Renames renames = {};
    // Runs last in tireSize, so it overrides anything set before it, such as Crown1's question
    // text.
    void (*extra)(Design &) = nullptr;
};

std::span<const TireSize> tireSizes()
{
    // The rows per location are numbered 1..n to match the entries that injuryList builds.
    static const TireSize t[] = {
        {.screen = "Crown1", .period = false, .listLeft = 840, .bannerHeight = 375, .groupI = "Unit10",
         .groupII = "Unit10",
         .extra = [](Design &d) { d.at("Label1").text = "Select the tire size form the list below."; }},
        {.screen = "Crown2", .period = false, .listLeft = 840, .bannerHeight = 375, .groupI = "Unit12",
         .groupII = "Unit12"},
        {.screen = "Crown3", .period = false, .listLeft = 840, .bannerHeight = 255, .groupI = "Unit20",
         .groupII = "Unit20"},
        {.screen = "Crown4", .period = false, .listLeft = 840, .bannerHeight = 255, .groupI = "Unit80",
         .groupII = "Unit82", .menu = {{"mnuListofTerms", "&ListofTerms"}},
         .renames = {{"mnuABNonrepairableArea", "mnuABNonreairableArea"}}},
        {.screen = "Crown5", .period = false, .listLeft = 840, .bannerHeight = 375, .groupI = "Unit82",
         .groupII = "Unit82"},
        {.screen = "Crown6", .period = false, .listLeft = 840, .bannerHeight = 255, .groupI = "Unit82",
         .groupII = "Unit82", .menu = {{"mnuListofTerms", "&List ofTerms"}}},
        {.screen = "Crown7", .period = false, .listLeft = 840, .bannerHeight = 255, .groupI = "UnitSorry",
         .groupII = "Unit86"},
        {.screen = "Shoulder1", .period = true, .listLeft = 960, .bannerHeight = 375, .groupI = "Unit10",
         .groupII = "Unit10", .listTop = 1200, .questionHeight = 495},
        {.screen = "Shoulder2", .period = false, .listLeft = 960, .bannerHeight = 255, .groupI = "Unit12",
         .groupII = "Unit12"},
        {.screen = "Shoulder3", .period = true, .listLeft = 960, .bannerHeight = 375, .groupI = "Unit20",
         .groupII = "Unit20"},
        {.screen = "Shoulder4", .period = true, .listLeft = 960, .bannerHeight = 255, .groupI = "Unit80",
         .groupII = "Unit80"},
        {.screen = "Shoulder5", .period = true, .listLeft = 960, .bannerHeight = 255, .groupI = "Unit80",
         .groupII = "Unit80"},
        {.screen = "Shoulder6", .period = true, .listLeft = 960, .bannerHeight = 375, .groupI = "UnitSorry",
         .groupII = "Unit84"},
        {.screen = "Shoulder7", .period = false, .listLeft = 960, .bannerHeight = 375, .groupI = "UnitSorry",
         .groupII = "Unit86", .order = &kQuestionOverGo,
         .extra = [](Design &d) { d.at("Label1").fore.reset(); }},
        {.screen = "Sidewall1", .period = false, .listLeft = 960, .bannerHeight = 255, .groupI = "Unit10",
         .groupII = "Unit10"},
        {.screen = "Sidewall2", .period = true, .listLeft = 960, .bannerHeight = 255, .groupI = "Unit12",
         .groupII = "Unit12"},
        {.screen = "Sidewall3", .period = true, .listLeft = 960, .bannerHeight = 375, .groupI = "Unit20",
         .groupII = "Unit20", .menu = {{"mnuListofTerms", "&List fo Terms"}}},
        {.screen = "Sidewall4", .period = true, .listLeft = 960, .bannerHeight = 255, .groupI = "Unit22",
         .groupII = "Unit80", .renames = {{"mnuVozoruzRepairUnit", "mnuVozoruzReapairUnit"}}},
        {.screen = "Sidewall5", .period = true, .listLeft = 960, .bannerHeight = 255, .groupI = "Unit22",
         .groupII = "Unit80"},
        {.screen = "Sidewall6", .period = true, .listLeft = 960, .bannerHeight = 255, .groupI = "Unit80",
         .groupII = "Unit82"},
        {.screen = "Sidewall7", .period = true, .listLeft = 960, .bannerHeight = 255, .groupI = "Unit80",
         .groupII = "Unit82", .extra = [](Design &d) { d.at("cmbInjury").font = fonts::Arial; }},
        {.screen = "Sidewall8", .period = true, .listLeft = 960, .bannerHeight = 255, .groupI = "Unit82",
         .groupII = "Unit82", .order = &kBackFirst, .renames = {{"mnuAboutDuvuror", "mnuboutDuvuror"}}},
        {.screen = "Sidewall9", .period = true, .listLeft = 960, .bannerHeight = 255, .groupI = "Unit82",
         .groupII = "Unit82", .order = &kBackFirst,
         .renames = {{"mnuRadialSidewallInjury", "mnuRadialSIdewallInjury"}}},
        {.screen = "Sidewall10", .period = true, .listLeft = 960, .bannerHeight = 375, .groupI = "Unit82",
         .groupII = "Unit82"},
        {.screen = "Sidewall11", .period = true, .listLeft = 960, .bannerHeight = 255, .groupI = "Unit82",
         .groupII = "Unit84"},
        {.screen = "Sidewall12", .period = true, .listLeft = 840, .bannerHeight = 255, .groupI = "UnitSorry",
         .groupII = "Unit84", .order = &kBackFirst,
         .renames = {{"mnuRadialSidewallInjury", "mnuRadialSIdewallInjury"}}},
        {.screen = "Sidewall13", .period = true, .listLeft = 960, .bannerHeight = 255, .groupI = "UnitSorry",
         .groupII = "Unit84", .order = &kBackFirst},
        {.screen = "Sidewall14", .period = true, .listLeft = 960, .bannerHeight = 255, .groupI = "UnitSorry",
         .groupII = "Unit86", .order = &kBackFirst},
        {.screen = "Sidewall15", .period = true, .listLeft = 840, .bannerHeight = 375, .groupI = "UnitSorry",
         .groupII = "Unit86", .order = &kBackFirst},
        // Its A-B item opens the A-B diagram it names, as on every other screen.
        {.screen = "Sidewall16", .period = true, .listLeft = 960, .bannerHeight = 375, .groupI = "UnitSorry",
         .groupII = "Unit86", .order = &kBackFirst,
         .renames = {{"mnuRadialSidewallInjury", "mnuRadialSidewallInury"}}},
    };
    return t;
}

// For example, "Sidewall12" gives frmTractorSidewall12, which is the name injuryList targets for
// entry 12 of the Sidewall list.
std::string tireSizeName(const TireSize &t) { return std::string(kTractor) + t.screen; }

Design tireSize(const TireSize &t)
{
    auto d = radialScreen(tireSizeName(t), kBanner, t.bannerHeight);
    // The question height comes from the row: 375 by default and 495 for Shoulder1.
    question(d, "Label1", "Select the tire size from the list below.", {840, 600, 4095, t.questionHeight});
    // Entries are read by their leading number, so "1. Group I ..." maps to groupI and "2. Group
    // II ..." to groupII. Both may name the same result.
    ConfirmRule confirm{Reading::LeadingNumber, 0,
                        {{1, std::string(kTractor) + t.groupI}, {2, std::string(kTractor) + t.groupII}}, "Tire Size.",
                        HF};
    // GO! is placed from the list: for listLeft 840 and listTop 1200 it goes to (4200, 1080).
    narrowList(d, {t.period ? "Tire Size." : "Tire Size", {"1. Group I  440/65,  8.3-12.4,  8-11",
                   "2. Group II  800/65,  13.6-30.5,  12-15"}, std::move(confirm)},
               {t.listLeft, t.listTop, 3015, 0}, t.listLeft + 3015 + 345, t.listTop - 120);
    std::string location = t.screen;
    // Cuts at the first digit, so "Sidewall12" becomes "Sidewall". A name without a digit would
    // make find_first_of return npos, and erase would throw std::out_of_range.
    location.erase(location.find_first_of("0123456789"));
    back(d, std::string(kSizeList) + location, HF);
    // Copies the fixed arrays into the containers the helpers take.
    stackingOrder(d, {t.order->stack.begin(), t.order->stack.end()});
    tabOrder(d, {t.order->focus.begin(), t.order->focus.end()});
    menu::apply(d, t.menu);
    menu::rename(d, t.renames);
    // Applied after the menu edits and renames, so a row's own tweak wins.
    if (t.extra) t.extra(d);
    return d;
}

// The end screens: Start Over first in the focus order; "<" and Start Over
// show their target first; "<" skips to the location question.
Design endScreen(std::string name, int bannerHeight = 375)
{
    // Unlike radialScreen, this leaves the frame's "Back" colour as wizard sets it.
    auto d = wizard(std::move(name), kBanner, "Banner", bannerHeight);
    // "<" skips the list and tire size screens and goes straight to the location question.
    back(d, kLocation, SF);
    startOver(d, SF);
    return d;
}

struct VozoruzResult {
    // The unit number; it is appended to "Unit" in the screen name and shown in the verdict.
    const char *unit;
    // Ends the verdict sentence; an empty value drops the full stop.
    const char *verdictEnd = ".";
    // 375 matches endScreen's default; only 86 uses 255.
    int bannerHeight = 375;
    std::vector<menu::Edit> menu = {};
    menu::Renames renames = {};
};

std::span<const VozoruzResult> results()
{
    // Each name here must match a groupI/groupII target in tireSizes (Unit10 through Unit86), or a
    // tire size answer leads nowhere.
    static const VozoruzResult t[] = {
        {.unit = "10", .renames = {{"mnuDuvurorCompany", "mnuDuvurorCOmpany"}}},
        {.unit = "12", .menu = {{"mnuDuvurorCompany", "&Duvuror Comapny"}},
         .renames = {{"mnuAttention", "mnuAttetion"}}},
        {.unit = "20"},
        {.unit = "22"},
        {.unit = "80"},
        {.unit = "82"},
        {.unit = "84", .verdictEnd = ""},
        {.unit = "86", .bannerHeight = 255},
    };
    return t;
}

// Example: "84" gives frmTractorUnit84.
std::string resultName(const VozoruzResult &r) { return std::string(kTractor) + "Unit" + r.unit; }

// "!" is Command1 and "Back" is MS Sans Serif.
Design vozoruzResult(const VozoruzResult &r)
{
    auto d = endScreen(resultName(r), r.bannerHeight);
    // The rename must come before endFocus, which names "Command1" and would not find the old
    // name.
    rename(d, "cmdWarning", "Command1");
    d.at("lblBack").font = fonts::MsSansBold;
    // Example, unit 84 with an empty ending: "Duvuror suggests you use a Vozoruz 84 Repair Unit".
    result(d, std::string("Duvuror suggests you use a Vozoruz ") + r.unit + " Repair Unit" + r.verdictEnd);
    // Start Over comes first, then the renamed warning button.
    endFocus(d, true, "Command1");
    menu::apply(d, r.menu);
    menu::rename(d, r.renames);
    return d;
}

Design refusal()
{
    // Keeps endScreen's default banner height of 375.
    auto d = endScreen(kRefusal);
    // The message gets its own rectangle, two lines high.
    nonRepairable(d, "Duvuror recommends that you do not repair this type of injury.", {1095, 720, 3240, 495});
    endFocus(d, true);
    return d;
}

} // namespace

// Each lambda captures a reference to a static table row. The tables outlive the catalogue, so the
// references stay valid after this function returns.
void declareRadial(Catalogue &c)
{
    c.add(kEntry, radialOrBias);
    c.add(kLocation, location);
    // Registers one injury-size list per location, under the same names the location buttons
    // target.
    for (const auto &l : injuryLists()) c.add(std::string(kSizeList) + l.location, [&l] { return injuryList(l); });
    for (const auto &t : tireSizes()) c.add(tireSizeName(t), [&t] { return tireSize(t); });
    for (const auto &r : results()) c.add(resultName(r), [&r] { return vozoruzResult(r); });
    // The refusal is declared once, although every list's last entry and every "UnitSorry" group
    // lead to it.
    c.add(kRefusal, refusal);
}

} // namespace shell::section_tractor
