// Skidder and tractor section repair guide: radial tires by location, injury
// size and tire size group; bias tires by ply rating and injury size.
#include "guide.h"

namespace shell {

void declareSectionTractor(Catalogue &c)
{
    section_tractor::declareRadial(c);
    section_tractor::declareBias(c);
}

} // namespace shell
