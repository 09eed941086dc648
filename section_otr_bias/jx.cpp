// The JX road: the ply-rating range from a list, an injury-size list per
// range, and the JX results or the refusal. Back from any of them shows the
// ply-rating list.
#include "guide.h"

#include <span>
#include <string>
#include <vector>

namespace shell::section_otr_bias {

using namespace layout;

namespace {

constexpr const char *kJx = "frmSectionGiant";
constexpr const char *kSorry = "frmSectionGiantSorry";

// Each range's list is named after the range's upper end ("62+" after its
// lower end).
const int kRanges[] = {4, 8, 12, 16, 20, 24, 28, 36, 44, 52, 60, 62};

std::string listName(int ply) { return std::string(kJx) + std::to_string(ply) + "ply"; }

Design plyRatingList()
{
    auto d = askScreen(kJxPly, kJxBanner, 255, "What is the tire ply rating?", {840, 600, 4335, 255});
    const char *const ranges[] = {"2-4",   "6-8",   "10-12", "14-16", "18-20", "22-24",
                                  "26-28", "30-36", "38-44", "46-52", "54-60", "62+"};
    std::vector<std::string> entries;
    ConfirmRule confirm{Reading::Index, 0, {}, "Tire Ply Rating.", SF};
    for (int i = 0; i < 12; ++i) {
        entries.push_back(std::to_string(i + 1) + (i < 9 ? ".    " : ".  ") + ranges[i]);
        confirm.table.push_back({i, listName(kRanges[i])});
    }
    narrowList(d, {"Tire Ply Rating.", std::move(entries), std::move(confirm)}, {960, 1080, 2775, 0}, 3960);
    d.loadText = "Choose the Tire Ply Rating.";
    back(d, kZvOrJx, HF);
    tabOrder(d, {kBackFirst.begin(), kBackFirst.end()});
    return d;
}

// The results name the JX unit; "JX 14" is frmSectionGiant14.
struct JxResult {
    int unit;
    int verdictWidth;
    int verdictHeight = 615;
    int bannerHeight = 375;
    bool warningFirst = false; // focus "!", "<", Start Over; else the reverse
    int startOverLeft = 2108;
    const char *startOver = "Start Over";
    void (*extra)(Design &) = nullptr;
};

std::span<const JxResult> results()
{
    static const JxResult t[] = {
        {.unit = 4, .verdictWidth = 3840, .verdictHeight = 495, .warningFirst = true,
         .extra =
             [](Design &d) {
                 // Opening the Attention menu shows the warning at once; its
                 // item shows it too.
                 menu::opens(d, "mnuAttention", "frmAttention");
             }},
        {.unit = 6, .verdictWidth = 4080, .verdictHeight = 495, .warningFirst = true},
        {.unit = 8, .verdictWidth = 3960, .verdictHeight = 495, .warningFirst = true,
         .extra = [](Design &d) { menu::remove(d, "mnuRadialSidewallInjury"); }},
        {.unit = 10, .verdictWidth = 4080, .bannerHeight = 255, .startOverLeft = 2115,
         .extra =
             [](Design &d) {
                 d.minButton = false;
                 d.maxButton = true;
             }},
        {.unit = 12, .verdictWidth = 3960},
        {.unit = 14, .verdictWidth = 3960, .startOverLeft = 2115, .startOver = "&Start Over"},
        // The banner reaches 15 twips into the verdict and lies on top of it.
        {.unit = 16, .verdictWidth = 4080, .bannerHeight = 495, .startOver = "&Start Over",
         .extra = [](Design &d) { menu::apply(d, {{"mnuListofTerms", "&ListofTerms"}}); }},
        {.unit = 18, .verdictWidth = 4080,
         .extra = [](Design &d) { menu::rename(d, "mnuVozoruzRepairUnit", "mnVozoruzRepairUnit"); }},
        {.unit = 20, .verdictWidth = 4080, .warningFirst = true,
         .extra = [](Design &d) { menu::apply(d, {{"mnuABNonrepairableArea", "A-B Nonrepairable Area"}}); }},
    };
    return t;
}

std::string resultName(int unit) { return std::string(kJx) + std::to_string(unit); }

Design jxResult(const JxResult &r)
{
    auto d = resultScreen(resultName(r.unit), kJxBanner, r.bannerHeight,
                          {.backTarget = kJxPly, .startOverOrder = SF, .startOverFirst = !r.warningFirst,
                           .startOverLeft = r.startOverLeft, .startOverCaption = r.startOver},
                          "Duvuror suggests a JX " + std::to_string(r.unit) + " Repair Unit.",
                          {840, 600, r.verdictWidth, r.verdictHeight});
    if (r.extra) r.extra(d);
    return d;
}

Design jxRefusal()
{
    return refusal(kSorry, {.backTarget = kJxPly, .startOverOrder = HF, .startOverFirst = true}, 1204,
                   {1691, 240, 2535, 375},
                   {"cmdWarning", "cmdBack", "cmdStartOver", "Image2", "lblBanner", "lblBack", "lblSuggestion",
                    "Image1"});
}

// The sizes of the numbered entries 1 to 15, in inches.
const char *const kSizes[] = {"1/2", "1", "1 1/2", "2", "2 1/2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

// One injury-size list per range. `units` gives the JX unit of each sized
// entry from 1; the entry after them is "Over" the last size, the refusal.
struct JxList {
    int ply;
    std::vector<int> units;
    int bannerHeight = 375;
    bool listFirst = true;
    bool wideNumbers = true; // five blanks after a one-digit number, else three
    int questionWidth = 4455;
    void (*extra)(Design &) = nullptr;
};

std::span<const JxList> lists()
{
    static const JxList t[] = {
        {.ply = 4, .units = {4, 4, 4, 4}, .bannerHeight = 255, .wideNumbers = false, .questionWidth = 4575,
         .extra =
             [](Design &d) {
                 d.at("lblBanner").geom.width = 4575;
                 menu::rename(d, "mnuVozoruzRepairUnit", "mnuVozoruzReapirUnit");
             }},
        {.ply = 8, .units = {4, 6, 6, 6, 6, 6}, .wideNumbers = false, .questionWidth = 4575,
         .extra =
             [](Design &d) {
                 // An empty entry after the heading: numbered entry k stands one further down.
                 auto &list = d.at("cmbInjury");
                 list.entries.insert(list.entries.begin() + 1, "");
                 d.confirm->offset = -1;
             }},
        {.ply = 12, .units = {4, 6, 6, 6, 6, 8, 8}, .wideNumbers = false, .questionWidth = 4575,
         .extra = [](Design &d) { menu::rename(d, "mnuABNonrepairableArea", "mnuABNonrepairArea"); }},
        {.ply = 16, .units = {4, 6, 6, 8, 8, 10, 10, 10, 12}, .bannerHeight = 255, .listFirst = false},
        {.ply = 20, .units = {4, 6, 6, 8, 8, 10, 10, 10, 12, 12}, .bannerHeight = 255, .listFirst = false,
         .extra =
             [](Design &d) {
                 // A second GO! picture, Image3, lies over Image2 and takes every click.
                 auto &under = d.at("Image2");
                 under.onClick = {};
                 auto over = under;
                 over.name = "Image3";
                 over.onClick = Confirm{};
                 d.controls.insert(d.controls.begin(), over);
             }},
        {.ply = 24, .units = {6, 6, 6, 8, 8, 10, 10, 12, 12, 14, 14, 16}},
        {.ply = 28, .units = {6, 6, 8, 8, 10, 10, 12, 12, 14, 14, 16, 16, 18},
         .extra = [](Design &d) { menu::rename(d, "mnuABNonrepairableArea", "mnABNonrepairableArea"); }},
        {.ply = 36, .units = {6, 6, 8, 8, 10, 10, 12, 12, 14, 16, 18, 18, 18, 20}, .bannerHeight = 255},
        {.ply = 44, .units = {6, 6, 8, 8, 10, 12, 12, 14, 16, 16, 18, 18, 20, 20, 20},
         .extra = [](Design &d) { menu::rename(d, "mnuWarning", "mnuWaring"); }},
        {.ply = 52, .units = {6, 8, 8, 10, 12, 14, 14, 16, 16, 18, 18, 20, 20, 20, 20}, .bannerHeight = 255,
         .extra = [](Design &d) { menu::apply(d, {{"mnuGlossary", "&Glosssary"}}); }},
        {.ply = 60, .units = {6, 8, 8, 10, 12, 14, 14, 16, 18, 18, 18, 20, 20, 20, 20}},
        {.ply = 62, .units = {8, 10, 10, 12, 14, 14, 16, 16, 18, 18, 18, 20, 20, 20, 20},
         .extra = [](Design &d) { d.at("cmbInjury").text = "Injury Size"; }},
    };
    return t;
}

// Confirmed by position: the heading is 0, numbered entry k is k; the
// list's own screen is hidden first.
Design sizeList(const JxList &l)
{
    auto d = askScreen(listName(l.ply), kJxBanner, l.bannerHeight, "What is the injury size?",
                       {840, 600, l.questionWidth, 255});
    std::vector<std::string> entries{"All sizes in Inches."};
    ConfirmRule confirm{Reading::Index, 0, {}, "Injury Size.", HF};
    const int sized = int(l.units.size());
    for (int k = 1; k <= sized; ++k) {
        entries.push_back(std::to_string(k) + (k < 10 && l.wideNumbers ? ".     " : ".   ") + kSizes[k - 1]);
        confirm.table.push_back({k, resultName(l.units[std::size_t(k - 1)])});
    }
    entries.push_back(std::to_string(sized + 1) + ".   Over " + kSizes[sized - 1] + " inches.");
    confirm.table.push_back({sized + 1, kSorry});
    narrowList(d, {"Injury Size ", std::move(entries), std::move(confirm)}, {840, 1080, 3015, 0}, 4200);
    back(d, kJxPly, HF);
    const FocusOrder &focus = l.listFirst ? kListFirst : kBackFirst;
    tabOrder(d, {focus.begin(), focus.end()});
    if (l.extra) l.extra(d);
    return d;
}

} // namespace

void declareJx(Catalogue &c)
{
    c.add(kJxPly, plyRatingList);
    for (const auto &l : lists()) c.add(listName(l.ply), [&l] { return sizeList(l); });
    for (const auto &r : results()) c.add(resultName(r.unit), [&r] { return jxResult(r); });
    c.add(kSorry, jxRefusal);
}

} // namespace shell::section_otr_bias
