// Passenger section repair guide: radial tires by speed rating, location and
// size of the injury; bias tires by ply rating and a size list.
#include "guide.h"

#include "shell/menu.h"

namespace shell {

namespace section_passenger {

void focusOrder(Design &d, const std::vector<std::string> &names)
{
    int i = 0;
    for (const auto &n : names) d.at(n).tabIndex = i++;
}

void endFocus(Design &d, bool startOverFirst, const std::string &warning)
{
    if (startOverFirst) focusOrder(d, {"cmdStartOver", "cmdBack", warning});
    else focusOrder(d, {warning, "cmdBack", "cmdStartOver"});
}

void menuCaptions(Design &d, const std::vector<MenuCaption> &captions)
{
    for (const auto &m : captions) menu::caption(d, m.name, m.caption);
}

} // namespace section_passenger

void declareSectionPassenger(Catalogue &c)
{
    section_passenger::declareRadial(c);
    section_passenger::declareBias(c);
}

} // namespace shell
