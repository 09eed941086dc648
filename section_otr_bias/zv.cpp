// The ZV road: an injury-size list per ply rating, and the ZV results or
// the refusal. Back from any of them shows the ply question.
#include "guide.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace shell::section_otr_bias {

using namespace layout;

namespace {

constexpr const char *kZv = "frmSectionOTR";
constexpr const char *kSorry = "frmSectionOTRSorry";

// "ZV 5-3" is shown by frmSectionOTRZV53.
std::string zvScreen(std::string_view unit)
{
    return unit == "Sorry" ? std::string(kSorry) : layout::zvScreen(kZv, unit);
}

struct ZvResult {
    const char *unit;
    int verdictWidth;
    Order startOverOrder = HF;
    bool warningFirst = false; // focus "!", "<", Start Over; else the reverse
    std::vector<menu::Edit> menu = {};
    void (*extra)(Design &) = nullptr;
};

std::span<const ZvResult> results()
{
    static const ZvResult t[] = {
        {.unit = "2", .verdictWidth = 3975, .startOverOrder = SF, .extra = [](Design &d) { d.icon = false; }},
        {.unit = "3", .verdictWidth = 3975, .startOverOrder = SF, .warningFirst = true},
        {.unit = "3-2", .verdictWidth = 3960, .startOverOrder = SF,
         .menu = {{"mnuABNonrepairableArea", "&A- Nonrepairable Area"}}},
        {.unit = "4-2", .verdictWidth = 3840, .menu = {{"mnuDuvurorCompany", "Duvuror Company"}},
         .extra = [](Design &d) { d.at("cmdStartOver").geom.left = 2115; }},
        {.unit = "5-3", .verdictWidth = 4200,
         .extra = [](Design &d) { menu::rename(d, "mnuRadialSidewallInjury", "mnuRadialSIdewallInjury"); }},
        {.unit = "6-4", .verdictWidth = 4080, .warningFirst = true},
        {.unit = "7-3", .verdictWidth = 4080, .menu = {{"mnuVozoruzRepairUnit", "&VozoruzRepairUnit"}}},
        {.unit = "8-4", .verdictWidth = 4200,
         .extra = [](Design &d) { menu::rename(d, "mnuRadialSidewallInjury", "mnuRadialSIdewallInjury"); }},
        {.unit = "9-6", .verdictWidth = 3960, .menu = {{"mnuRadialSidewallInjury", "&Radial SidewallInjury"}}},
        {.unit = "12-6", .verdictWidth = 4080, .menu = {{"mnuRadialSidewallInjury", "&Radial SIdewall Injury"}},
         .extra = [](Design &d) { d.icon = false; }},
        {.unit = "15-6", .verdictWidth = 4080, .startOverOrder = SF, .warningFirst = true},
        {.unit = "16-8", .verdictWidth = 4080},
        {.unit = "18-8", .verdictWidth = 4320},
    };
    return t;
}

Design zvResult(const ZvResult &r)
{
    auto d = resultScreen(zvScreen(r.unit), kZvBanner, 255,
                          {.backTarget = kZvPly, .startOverOrder = r.startOverOrder, .startOverFirst = !r.warningFirst},
                          zvVerdict(r.unit),
                          {840, 600, r.verdictWidth, 495});
    menu::apply(d, r.menu);
    if (r.extra) r.extra(d);
    return d;
}

Design zvRefusal()
{
    auto d = refusal(kSorry, {.backTarget = kZvPly, .startOverOrder = HF, .startOverFirst = false}, 1208,
                     {1688, 240, 2535, 375},
                     {"cmdStartOver", "cmdBack", "cmdWarning", "Image2", "Image1", "lblBanner", "lblSuggestion",
                      "lblBack"});
    menu::apply(d, {{"mnuABNonrepairableArea", "&A- Nonrepairable Area"}});
    return d;
}

// The sizes of the numbered entries 1 to 11; the last entry of a list is
// its Over entry.
const char *const kSizes[] = {"1/4", "3/8", "1/2", "3/4", "1", "1 1/2", "2", "2 1/2", "3  ", "4", "5"};

constexpr FocusOrder kWarningFirst{"cmdWarning", "cmdBack", "cmbInjury"};

// One injury-size list per ply rating. `shows` gives the result of each
// numbered entry from 1, the Over entry's last.
struct ZvList {
    int ply; // frmSectionOTR<ply>ply
    int questionWidth;
    const FocusOrder &focus;
    bool longHeading = false; // "All measurements are in inches."
    std::vector<std::pair<int, int>> trailing = {}; // entry k: trailing blanks
    bool wideNumbers = false;                       // one more blank after each entry's number
    const char *over;
    std::vector<const char *> shows;
    void (*extra)(Design &) = nullptr;
};

std::span<const ZvList> lists()
{
    static const ZvList t[] = {
        {.ply = 4, .questionWidth = 4335, .focus = kBackFirst,
         .trailing = {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 5}, {7, 6}}, .over = "9.   Over 2 1/1 inches. ",
         .shows = {"2", "2", "3-2", "4-2", "5-3", "5-3", "7-3", "8-4", "Sorry"},
         .extra =
             [](Design &d) {
                 // The one list that moves on as a number is typed into it.
                 auto &list = d.at("cmbInjury");
                 list.text = "Injury Size";
                 list.onChange = TypedEntry{};
                 back(d, kZvPly, SF);
             }},
        // Entry k takes the k-th result as on every list; "3" already exceeds
        // what the ZV units of this rating cover.
        {.ply = 6, .questionWidth = 4335, .focus = kWarningFirst, .over = "10. Over 3 inches.",
         .shows = {"2", "2", "3-2", "4-2", "5-3", "5-3", "7-3", "8-4", "Sorry", "Sorry"}},
        {.ply = 8, .questionWidth = 4335, .focus = kListFirst, .over = "10. Over 3 inches.",
         .shows = {"2", "2", "3-2", "4-2", "5-3", "7-3", "6-4", "8-4", "9-6", "Sorry"}},
        {.ply = 10, .questionWidth = 4575, .focus = kBackFirst, .longHeading = true, .trailing = {{4, 1}},
         .over = "11. Over 4 inches.",
         .shows = {"2", "2", "4-2", "5-3", "5-3", "7-3", "8-4", "8-4", "9-6", "15-6", "Sorry"}},
        {.ply = 12, .questionWidth = 4575, .focus = kListFirst, .longHeading = true, .trailing = {{5, 10}},
         .over = "11. Over 4 inches.",
         .shows = {"2", "2", "4-2", "5-3", "6-4", "6-4", "9-6", "9-6", "12-6", "15-6", "Sorry"},
         .extra = [](Design &d) { menu::apply(d, {{"mnuABNonrepairableArea", "&A- Nonrepairable Area"}}); }},
        {.ply = 14, .questionWidth = 4575, .focus = kBackFirst, .longHeading = true, .wideNumbers = true,
         .over = "12.  Over 4 inches.",
         .shows = {"2", "3", "4-2", "5-3", "6-4", "6-4", "9-6", "12-6", "12-6", "15-6", "Sorry"},
         .extra =
             [](Design &d) {
                 // An odd tenth entry.
                 d.at("cmbInjury").entries[11] = "10 . 4";
                 menu::apply(d, {{"mnuABNonrepairableArea", "&A-B Noreapirable Area"}});
                 menu::rename(d, "mnuVozoruzRepairUnit", "mnuVozoruzRadialUnit");
                 menu::apply(d, {{"mnuVozoruzRadialUnit", "&Vozoruz Radial Unit"}});
             }},
        {.ply = 16, .questionWidth = 4575, .focus = kBackFirst, .longHeading = true, .over = "12. Over 5 inches.",
         .shows = {"3", "4-2", "5-3", "6-4", "8-4", "9-6", "12-6", "15-6", "16-8", "16-8", "18-8", "Sorry"}},
        {.ply = 18, .questionWidth = 4575, .focus = kListFirst, .trailing = {{8, 4}}, .over = "12. Over 5 inches.",
         .shows = {"3", "5-3", "7-3", "6-4", "9-6", "9-6", "12-6", "15-6", "16-8", "16-8", "18-8", "Sorry"}},
        {.ply = 20, .questionWidth = 4935, .focus = kListFirst, .trailing = {{4, 1}}, .over = "12. Over 5 inches.",
         .shows = {"4-2", "7-3", "6-4", "8-4", "9-6", "12-6", "12-6", "15-6", "16-8", "18-8", "18-8", "Sorry"}},
    };
    return t;
}

std::string listName(const ZvList &l) { return std::string(kZv) + std::to_string(l.ply) + "ply"; }

std::vector<std::string> entries(const ZvList &l)
{
    auto out = numberedSizes(l.longHeading ? "All measurements are in inches." : "All measurements in inches.",
                             std::span(kSizes).first(l.shows.size() - 1), l.trailing, l.wideNumbers);
    out.push_back(l.over);
    return out;
}

// The confirm reads the picked position less one: the heading is -1, the
// blank entry 0, numbered entry k is k.
Design sizeList(const ZvList &l)
{
    auto d = askScreen(listName(l), kZvBanner, 255, "What size is the injury?", {840, 600, l.questionWidth, 255});
    ConfirmRule confirm{Reading::Index, -1, {}, "Injury Size.", SF};
    for (std::size_t k = 1; k <= l.shows.size(); ++k) confirm.table.push_back({int(k), zvScreen(l.shows[k - 1])});
    narrowList(d, {"Injury Size ", entries(l), std::move(confirm)});
    back(d, kZvPly, HF);
    tabOrder(d, {l.focus.begin(), l.focus.end()});
    if (l.extra) l.extra(d);
    return d;
}

} // namespace

void declareZv(Catalogue &c)
{
    for (const auto &l : lists()) c.add(listName(l), [&l] { return sizeList(l); });
    for (const auto &r : results()) c.add(zvScreen(r.unit), [&r] { return zvResult(r); });
    c.add(kSorry, zvRefusal);
}

} // namespace shell::section_otr_bias
