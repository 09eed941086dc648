// Passenger section repair, bias half: the ply rating, the injury size from
// a list per ply rating, and the ZV results or the refusal.
#include "guide.h"

#include "shell/menu.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace shell::section_passenger {

using namespace layout;

namespace {

constexpr const char *kBanner = "ZV Passenger Bias Tire Repair Guide";
constexpr const char *kBias = "frmSectionPassenger";
// This is the ply question's own screen name, and it is also the Back target of every size list
// and every end screen in this half.
constexpr const char *kPlyQuestion = "frmSectionPassengerBias";

// The ply question and the size lists: "Back" and "!" 45 twips further right.
Design biasQuestion(std::string name, std::string questionText, Rect questionRect)
{
    auto d = wizard(std::move(name), kBanner);
    // The bottom row is shifted before the question is added, so the question's rectangle is the
    // one passed in.
    shiftBottomRow(d);
    question(d, "lblQuestion", std::move(questionText), questionRect);
    return d;
}

// The injury sizes by entry number, 1 to 11.
constexpr std::array<const char *, 11> kSizes{"1/4", "3/8", "1/2", "3/4", "1", "1 1/2", "2", "2 1/2", "3  ", "4", "5"};

// One size list per ply rating. Each numbered entry k reads "k." and its
// size; the last entry is the list's Over entry. The confirm table gives
// the screen shown for each entry, the Over entry's last.
struct PlyList {
    const char *ply; // frmSectionPassenger<ply>ply
    int questionWidth;
    bool listFirst;     // focus: list, "!", "<"; else "<", "!", list
    bool longHeading;   // "All measurements are in inches."
    bool wideNumbers;   // one more blank after each entry's number
    // Pairs of entry number and blank count, passed as they are to numberedSizes.
    std::vector<std::pair<int, int>> trailing; // entry k: trailing blanks
    const char *over;
    // Its length sets the list: the first shows.size() - 1 sizes come from kSizes and the Over
    // entry follows. Because kSizes holds only 11 sizes, shows can have at most 12 entries.
    std::vector<const char *> shows; // entries 1 .. Over: ZV2 for frmSectionPassengerZV2, ...
    // Runs last in sizeList, after focus and Back are set, so it can replace anything set before
    // it.
    void (*extra)(Design &) = nullptr;
};

std::span<const PlyList> lists()
{
    // The row order matters: plyQuestion hands lists()[0] to lists()[8], which are the 4 to 20 ply
    // lists, to plyGrid9 in this order.
    static const PlyList t[] = {
        {"4", 4335, false, false, false, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 5}, {7, 6}}, "9.   Over 2 1/1 inches. ",
         {"ZV2", "ZV2", "ZV32", "ZV42", "ZV53", "ZV53", "ZV73", "ZV84", "Sorry"},
         [](Design &d) {
             // The only list that moves on as a number is typed into it.
             auto &list = d.at("cmbInjury");
             list.text = "Injury Size";
             list.onChange = TypedEntry{};
             // This runs after sizeList's own back(d, kPlyQuestion, HF), so this call with SF is
             // the last one made on this list.
             back(d, kPlyQuestion, SF);
         }},
        {"6", 4335, true, false, false, {}, "9.   Over 2 1/2 inches.",
         {"ZV2", "ZV2", "ZV32", "ZV42", "ZV53", "ZV53", "ZV73", "ZV84", "Sorry"}},
        {"8", 4335, true, false, false, {}, "10. Over 3 inches.",
         {"ZV2", "ZV2", "ZV32", "ZV42", "ZV53", "ZV73", "ZV64", "ZV84", "ZV96", "Sorry"}},
        {"10", 4575, false, true, false, {{4, 1}}, "11. Over 4 inches.",
         {"ZV2", "ZV2", "ZV42", "ZV53", "ZV53", "ZV73", "ZV84", "ZV84", "ZV96", "ZV156", "Sorry"}},
        {"12", 4575, true, true, false, {{5, 10}}, "11. Over 4 inches.",
         {"ZV2", "ZV2", "ZV42", "ZV53", "ZV64", "ZV64", "ZV96", "ZV96", "ZV126", "ZV156", "Sorry"},
         [](Design &d) { shell::menu::apply(d, {{"mnuABNonrepairableArea", "&A- Nonrepairable Area"}}); }},
        {"14", 4575, false, true, true, {}, "11.  Over 4 inches.",
         {"ZV2", "ZV3", "ZV42", "ZV53", "ZV64", "ZV64", "ZV96", "ZV126", "ZV126", "ZV156", "Sorry"},
         [](Design &d) {
             shell::menu::apply(d, {{"mnuABNonrepairableArea", "&A-B Noreapirable Area"}});
             // The rename has to come before the next apply, because that edit addresses the item
             // by its new name.
             menu::rename(d, "mnuVozoruzRepairUnit", "mnuVozoruzRadialUnit");
             shell::menu::apply(d, {{"mnuVozoruzRadialUnit", "&Vozoruz Radial Unit"}});
         }},
        {"16", 4575, false, true, false, {}, "12. Over 5 inches.",
         {"ZV3", "ZV42", "ZV53", "ZV64", "ZV84", "ZV96", "ZV126", "ZV156", "ZV168", "ZV168", "ZV188", "Sorry"}},
        {"18", 4575, true, false, false, {{8, 4}}, "12. Over 5 inches.",
         {"ZV3", "ZV53", "ZV73", "ZV64", "ZV96", "ZV96", "ZV126", "ZV156", "ZV168", "ZV188", "ZV188", "Sorry"}},
        {"20", 4335, true, false, false, {{4, 1}}, "12. Over 5 inches.",
         {"ZV42", "ZV73", "ZV64", "ZV84", "ZV96", "ZV126", "ZV126", "ZV156", "ZV168", "ZV188", "ZV188", "Sorry"}},
    };
    return t;
}

// Example: the "12" row gives "frmSectionPassenger12ply", which is also its button's target on the
// ply question.
std::string listName(const PlyList &l) { return std::string(kBias) + l.ply + "ply"; }

std::vector<std::string> entries(const PlyList &l)
{
    // Example: the "8" row has 10 shows, so it takes the first nine sizes, 1/4 through "3  ", and
    // then adds "10. Over 3 inches.".
    auto out = numberedSizes(l.longHeading ? "All measurements are in inches." : "All measurements in inches.",
                             std::span(kSizes).first(l.shows.size() - 1), l.trailing, l.wideNumbers);
    out.push_back(l.over);
    return out;
}

Design sizeList(const PlyList &l)
{
    auto d = biasQuestion(listName(l), "What size is the injury?", {840, 600, l.questionWidth, 255});
    // Table rows start at 1: entry k shows kBias + shows[k - 1]. On the 4-ply list, entry 3 gives
    // "frmSectionPassengerZV32" and the Over entry 9 gives "frmSectionPassengerSorry", the refusal
    // declared in declareBias.
    ConfirmRule confirm{Reading::Index, -1, {}, "Injury Size.", SF};
    for (std::size_t k = 1; k <= l.shows.size(); ++k)
        confirm.table.push_back({int(k), std::string(kBias) + l.shows[k - 1]});
    narrowList(d, {"Injury Size ", entries(l), std::move(confirm)});
    back(d, kPlyQuestion, HF);
    // listFirst picks between the two focus orders noted on the field.
    listFocus(d, l.listFirst);
    if (l.extra) l.extra(d);
    return d;
}

Design plyQuestion()
{
    auto d = biasQuestion(kPlyQuestion, "What is the tire ply rating?", {885, 600, 4335, 255});
    std::array<std::string, 9> targets;
    // The targets come from listName, so each ply button opens exactly the screen that declareBias
    // registers for that row.
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i] = listName(lists()[i]);
    plyGrid9(d, targets, HF);
    back(d, "frmPassengerRadialorBias", HF);
    // Focus starts on the 20-ply button, and the other ply buttons follow it in descending order
    // after "!" and "<".
    tabOrder(d, {"cmd20ply", "cmdWarning", "cmdBack", "cmd18ply", "cmd16ply", "cmd14ply", "cmd12ply", "cmd10ply",
                 "cmd8ply", "cmd6ply", "cmd4ply"});
    shell::menu::apply(d, {{"mnuRadialSidewallInjury", "&Radial SIdewall Injury"}});
    return d;
}

// The ZV results: "ZV 5-3" is frmSectionPassengerZV53. Back skips the list
// and shows the ply question.
struct ZvResult {
    std::string unit;
    int verdictWidth;
    Order startOverOrder = HF;
    bool warningFirst = false; // focus: "!", "<", Start Over
    std::vector<shell::menu::Edit> menu = {};
    void (*extra)(Design &) = nullptr;
};

std::span<const ZvResult> results()
{
    // These are positional rows, so any field left out keeps its default: HF for Start Over, a
    // focus that does not start with the warning, no menu edits and no extra step.
    static const ZvResult t[] = {
        {"2", 3975, SF},
        {"3", 3975, SF, true},
        {"3-2", 4200, SF},
        {"4-2", 4080, SF},
        {"5-3", 4080},
        {"6-4", 3960, HF, true},
        {"7-3", 4200, HF, false, {{"mnuVozoruzRepairUnit", "&VozoruzRepairUnit"}}},
        {"8-4", 3960},
        {"9-6", 4200, HF, false, {{"mnuRadialSidewallInjury", "&Radial SidewallInjury"}}},
        {"12-6", 4200, HF, false, {{"mnuRadialSidewallInjury", "&Radial SIdewall Injury"}},
         [](Design &d) {
             // Only the 12-6 result drops the icon and cuts its banner to 255 high.
             d.icon = false;
             d.at("lblBanner").geom.height = 255;
         }},
        {"15-6", 4080, HF, false, {{"mnuRadialSidewallInjury", "&Radial SIdewall Injury"}}},
        {"16-8", 4080},
        {"18-8", 4320, HF, false, {}, [](Design &d) { d.at("cmdStartOver").geom.left = 2115; }},
    };
    return t;
}

Design endScreen(std::string name, Order startOverOrder, bool warningFirst)
{
    auto d = wizard(std::move(name), kBanner);
    back(d, kPlyQuestion, HF);
    startOver(d, startOverOrder);
    // The flag is inverted here, because endFocus takes "Start Over first", which is the opposite
    // of warningFirst.
    endFocus(d, !warningFirst);
    return d;
}

std::string zvName(const ZvResult &r) { return zvScreen(kBias, r.unit); }

Design zvResult(const ZvResult &r)
{
    auto d = endScreen(zvName(r), r.startOverOrder, r.warningFirst);
    // Only the verdict's width changes per row; its other geometry stays as result places it.
    result(d, zvVerdict(r.unit), false).geom.width = r.verdictWidth;
    shell::menu::apply(d, r.menu);
    if (r.extra) r.extra(d);
    return d;
}

Design refusal()
{
    // The refusal takes HF and puts the warning first, as the 6-4 result does.
    auto d = endScreen(std::string(kBias) + "Sorry", HF, true);
    nonRepairable(d, kUnsafeToRepair,
                  {735, 720, 3960, 495}, "Non-Repairble Injury");
    // Moves the picture and the banner to fit the shorter non-repairable heading.
    d.at("Image2").geom.left = 1268;
    d.at("lblBanner").geom = {1748, 240, 2415, 375};
    shell::menu::apply(d, {{"mnuABNonrepairableArea", "&A- Nonrepairable Area"}});
    return d;
}

} // namespace

void declareBias(Catalogue &c)
{
    c.add(kPlyQuestion, plyQuestion);
    // The lambdas capture rows of static arrays, which last for the whole program.
    for (const auto &l : lists()) c.add(listName(l), [&l] { return sizeList(l); });
    // Every shows value in lists() must match a row here after zvName, for example ZV53 and "5-3",
    // or else a size entry leads to a name that is not registered.
    for (const auto &r : results()) c.add(zvName(r), [&r] { return zvResult(r); });
    c.add(std::string(kBias) + "Sorry", refusal);
}

} // namespace shell::section_passenger
