// Truck section repair guide: radial tires by location, injury size and tire
// size group; bias tires by ply rating and injury size.
#include "guide.h"

namespace shell {

namespace section_truck {

Design radialScreen(std::string name, std::string bannerName)
{
    auto d = layout::wizard(std::move(name), kRadialBanner, std::move(bannerName), 255);
    d.at("lblBack").fore = colour::DarkBlue;
    return d;
}

void applyMenu(Design &d, const MenuDiff &diff)
{
    shell::menu::apply(d, diff.edits);
    shell::menu::rename(d, diff.renames);
}

} // namespace section_truck

void declareSectionTruck(Catalogue &c)
{
    section_truck::declareRadial(c);
    section_truck::declareTireSizes(c);
    section_truck::declareBias(c);
}

} // namespace shell
