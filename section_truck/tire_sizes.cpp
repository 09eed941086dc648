// Truck section repair, radial road: the tire size group lists. One list per
// injury size of the crown, shoulder and sidewall lists; each offers Group I
// to Group III, read by the number the list's text begins with, and shows the
// Vozoruz result or the refusal that its row gives for the group.
#include "guide.h"

#include <array>
#include <span>
#include <string>

namespace shell::section_truck {

using namespace layout;

namespace {

// Where the injury lies. placeName turns it into the text used in screen names.
enum class Place { Crown, Shoulder, Sidewall };
constexpr auto kCrown = Place::Crown;
constexpr auto kShoulder = Place::Shoulder;
constexpr auto kSidewall = Place::Sidewall;

// Size of the question label. Rows that give no box, such as sidewall 4, get 4095 by 495.
struct Box {
    int width = 4095, height = 495;
};

// One list: where the injury lies and its entry on that injury list (the
// screen is frmSTR<place><injury>), the screen each group leads to ("3340"
// for frmSTRUnit3340, "Sorry" for the refusal), the question label's box,
// the focus order (list, "!", "<" or the reverse) and the Back order.
struct TireSizeList {
    Place place;
    // Number of the entry on that location's injury list, which opens frmSTR<place><injury>. Crown
    // rows run 1 to 7, shoulder rows 1 to 7 and sidewall rows 1 to 28. In each case the entries
    // after these start with "Over" and go straight to the refusal.
    int injury;
    // Targets for Group I, II and III in that order. "Sorry" gives frmSTRUnitSorry, which equals
    // kRadialSorry. "3340" gives frmSTRUnit3340, the two-unit result for 33 or 40.
    std::array<const char *, 3> groups;
    Box question = {};
    bool listFirst = false;
    // SF unless a row says otherwise. Only shoulder 1 uses HF.
    Order backOrder = SF;
    MenuDiff menu = {};
    // Runs last in tireSizeList, after the menu differences.
    void (*extra)(Design &) = nullptr;
};

std::span<const TireSizeList> lists()
{
    // Edit that names frmGlossary1 as the page of mnuGlossary. Crown rows 5 to 7 share it.
    static const shell::menu::Edit kGlossaryOnOpen{"mnuGlossary", "", "frmGlossary1"};
    static const TireSizeList t[] = {
        {.place = kCrown, .injury = 1, .groups = {"10", "10", "10"}, .question = {4095, 255}},
        {.place = kCrown, .injury = 2, .groups = {"12", "12", "12"}, .question = {4095, 495}},
        {.place = kCrown, .injury = 3, .groups = {"22", "3340", "3340"}, .question = {4215, 495}},
        {.place = kCrown, .injury = 4, .groups = {"3340", "3340", "3540"}, .question = {4215, 495}},
        {.place = kCrown, .injury = 5, .groups = {"3340", "3542", "3542"}, .question = {4215, 495},
         .menu = {.edits = {{"mnuVozoruzRepairUnit", "&Vozoruz Repar Unit"}, kGlossaryOnOpen}}},
        {.place = kCrown, .injury = 6, .groups = {"Sorry", "3744", "3744"}, .question = {4095, 495},
         .menu = {.edits = {kGlossaryOnOpen}, .renames = {{"mnuDuvurorCompany", "mnuDuvurorComany"}}}},
        // No entry of the crown list shows this one.
        {.place = kCrown, .injury = 7, .groups = {"Sorry", "3744", "3744"}, .question = {4215, 495}, .listFirst = true,
         .menu = {.edits = {kGlossaryOnOpen, {"mnuRadialSidewallInjury", "&Radial Sidewall Inury"}}}},

        {.place = kShoulder, .injury = 1, .groups = {"10", "10", "10"}, .question = {4095, 255}, .backOrder = HF},
        {.place = kShoulder, .injury = 2, .groups = {"12", "12", "12"}, .question = {4215, 255}},
        {.place = kShoulder, .injury = 3, .groups = {"20", "20", "20"}, .question = {4095, 255},
         .menu = {.edits = {{"mnuABNonrepairableArea", "&A-B Norepairable Area"}}}},
        {.place = kShoulder, .injury = 4, .groups = {"40", "40", "40"}, .question = {4335, 255}},
        {.place = kShoulder, .injury = 5, .groups = {"Sorry", "42", "42"}, .question = {4335, 255}},
        {.place = kShoulder, .injury = 6, .groups = {"Sorry", "44", "44"}, .question = {4095, 495}},
        {.place = kShoulder, .injury = 7, .groups = {"Sorry", "Sorry", "46"}, .question = {4215, 255}},

        {.place = kSidewall, .injury = 1, .groups = {"10", "10", "10"}, .question = {4095, 255}, .listFirst = true},
        {.place = kSidewall, .injury = 2, .groups = {"12", "12", "12"}, .question = {4215, 255}},
        {.place = kSidewall, .injury = 3, .groups = {"20", "20", "20"}, .question = {3855, 495},
         .menu = {.renames = {{"mnuABNonrepairableArea", "mnuABNonrepaiableArea"}}}},
        {.place = kSidewall, .injury = 4, .groups = {"22", "22", "22"}, .listFirst = true,
         .menu = {.renames = {{"mnuAboutDuvuror", "AboutDuvuror"}}}},
        {.place = kSidewall, .injury = 5, .groups = {"Sorry", "24", "24"}, .listFirst = true},
        {.place = kSidewall, .injury = 6, .groups = {"Sorry", "26", "26"}, .listFirst = true},
        {.place = kSidewall, .injury = 7, .groups = {"20", "20", "20"}, .listFirst = true},
        {.place = kSidewall, .injury = 8, .groups = {"20", "22", "22"}, .listFirst = true},
        {.place = kSidewall, .injury = 9, .groups = {"22", "24", "24"}, .listFirst = true},
        {.place = kSidewall, .injury = 10, .groups = {"Sorry", "26", "26"}, .listFirst = true},
        {.place = kSidewall, .injury = 11, .groups = {"20", "26", "40"}},
        {.place = kSidewall, .injury = 12, .groups = {"22", "26", "40"},
         .menu = {.edits = {{"mnuDiagrams", "&Digrams"},
                            {"mnuRadialSidewallInjury", "&Radial SIdewall Injury"},
                            {"mnuListofTerms", "&List ofTerms"}}}},
        {.place = kSidewall, .injury = 13, .groups = {"26", "26", "42"},
         .menu = {.renames = {{"mnuRadialSidewallInjury", "mnuRadialSIdewallInjury"}}}},
        {.place = kSidewall, .injury = 14, .groups = {"Sorry", "26", "44"},
         .extra = [](Design &d) { d.at("Label1").fore.reset(); }},
        {.place = kSidewall, .injury = 15, .groups = {"22", "40", "40"}},
        {.place = kSidewall, .injury = 16, .groups = {"22", "40", "42"},
         .menu = {.edits = {{"mnuRadialSidewallInjury", "&Radial SIdewall Injury"}}}},
        {.place = kSidewall, .injury = 17, .groups = {"Sorry", "42", "44"},
         .menu = {.renames = {{"mnuGlossary", "mnuGlosssary"}}}},
        {.place = kSidewall, .injury = 18, .groups = {"Sorry", "44", "44"}},
        {.place = kSidewall, .injury = 19, .groups = {"22", "40", "42"}},
        {.place = kSidewall, .injury = 20, .groups = {"Sorry", "42", "44"}},
        {.place = kSidewall, .injury = 21, .groups = {"Sorry", "42", "44"},
         .menu = {.renames = {{"mnuABNonrepairableArea", "mnuABNonrepaiableArea"}}}},
        {.place = kSidewall, .injury = 22, .groups = {"Sorry", "44", "44"},
         .menu = {.renames = {{"mnuRadialSidewallInjury", "mnuRadialSIdewallInjury"}, {"mnuGlossary", "mnuGlosary"}}}},
        {.place = kSidewall, .injury = 23, .groups = {"40", "42", "42"}},
        {.place = kSidewall, .injury = 24, .groups = {"Sorry", "42", "44"}},
        {.place = kSidewall, .injury = 25, .groups = {"Sorry", "44", "44"},
         .extra = [](Design &d) { d.at("cmbInjury").font = fonts::Arial; }},
        {.place = kSidewall, .injury = 26, .groups = {"Sorry", "44", "44"}},
        {.place = kSidewall, .injury = 27, .groups = {"Sorry", "44", "44"},
         .menu = {.renames = {{"mnuDiagrams", "mnuDigrams"}}}},
        {.place = kSidewall, .injury = 28, .groups = {"Sorry", "Sorry", "46"}},
    };
    // The array is static, so the row references that declareTireSizes's lambdas capture stay
    // valid for the whole run.
    return t;
}

const char *placeName(Place p)
{
    switch (p) {
    case Place::Crown: return "Crown";
    case Place::Shoulder: return "Shoulder";
    case Place::Sidewall: return "Sidewall";
    }
    // Reached only by a Place value outside the three enumerators, since the switch returns for
    // each of them.
    return "";
}

// Matches the targets that radial.cpp builds for its injury entries. Sidewall 12 gives
// "frmSTRSidewall12".
std::string listName(const TireSizeList &l) { return std::string("frmSTR") + placeName(l.place) + std::to_string(l.injury); }

Design tireSizeList(const TireSizeList &l)
{
    auto d = radialScreen(listName(l));
    question(d, "Label1", "Select the tire size from the list below.", {840, 600, l.question.width, l.question.height});
    // Reads the number that the chosen text begins with, offset 0. "2. Group II …" reads as 2, and
    // the table then maps it to groups[1].
    ConfirmRule confirm{Reading::LeadingNumber, 0, {}, "Tire Size.", HF};
    for (int group = 1; group <= 3; ++group)
        confirm.table.push_back({group, std::string("frmSTRUnit") + l.groups[std::size_t(group - 1)]});
    // Only sidewall lists name the 11/ sizes in Group II. The list text is set to black.
    wideList(d, {"Tire Size", tireSizeGroups(l.place == Place::Sidewall), std::move(confirm)})
        .fore = colour::Black;
    // Back returns to the injury list the user came from, for example
    // frmSectionTruckRadialSidewall, with this row's order.
    back(d, std::string("frmSectionTruckRadial") + placeName(l.place), l.backOrder);
    listFocus(d, l.listFirst);
    // Every tire size list gets the same stacking order, from the Back button down to the question
    // label.
    stackingOrder(d, {"cmdBack", "cmdWarning", "cmbInjury", "Image2", "lblBack", "Banner", "Image1", "Label1"});
    applyMenu(d, l.menu);
    if (l.extra) l.extra(d);
    return d;
}

} // namespace

// Each text begins with "1.", "2." or "3.", which is the leading number tireSizeList's confirm
// rule reads. The two Group II texts differ only in the "11/" sizes.
std::vector<std::string> tireSizeGroups(bool elevenInGroupII)
{
    return {"1. Group I - 6.00 - 7.50,  7R - 8.5R,  205/ - 225/",
            elevenInGroupII ? "2. Group II - 8.25 - 10.00,  9R - 11R, 11/  235/ - 285/"
                            : "2. Group II - 8.25 - 10.00,  9R - 11R,  235/ - 285/",
            "3. Group III - 11.00 - 14.00,  12R - 15.5R,  12/ - 13/,  295/ - 385/"};
}

void declareTireSizes(Catalogue &c)
{
    // Registers 42 lists: 7 crown, 7 shoulder and 28 sidewall. Each lambda builds its screen only
    // when the catalogue calls it.
    for (const auto &l : lists()) c.add(listName(l), [&l] { return tireSizeList(l); });
}

} // namespace shell::section_truck
