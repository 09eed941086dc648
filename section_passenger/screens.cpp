// Passenger section repair guide: radial tires by speed rating, location and
// size of the injury; bias tires by ply rating and a size list.
#include "guide.h"

#include "shell/menu.h"

namespace shell {

void declareSectionPassenger(Catalogue &c)
{
    section_passenger::declareRadial(c);
    section_passenger::declareBias(c);
}

} // namespace shell
