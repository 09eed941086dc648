// Truck section repair, bias road: the ply rating, the injury size from a
// list per ply rating, and the ZV results or the refusal.
#include "guide.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

namespace shell::section_truck {

using namespace layout;

namespace {

constexpr const char *kBanner = "ZV Truck Bias Tire Repair Guide";
constexpr const char *kTruck = "frmSectionTruck";
// Name of the ply question, which the Bias answer in radial.cpp also opens as
// "frmSectionTruckBias"; every size list, ZV result and the refusal here sends Back to it.
constexpr const char *kPlyQuestion = "frmSectionTruckBias";

// The ply question and the size lists: "Back" and "!" 45 twips further right.
Design biasQuestion(std::string name, std::string questionText, Rect questionRect)
{
    auto d = wizard(std::move(name), kBanner, "Label1", 255);
    shiftBottomRow(d);
    question(d, "lblQuestion", std::move(questionText), questionRect);
    return d;
}

// The injury sizes by entry number, 1 to 11.
const std::array<const char *, 11> kSizes{"1/4", "3/8", "1/2", "3/4", "1", "1  1/2", "2", "2  1/2", "3", "4", "5"};

// One size list per ply rating (frmSectionTruck<ply>ply). Entry k reads
// "k." and its size, the last entry "k." and the list's larger injury. The
// screens each entry shows, in order: ZV53 for frmSectionTruckZV53.
struct PlyList {
    // The ply rating as text; it only builds the screen name, so "4" gives frmSectionTruck4ply.
    const char *ply;
    // One target per entry, which also fixes the entry count: the first shows.size() - 1 sizes
    // come from kSizes and the last entry is the larger text. With 9 targets, ply 4 lists "1/4" to
    // "2  1/2" and then "Over 2 1/2 inches." The count must be between 1 and 12, because kSizes
    // holds 11 sizes.
    std::vector<const char *> shows;
    const char *larger;
    // Pairs of entry number and the count of blanks that numberedSizes puts after that entry's
    // size.
    std::vector<std::pair<int, int>> trailing = {}; // entry k: trailing blanks
    bool shortHeading = false;                      // "All measurements in inches."
    bool wideNumbers = false;                       // one more blank after each number
    const char *question = "What size is the injury?";
    // Width of the question label. Its box is always {840, 600, questionWidth, 255}.
    int questionWidth = 4575;
    const char *designText = "Injury Size ";
    // designText names the list control, and prompt goes to the ConfirmRule.
    const char *prompt = "Injury Size.";
    bool listFirst = false;                         // focus: list, "!", "<"; else the reverse
    // Entries listed here get the HF order on their confirm row. All other rows keep the rule's
    // own order. Only ply 16 uses this, for entry 1.
    std::vector<int> hideFirst = {};                // entries whose confirm hides the list first
    MenuDiff menu = {};
    // Runs after everything else in sizeList, so it can override any earlier setting.
    void (*extra)(Design &) = nullptr;
};

// The nine lists, in ply order from 4 to 20. plyQuestion takes the first nine as its grid targets
// in this order, so adding, removing or reordering rows changes where its buttons lead.
std::span<const PlyList> lists()
{
    static const PlyList t[] = {
        {.ply = "4",
         .shows = {"ZV2", "ZV2", "ZV32", "ZV42", "ZV53", "ZV53", "ZV73", "ZV84", "Sorry"},
         .larger = "Over 2 1/2 inches. ",
         .trailing = {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 5}, {7, 6}},
         .shortHeading = true,
         .questionWidth = 4335,
         .designText = "Injury Size",
         .prompt = "Injury size.",
         .extra = [](Design &d) {
             // The only list that moves on as a number is typed into it.
             d.at("cmbInjury").onChange = TypedEntry{};
             // Runs after sizeList's own back(…, HF), so ply 4's Back is set again, this time with
             // SF.
             back(d, kPlyQuestion, SF);
         }},
        {.ply = "6",
         .shows = {"ZV2", "ZV2", "ZV32", "ZV42", "ZV53", "ZV53", "ZV73", "ZV84", "Sorry"},
         .larger = "Over 2 1/2 inches.",
         .shortHeading = true,
         .question = "What is the injury size?",
         .questionWidth = 4335,
         .prompt = "Injury size.",
         .listFirst = true,
         .menu = {.edits = {{"mnuListofTerms", "&List of Term"}}}},
        {.ply = "8",
         .shows = {"ZV2", "ZV2", "ZV32", "ZV42", "ZV53", "ZV73", "ZV64", "ZV84", "ZV96", "Sorry"},
         .larger = "Over 3 inches.",
         .trailing = {{9, 2}},
         .shortHeading = true,
         .questionWidth = 4335,
         .prompt = "Injury size.",
         .listFirst = true,
         .menu = {.renames = {{"mnuRadialSidewallInjury", "mnuRadialSIdewallInjury"}}}},
        {.ply = "10",
         .shows = {"ZV2", "ZV2", "ZV42", "ZV53", "ZV53", "ZV73", "ZV84", "ZV84", "ZV96", "ZV156", "Sorry"},
         .larger = "Larger then 4 inches.",
         .trailing = {{4, 1}, {9, 2}}},
        {.ply = "12",
         .shows = {"ZV2", "ZV2", "ZV42", "ZV53", "ZV64", "ZV64", "ZV96", "ZV96", "ZV126", "ZV156", "Sorry"},
         .larger = "Larger then 4 inches.",
         .trailing = {{5, 10}, {9, 2}},
         .listFirst = true,
         .menu = {.edits = {{"mnuABNonrepairableArea", "&A- Nonrepairable Area"}}}},
        {.ply = "14",
         .shows = {"ZV2", "ZV3", "ZV42", "ZV53", "ZV64", "ZV64", "ZV96", "ZV126", "ZV126", "ZV156", "Sorry"},
         .larger = "Over 4 inches.",
         .trailing = {{9, 2}},
         .wideNumbers = true,
         .menu = {.edits = {{"mnuABNonrepairableArea", "&A-B Noreapirable Area"},
                            {"mnuVozoruzRepairUnit", "&Vozoruz Radial Unit"}},
                  .renames = {{"mnuVozoruzRepairUnit", "mnuVozoruzRadialUnit"}}}},
        {.ply = "16",
         .shows = {"ZV3", "ZV42", "ZV53", "ZV64", "ZV84", "ZV96", "ZV126", "ZV156", "ZV168", "ZV168", "ZV188", "Sorry"},
         .larger = "Over 5 inches.",
         .hideFirst = {1}},
        {.ply = "18",
         .shows = {"ZV3", "ZV53", "ZV73", "ZV64", "ZV96", "ZV96", "ZV126", "ZV156", "ZV168", "ZV168", "ZV188", "Sorry"},
         .larger = "Over 5 inches.",
         .trailing = {{8, 4}, {9, 2}},
         .shortHeading = true,
         .listFirst = true},
        {.ply = "20",
         .shows = {"ZV42", "ZV73", "ZV64", "ZV84", "ZV96", "ZV126", "ZV126", "ZV156", "ZV168", "ZV188", "ZV188",
                   "Sorry"},
         .larger = "Over 5 inches.",
         .trailing = {{4, 1}, {9, 2}},
         .shortHeading = true,
         .questionWidth = 4335,
         .prompt = "Injury size.",
         .listFirst = true},
    };
    // The array is static, so the references that declareBias's lambdas keep stay valid for the
    // whole run.
    return t;
}

std::string listName(const PlyList &l) { return std::string(kTruck) + l.ply + "ply"; }

std::vector<std::string> entries(const PlyList &l)
{
    // Takes one size fewer than there are targets, because the last target belongs to the larger
    // entry. For ply 10, 11 targets take the 10 sizes up to "4".
    std::vector<const char *> texts(kSizes.begin(), kSizes.begin() + std::ptrdiff_t(l.shows.size() - 1));
    texts.push_back(l.larger);
    // shortHeading only picks the heading wording. The trailing blanks and wideNumbers pass
    // straight through to numberedSizes.
    return numberedSizes(l.shortHeading ? "All measurements in inches." : "All measurements are in inches.", texts,
                         l.trailing, l.wideNumbers);
}

Design sizeList(const PlyList &l)
{
    auto d = biasQuestion(listName(l), l.question, {840, 600, l.questionWidth, 255});
    // Reads the chosen entry by index with the -1 offset. Its table is built below.
    ConfirmRule confirm{Reading::Index, -1, {}, l.prompt, SF};
    for (std::size_t i = 0; i < l.shows.size(); ++i) {
        const int k = int(i) + 1;
        // Entry k leads to frmSectionTruck plus the k-th target. For ply 4, entry 3 gives
        // frmSectionTruckZV32 and entry 9 gives frmSectionTruckSorry, the refusal.
        ConfirmRow row{k, std::string(kTruck) + l.shows[i]};
        if (std::ranges::find(l.hideFirst, k) != l.hideFirst.end()) row.order = HF;
        confirm.table.push_back(std::move(row));
    }
    narrowList(d, {l.designText, entries(l), std::move(confirm)});
    // Sets Back to HF for every list. Ply 4's extra sets it again later with SF.
    back(d, kPlyQuestion, HF);
    listFocus(d, l.listFirst);
    // The menu differences and the extra hook come last, so they act on the finished list screen.
    applyMenu(d, l.menu);
    if (l.extra) l.extra(d);
    return d;
}

Design plyQuestion()
{
    auto d = biasQuestion(kPlyQuestion, "What is the size of your bias tire?", {885, 600, 4335, 255});
    std::array<std::string, 9> targets;
    // Needs at least nine rows in lists(). It has exactly nine, so targets[0] is the 4 ply list
    // and targets[8] is the 20 ply list.
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i] = listName(lists()[i]);
    plyGrid9(d, targets, HF);
    back(d, kEntry, HF);
    // Focus goes from the 20 ply button to the warning and Back buttons, then down the ply buttons
    // from 18 to 4.
    tabOrder(d, {"cmd20ply", "cmdWarning", "cmdBack", "cmd18ply", "cmd16ply", "cmd14ply", "cmd12ply", "cmd10ply",
                 "cmd8ply", "cmd6ply", "cmd4ply"});
    shell::menu::apply(d, {{"mnuRadialSidewallInjury", "&Radial SIdewall Injury"}});
    return d;
}

// The ZV results: "5-3" is frmSectionTruckZV53. Back skips the list and
// shows the ply question.
struct ZvResult {
    // The unit as both zvScreen and zvVerdict receive it. Every ZV target in the size lists ("ZV2"
    // to "ZV188") has a row here under this naming, 13 rows in all.
    const char *unit;
    // Width given to the verdict label that result() returns.
    int verdictWidth;
    // HF unless a row says otherwise. The first four units use SF.
    Order startOverOrder = HF;
    bool warningFirst = false; // focus: "!", "<", Start Over; else the reverse
    MenuDiff menu = {};
    void (*extra)(Design &) = nullptr;
};

std::span<const ZvResult> results()
{
    static const ZvResult t[] = {
        {.unit = "2", .verdictWidth = 3855, .startOverOrder = SF, .extra = [](Design &d) { d.icon = false; }},
        {.unit = "3", .verdictWidth = 3855, .startOverOrder = SF, .warningFirst = true},
        {.unit = "3-2", .verdictWidth = 4200, .startOverOrder = SF,
         .menu = {.edits = {{"mnuABNonrepairableArea", "&A- Nonrepairable Area"}}}},
        {.unit = "4-2", .verdictWidth = 4080, .startOverOrder = SF},
        {.unit = "5-3", .verdictWidth = 3960,
         .menu = {.renames = {{"mnuRadialSidewallInjury", "mnuRadialSIdewallInjury"}}},
         .extra = [](Design &d) { d.at("cmdStartOver").geom.left = 2115; }},
        {.unit = "6-4", .verdictWidth = 3960, .warningFirst = true},
        {.unit = "7-3", .verdictWidth = 4080, .menu = {.edits = {{"mnuVozoruzRepairUnit", "&VozoruzRepairUnit"}}}},
        {.unit = "8-4", .verdictWidth = 4200,
         .menu = {.renames = {{"mnuRadialSidewallInjury", "mnuRadialSIdewallInjury"}}}},
        {.unit = "9-6", .verdictWidth = 4200,
         .menu = {.edits = {{"mnuRadialSidewallInjury", "&Radial SidewallInjury"}}}},
        {.unit = "12-6", .verdictWidth = 4080,
         .menu = {.edits = {{"mnuRadialSidewallInjury", "&Radial SIdewall Injury"}}}},
        {.unit = "15-6", .verdictWidth = 4200,
         .menu = {.edits = {{"mnuRadialSidewallInjury", "&Radial SIdewall Injury"}}}},
        {.unit = "16-8", .verdictWidth = 4200},
        {.unit = "18-8", .verdictWidth = 4200},
    };
    return t;
}

// Shared by the ZV results and the refusal. Back goes to the ply question with HF rather than to
// the size list the user came from.
Design endScreen(std::string name, std::string bannerName, Order startOverOrder, bool warningFirst)
{
    auto d = wizard(std::move(name), kBanner, std::move(bannerName), 255);
    back(d, kPlyQuestion, HF);
    startOver(d, startOverOrder);
    // endFocus receives the inverse of warningFirst.
    endFocus(d, !warningFirst);
    return d;
}

std::string zvName(const ZvResult &r) { return zvScreen(kTruck, r.unit); }

Design zvResult(const ZvResult &r)
{
    auto d = endScreen(zvName(r), "Label1", r.startOverOrder, r.warningFirst);
    // result() hands back the verdict control, so its width is set right away. The false argument
    // is passed as it stands.
    result(d, zvVerdict(r.unit), false).geom.width = r.verdictWidth;
    applyMenu(d, r.menu);
    if (r.extra) r.extra(d);
    return d;
}

Design refusal()
{
    // kTruck + "Sorry" is the same name the size lists build from their last target, so every
    // "Over" entry lands here. This screen always puts the warning first and names its banner
    // lblBanner.
    auto d = endScreen(std::string(kTruck) + "Sorry", "lblBanner", HF, true);
    nonRepairable(d, kUnsafeToRepair);
    // The banner height is set after nonRepairable has laid the screen out.
    d.at("lblBanner").geom.height = 255;
    shell::menu::apply(d, {{"mnuABNonrepairableArea", "&A- Nonrepairable Area"}});
    return d;
}

} // namespace

// Registers 24 screens: the ply question, 9 size lists, 13 ZV results and the refusal.
void declareBias(Catalogue &c)
{
    c.add(kPlyQuestion, plyQuestion);
    // Each lambda captures a row of the static array by reference, so the Design is built only
    // when the catalogue calls it.
    for (const auto &l : lists()) c.add(listName(l), [&l] { return sizeList(l); });
    for (const auto &r : results()) c.add(zvName(r), [&r] { return zvResult(r); });
    c.add(std::string(kTruck) + "Sorry", refusal);
}

} // namespace shell::section_truck
