// Skidder and tractor section repair guide: radial tires by location, injury
// size and tire size group; bias tires by ply rating and injury size.
#include "guide.h"

namespace shell {

namespace section_tractor {

void renameMenu(Design &d, const std::vector<Rename> &renames)
{
    for (const auto &r : renames) menu::rename(d, r.from, r.to);
}

} // namespace section_tractor

void declareSectionTractor(Catalogue &c)
{
    section_tractor::declareRadial(c);
    section_tractor::declareBias(c);
}

} // namespace shell
