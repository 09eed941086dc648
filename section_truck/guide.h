// What the three parts of the truck section guide share: the go-to orders,
// the radial frame, per-screen menu differences, and the declarations.
#pragma once

#include "shell/catalogue.h"
#include "shell/layouts.h"
#include "shell/menu.h"

#include <string>
#include <utility>
#include <vector>

namespace shell::section_truck {

inline constexpr const char *kRadialBanner = "Truck Section Radial Repair Guide";
inline constexpr const char *kEntry = "frmSectionTruckRadialorBias";
inline constexpr const char *kLocation = "frmSectionTruckRadialLocation";
inline constexpr const char *kRadialSorry = "frmSTRUnitSorry";

// A screen of the radial road: the banner 255 high under the given name and
// the dark blue "Back" label.
Design radialScreen(std::string name, std::string bannerName = "Banner");

// How one screen's copy of the standard menu differs: other captions or
// pages (by the standard names), then other control names.
struct MenuDiff {
    std::vector<shell::menu::Edit> edits = {};
    shell::menu::Renames renames = {};
};
void applyMenu(Design &d, const MenuDiff &diff);

// The three tire size groups as the lists word them; the sidewall lists
// name the 11/ sizes in Group II.
std::vector<std::string> tireSizeGroups(bool elevenInGroupII);

// Entry, location, injury sizes, results and the screens no road reaches;
// the tire size group lists; the bias road.
void declareRadial(Catalogue &c);
void declareTireSizes(Catalogue &c);
void declareBias(Catalogue &c);

} // namespace shell::section_truck
