// Truck section repair, radial road: radial or bias, the location of the
// injury, its size from a list per location, and the Vozoruz results or the
// refusal. Also three screens that no road reaches.
#include "guide.h"

#include <span>
#include <string>
#include <vector>

namespace shell::section_truck {

using namespace layout;

namespace {

Design radialOrBias()
{
    auto d = layout::wizard(kEntry, "Truck Section Repair Guide", "Banner", 255);
    d.at("lblBack").fore = colour::DarkBlue;
    d.font = fonts::Arial;
    question(d, "lblQuestion", "Chose the type of tire ply.", {840, 600, 4335, 495});
    answerRow(d, {{"cmdRadial", "Radial", 960, kLocation}, {"cmdBias", "Bias", 3240, "frmSectionTruckBias"}}, HF);
    d.at("cmdRadial").font = fonts::MsSans;
    d.at("cmdBias").font = fonts::MsSans;
    back(d, "frmSectionRepair", SF);
    tabOrder(d, {"cmdWarning", "cmdBack", "cmdBias", "cmdRadial"});
    applyMenu(d, {.renames = {{"mnuABNonrepairableArea", "mnuABNonrepairablearea"},
                              {"mnuVozoruzRepairUnit", "mnuVozoruzrepairunit"}}});
    return d;
}

Design location()
{
    auto d = radialScreen(kLocation);
    question(d, "Label1", "Where is the injury located?", {840, 600, 4335, 495});
    answerRow(d,
              {{"Command1", "  Shoulder   Injury \"S\"", 360, "frmSectionTruckRadialShoulder"},
               {"Command2", "       Crown       Injury \"C\"", 2108, "frmSectionTruckRadialCrown"},
               {"Command3", "Sidewall Injury W x L", 3848, "frmSectionTruckRadialSidewall"}},
              HF);
    back(d, kEntry, HF);
    tabOrder(d, {"cmdWarning", "cmdBack", "Command1", "Command2", "Command3"});
    applyMenu(d, {.edits = {{"mnuRadialSidewallInjury", "&Radial SIdewall Injury"}},
                  .renames = {{"mnuABNonrepairableArea", "mnuABNonrepairable"}}});
    return d;
}

std::string trailing(const char *size, int blanks) { return size + std::string(std::size_t(blanks), ' '); }

// An injury-size list per location. Entry k reads "k." and its size; the
// sizes that begin with "Over" are refused, the others show the tire size
// group list frmSTR<location>k.
struct InjuryList {
    const char *location;
    const char *questionName;
    const char *questionText;
    Rect question;
    Rect list; // the GO! picture stands 345 right of it and 120 above it
    const char *heading;
    bool emptyEntry; // an empty entry between the heading and entry 1
    std::vector<std::string> sizes;
    const char *designText;
    const char *prompt;
    bool listFirst; // focus: list, "!", "<"; else "<", "!", list
    MenuDiff menu = {};
    const char *loadText = nullptr;
};

std::span<const InjuryList> injuryLists()
{
    static const InjuryList t[] = {
        {.location = "Crown",
         .questionName = "Label1",
         .questionText = "What size of the injury?",
         .question = {840, 600, 3855, 255},
         .list = {960, 1080, 3015, 0},
         .heading = "All measurements are in inches.",
         .emptyEntry = true,
         .sizes = {"1/4", "3/8", "1/2", "3/4", "1", "1 1/2", "Over a 1 1/2."},
         .designText = "Injury size.",
         .prompt = "Crown injury size.",
         .listFirst = true},
        {.location = "Shoulder",
         .questionName = "Label1",
         .questionText = "What size is the injury?",
         .question = {840, 600, 3615, 255},
         .list = {840, 1080, 3015, 0},
         .heading = "All measurements are in inches.",
         .emptyEntry = false,
         .sizes = {trailing("1/8", 10), "1/4", "3/8", "1/2", "3/4", "1", "1 1/4", "Over 1 1/4 inches."},
         .designText = "Injury size.",
         .prompt = "Shoulder injury size.",
         .listFirst = false,
         .menu = {.renames = {{"mnuRadialSidewallInjury", "mnuRadialSIdewallInjury"}}},
         .loadText = "Shoulder injury size."},
        {.location = "Sidewall",
         .questionName = "Label2",
         .questionText = "Sidewall injuries are measured by Width x Length. Select an injury size from the list below.",
         .question = {840, 600, 4575, 495},
         .list = {960, 1200, 3015, 0},
         .heading = "All measuements are in inches.",
         .emptyEntry = true,
         .sizes = {"1/8 x 1/8",         "3/8 x 3/8",
                   "1 cable x 1 1/2",   "1 cable x 3",
                   "1 cable x 4 3/4",   "1 cable x 6",
                   trailing("2 cable x 3/4", 2), "2 cable x 1 1/2",
                   "2 cable x 2 1/2",   "2 cable x 5 1/8",
                   "3/8 x 1 1/2",       "3/8 x 2 3/8",
                   "3/8 x 3 1/8",       "3/8 x 5 1/8",
                   "1/2 x 1 1/2",       "1/2 x 2 1/2",
                   "1/2 x 4",           "1/2 x 5",
                   "3/4 x 1",           "3/4 x 2 1/2",
                   "3/4 x 4",           "3/4 x 5",
                   "1 x 2",             "1 x 3",
                   "1 x 4",             "1 1/2 x 2",
                   "1 1/2 x 3",         "1 1/2 x 4",
                   "Over 1 1/2 x 4 inches", "Over 2 cables x 5 1/8"},
         .designText = "Injury size",
         .prompt = "Sidewall injury size.",
         .listFirst = false},
    };
    return t;
}

std::string listName(const InjuryList &l) { return std::string("frmSectionTruckRadial") + l.location; }

Design injuryList(const InjuryList &l)
{
    auto d = radialScreen(listName(l));
    question(d, l.questionName, l.questionText, l.question);
    std::vector<std::string> entries{l.heading};
    if (l.emptyEntry) entries.emplace_back();
    ConfirmRule confirm{Reading::Index, l.emptyEntry ? -1 : 0, {}, l.prompt, SF};
    for (std::size_t i = 0; i < l.sizes.size(); ++i) {
        const int k = int(i) + 1;
        entries.push_back(std::to_string(k) + "." + std::string(k < 10 ? 3 : 1, ' ') + l.sizes[i]);
        const bool over = l.sizes[i].starts_with("Over");
        confirm.table.push_back({k, over ? kRadialSorry : "frmSTR" + std::string(l.location) + std::to_string(k)});
    }
    narrowList(d, {l.designText, std::move(entries), std::move(confirm)}, l.list, l.list.left + l.list.width + 345,
               l.list.top - 120);
    back(d, kLocation, HF);
    listFocus(d, l.listFirst);
    applyMenu(d, l.menu);
    if (l.loadText) d.loadText = l.loadText;
    return d;
}

// The end screens of the radial road: "!" is Command1 on the results, the
// "Back" label blue, Back shows the location question first.
Design endScreen(std::string name, std::string bannerName, std::string warningName)
{
    auto d = radialScreen(std::move(name), std::move(bannerName));
    d.at("lblBack").fore = colour::Blue;
    if (warningName != "cmdWarning") rename(d, "cmdWarning", warningName);
    back(d, kLocation, SF);
    return d;
}

// A Vozoruz result: "22" is frmSTRUnit22; with a second unit, "33" and "40"
// are frmSTRUnit3340, which offers either.
struct RadialResult {
    const char *unit;
    const char *orUnit = nullptr;
    MenuDiff menu = {};
};

std::span<const RadialResult> results()
{
    static const RadialResult t[] = {
        {"10"},
        {"12"},
        {"20"},
        {"22"},
        {"24", nullptr, {.renames = {{"mnuRadialSidewallInjury", "mnuRadialSIdewallInjury"}}}},
        {"26", nullptr,
         {.edits = {{"mnuRadialSidewallInjury", "&Radial Sidewall Injuy"}},
          .renames = {{"mnuVozoruzRepairUnit", "mnuVozoruzReapirUnit"}}}},
        {"33", "40"},
        {"35", "40"},
        {"35", "42"},
        {"37", "44"},
        {"40"},
        {"42"},
        {"44"},
        {"46", nullptr, {.renames = {{"mnuABNonrepairableArea", "mnuABNonrepairable"}}}},
    };
    return t;
}

std::string resultName(const RadialResult &r)
{
    return std::string("frmSTRUnit") + r.unit + (r.orUnit ? r.orUnit : "");
}

// Results name their unit or units beside the Vozoruz logo; the "Back"
// label is MS Sans Serif; "!" is Command1 and, like every "!" of the guide,
// opens the warning page; Start Over hides first.
Design vozoruzEnd(std::string name, const std::string &bannerName, const std::string &startOverName,
                  const RadialResult &r)
{
    auto d = endScreen(std::move(name), bannerName, "Command1");
    d.at("lblBack").font = fonts::MsSansBold;
    const std::string unit = r.unit;
    if (r.orUnit)
        twoUnitResult(d, "Either Vozoruz " + unit + " or Vozoruz " + r.orUnit +
                             " Repair Unit can be used to repair this injury.");
    else
        result(d, "Duvuror suggests you use a Vozoruz " + unit + " Repair Unit.");
    startOver(d, HF, startOverName);
    tabOrder(d, {"Command1", "cmdBack", startOverName});
    stackingOrder(d, {startOverName, "cmdBack", "Command1", bannerName, "lblSuggestion", "Image1", "Image2",
                      "lblBack"});
    return d;
}

Design radialResult(const RadialResult &r)
{
    auto d = vozoruzEnd(resultName(r), "lblBanner", "cmdStartOver", r);
    applyMenu(d, r.menu);
    return d;
}

Design refusal()
{
    auto d = endScreen(kRadialSorry, "lblBanner", "cmdWarning");
    nonRepairable(d, kUnsafeToRepair);
    d.at("Image2").geom.left = 1204;
    d.at("lblBanner").geom.left = 1692;
    startOver(d, SF);
    tabOrder(d, {"cmdWarning", "cmdBack", "cmdStartOver"});
    stackingOrder(d, {"cmdStartOver", "cmdBack", "cmdWarning", "Image2", "lblBanner", "Image1", "lblSuggestion",
                      "lblBack"});
    return d;
}

// A Vozoruz 10 result that no road shows; its Back hides first.
Design all123()
{
    auto d = vozoruzEnd("frmSectionTruckRadialAll123", "Banner", "cmdStartover", RadialResult{"10"});
    back(d, kLocation, HF);
    return d;
}

// Two tire size group lists without a GO! picture that no road shows; no
// handler reads their lists. Having no injury list behind them, their Back
// shows the location question, first, as the group lists' Back does.
Design groupWithoutGo(std::string name, const char *designText, int listTop)
{
    auto d = radialScreen(std::move(name));
    question(d, "Label1", "Select the tire size from the list below.", {840, 600, 4455, 495});
    plainList(d, "Combo1", designText, tireSizeGroups(false), {360, listTop, 4695, 0})
        .fore = colour::Black;
    back(d, kLocation, SF);
    return d;
}

Design radialGroupTall()
{
    auto d = groupWithoutGo("frmSectionTruckRadial", "Tire Size", 1320);
    d.clientHeight = 2535;
    for (const char *name : {"cmdBack", "lblBack", "cmdWarning"}) d.at(name).geom.top = 2160;
    tabOrder(d, {"cmdBack", "cmdWarning", "Combo1"});
    applyMenu(d, {.edits = {{"mnuVozoruzRepairUnit", "&Vozoruz Repair Units"}},
                  .renames = {{"mnuVozoruzRepairUnit", "mnuVozoruzRepairUnits"}}});
    return d;
}

Design radialGroup()
{
    auto d = groupWithoutGo("frmSectionTruckRadialGroup", "Tire Size.", 1200);
    tabOrder(d, {"Combo1", "cmdWarning", "cmdBack"});
    applyMenu(d, {.edits = {{"mnuVozoruzRepairUnit", "&Vozoruz Repar Unit"}}});
    return d;
}

} // namespace

void declareRadial(Catalogue &c)
{
    c.add(kEntry, radialOrBias);
    c.add(kLocation, location);
    for (const auto &l : injuryLists()) c.add(listName(l), [&l] { return injuryList(l); });
    for (const auto &r : results()) c.add(resultName(r), [&r] { return radialResult(r); });
    c.add(kRadialSorry, refusal);
    c.add("frmSectionTruckRadialAll123", all123);
    c.add("frmSectionTruckRadial", radialGroupTall);
    c.add("frmSectionTruckRadialGroup", radialGroup);
}

} // namespace shell::section_truck
