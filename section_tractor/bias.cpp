// Skidder and tractor section repair, bias half: the ply rating, the injury
// size from a list per ply rating, and the ZV, ZEV and VOVOD results or the
// refusal.
#include "guide.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace shell::section_tractor {

using namespace layout;

namespace {

constexpr const char *kBanner = "ZV / ZEV Bias Tire Repair Guide";
constexpr const char *kTractor = "frmTractor";

// The guide's frame. The ply question keeps the frame's "!" and has a dark
// blue "Back"; on the lists and the end screens "!" and "Back" stand 45
// twips further right and "Back" is blue.
Design biasScreen(std::string name, bool shifted)
{
    auto d = wizard(std::move(name), kBanner, "Banner", 255);
    if (shifted) shiftBottomRow(d);
    else d.at("lblBack").fore = colour::DarkBlue;
    return d;
}

// The injury sizes by entry number; a list's last entry is larger than the
// size before it.
constexpr std::array<const char *, 17> kSizes{"1/8", "1/4", "3/8", "1/2", "3/4", "1", "1 1/2", "2", "2 1/2  ",
                                          "3",   "4",   "5",   "6",   "7",   "8", "9", "10"};

// One size list per ply rating. Its numbered entry k (the k-th after the
// heading and the empty entry) shows frmTractor<shows[k-1]>; the last one,
// "Larger then ...", the refusal.
struct PlyList {
    int ply;
    std::vector<const char *> shows;
    bool listFirst = true; // focus: list, "!", "<"; else "<", "!", list
    Order backOrder = HF;
    menu::Renames renames = {};
};

std::span<const PlyList> lists()
{
    static const PlyList t[] = {
        {.ply = 4,
         .shows = {"ZV1", "ZV1", "ZV32", "ZV42", "ZV42", "ZV62", "ZV73", "ZV73", "ZV84", "ZV84", "ZV84", "ZV104",
                   "ZEV2", "ZEV2", "ZEV3", "Sorry"},
         .renames = {{"mnuDuvurorCompany", "mmuDuvurorCompany"}}},
        {.ply = 6,
         .shows = {"ZV1", "ZV1", "ZV32", "ZV42", "ZV42", "ZV62", "ZV73", "ZV73", "ZV84", "ZV96", "ZEV1", "ZEV1", "ZEV2",
                   "ZEV2", "ZEV3", "ZEV4", "ZEV4", "Sorry"}},
        {.ply = 8,
         .shows = {"ZV1", "ZV1", "ZV32", "ZV42", "ZV62", "ZV73", "ZV84", "ZV84", "ZV96", "ZV96", "ZEV1", "ZEV1", "ZEV2",
                   "ZEV2", "ZEV3", "ZEV4", "ZEV4", "Sorry"},
         .listFirst = false},
        {.ply = 10,
         .shows = {"ZV1", "ZV1", "ZV32", "ZV42", "ZV62", "ZV73", "ZV84", "ZV84", "ZV96", "ZEV1", "ZEV2", "ZEV2", "ZEV3",
                   "ZEV3", "ZEV3", "ZEV4", "ZEV4", "Sorry"}},
        {.ply = 12,
         .shows = {"ZV2", "ZV2", "ZV32", "ZV42", "ZV73", "ZV73", "ZV84", "ZV96", "ZV96", "ZEV5", "ZEV5", "ZEV6", "ZEV6",
                   "ZEV7", "ZEV7", "ZEV8", "Sorry"}},
        {.ply = 14,
         .shows = {"ZV2", "ZV2", "ZV42", "ZV42", "ZV73", "ZV73", "ZV84", "ZV96", "ZV96", "ZEV5", "ZEV5", "ZEV7", "ZEV7",
                   "ZEV8", "ZEV8", "VOVOD9", "Sorry"},
         .backOrder = SF},
        {.ply = 16,
         .shows = {"ZV3", "ZV3", "ZV42", "ZV53", "ZV64", "ZV84", "ZEV5", "ZEV6", "ZEV7", "ZEV8", "ZEV8", "VOVOD6",
                   "VOVOD6", "VOVOD7", "VOVOD8", "VOVOD9", "VOVOD9", "Sorry"},
         .backOrder = SF},
        {.ply = 18,
         .shows = {"ZV32", "ZV42", "ZV53", "ZV64", "ZV84", "ZEV5", "ZEV6", "ZEV7", "ZEV8", "VOVOD6", "VOVOD6", "VOVOD6",
                   "VOVOD7", "VOVOD8", "VOVOD8", "VOVOD9", "VOVOD9", "Sorry"},
         .backOrder = SF},
    };
    return t;
}

std::string listName(const PlyList &l) { return std::string(kTractor) + std::to_string(l.ply) + "ply"; }

Design sizeList(const PlyList &l)
{
    auto d = biasScreen(listName(l), true);
    question(d, "lblQuestion", "What size is the injury?", {840, 600, 4575, 255});
    std::vector<std::string> entries{"All measurements are in inches.", ""};
    ConfirmRule confirm{Reading::Index, -1, {}, "Injury Size.", HF};
    const int last = int(l.shows.size());
    for (int k = 1; k <= last; ++k) {
        const auto &size = kSizes[std::size_t(k - 1)];
        entries.push_back(
            numbered(k, k < last ? size : "Larger then " + std::string(kSizes[std::size_t(k - 2)]) + " inches."));
        confirm.table.push_back({k, std::string(kTractor) + l.shows[std::size_t(k - 1)]});
    }
    narrowList(d, {"Injury Size. ", std::move(entries), std::move(confirm)});
    back(d, kPlyQuestion, l.backOrder);
    listFocus(d, l.listFirst);
    menu::rename(d, l.renames);
    return d;
}

Design plyQuestion()
{
    auto d = biasScreen(kPlyQuestion, false);
    d.at("Banner").geom.width = 4575;
    question(d, "lblQuestion", "What is the tire ply rating?", {840, 600, 4335, 255});
    std::array<std::string, 8> targets;
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i] = listName(lists()[i]);
    plyGrid8(d, targets, HF);
    back(d, kEntry, HF);
    tabOrder(d, {"cmdBack", "cmdWarning", "cmd4ply", "cmd6ply", "cmd8ply", "cmd10ply", "cmd12ply", "cmd14ply",
                 "cmd16ply", "cmd18ply"});
    menu::rename(d, {{"mnuVozoruzRepairUnit", "mnuVozoruzReoairUnit"}});
    return d;
}

// The end screens: "<" skips the list and shows the ply question, and it
// and Start Over show their target first.
Design endScreen(std::string name, bool startOverFirst)
{
    auto d = biasScreen(std::move(name), true);
    back(d, kPlyQuestion, SF);
    startOver(d, SF);
    endFocus(d, startOverFirst);
    return d;
}

// "Duvuror suggests a <unit> Repair Unit."; "ZV 3-2" is frmTractorZV32.
struct BiasResult {
    const char *unit;
    int verdictWidth;
    bool startOverFirst = true; // else "!", "<", Start Over
    std::vector<menu::Edit> menu = {};
    menu::Renames renames = {};
    void (*extra)(Design &) = nullptr;
};

std::span<const BiasResult> results()
{
    static const BiasResult t[] = {
        {.unit = "ZV 1", .verdictWidth = 3960, .startOverFirst = false,
         .extra = [](Design &d) { d.at("lblSuggestion").text = "Duvuror suggests a ZV 1 Reapir Unit."; }},
        {.unit = "ZV 2", .verdictWidth = 3840, .startOverFirst = false,
         .extra = [](Design &d) { d.at("cmdStartOver").geom.left = 2115; }},
        {.unit = "ZV 3", .verdictWidth = 4080, .startOverFirst = false,
         .renames = {{"mnuABNonrepairableArea", "mnuABNonrepairbleArea"}}},
        {.unit = "ZV 3-2", .verdictWidth = 4200, .startOverFirst = false},
        {.unit = "ZV 4-2", .verdictWidth = 4200, .startOverFirst = false},
        {.unit = "ZV 5-3", .verdictWidth = 3960, .startOverFirst = false},
        {.unit = "ZV 6-2", .verdictWidth = 4080, .startOverFirst = false},
        {.unit = "ZV 6-4", .verdictWidth = 3960, .startOverFirst = false,
         .menu = {{"mnuListofTerms", "&List ofTerms"}}},
        {.unit = "ZV 7-3", .verdictWidth = 4200, .startOverFirst = false},
        {.unit = "ZV 8-4", .verdictWidth = 4080, .startOverFirst = false},
        {.unit = "ZV 9-6", .verdictWidth = 4080, .startOverFirst = false},
        {.unit = "ZV 10-4", .verdictWidth = 4320},
        {.unit = "ZEV 1", .verdictWidth = 4320,
         .menu = {{"mnuABNonrepairableArea", "&A-B Nonrepairale Area"}, {"mnuListofTerms", "&List fo Terms"}}},
        {.unit = "ZEV 2", .verdictWidth = 3960, .extra = [](Design &d) { d.at("lblSuggestion").geom.height = 375; }},
        {.unit = "ZEV 3", .verdictWidth = 4080},
        {.unit = "ZEV 4", .verdictWidth = 4080},
        {.unit = "ZEV 5", .verdictWidth = 3960},
        {.unit = "ZEV 6", .verdictWidth = 4200},
        {.unit = "ZEV 7", .verdictWidth = 4080},
        {.unit = "ZEV 8", .verdictWidth = 4320, .extra = [](Design &d) { d.icon = false; }},
        {.unit = "VOVOD 6", .verdictWidth = 4320},
        {.unit = "VOVOD 7", .verdictWidth = 4320},
        {.unit = "VOVOD 8", .verdictWidth = 4200},
        {.unit = "VOVOD 9", .verdictWidth = 4200},
    };
    return t;
}

std::string resultName(const BiasResult &r)
{
    std::string suffix = r.unit;
    std::erase(suffix, ' ');
    std::erase(suffix, '-');
    return std::string(kTractor) + suffix;
}

Design biasResult(const BiasResult &r)
{
    auto d = endScreen(resultName(r), r.startOverFirst);
    result(d, std::string("Duvuror suggests a ") + r.unit + " Repair Unit.", false).geom.width = r.verdictWidth;
    menu::apply(d, r.menu);
    menu::rename(d, r.renames);
    if (r.extra) r.extra(d);
    return d;
}

// The refusal; its "Back" keeps the frame's place while "!" stays shifted,
// and opening its Glossary menu opens the glossary at once.
Design refusal()
{
    auto d = endScreen(std::string(kTractor) + "Sorry", true);
    d.at("lblBack").geom.left = 360;
    nonRepairable(d, kUnsafeToRepair);
    menu::rename(d, {{"mnuABNonrepairableArea", "mnuABnonrepairableArea"}});
    menu::opens(d, "mnuGlossary", "frmGlossary1");
    return d;
}

} // namespace

void declareBias(Catalogue &c)
{
    c.add(kPlyQuestion, plyQuestion);
    for (const auto &l : lists()) c.add(listName(l), [&l] { return sizeList(l); });
    for (const auto &r : results()) c.add(resultName(r), [&r] { return biasResult(r); });
    c.add(std::string(kTractor) + "Sorry", refusal);
}

} // namespace shell::section_tractor
