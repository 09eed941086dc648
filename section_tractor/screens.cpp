// Skidder and tractor section repair guide: radial tires by location, injury
// size and tire size group; bias tires by ply rating and injury size.
#include "guide.h"

namespace shell {

namespace section_tractor {

void renameMenu(Design &d, const std::vector<Rename> &renames)
{
    for (const auto &r : renames) menu::rename(d, r.from, r.to);
}

std::string numbered(int k, const std::string &text)
{
    return std::to_string(k) + "." + std::string(k < 10 ? 3 : 1, ' ') + text;
}

void endFocus(Design &d, bool startOverFirst, const std::string &warning)
{
    if (startOverFirst) layout::tabOrder(d, {"cmdStartOver", "cmdBack", warning});
    else layout::tabOrder(d, {warning, "cmdBack", "cmdStartOver"});
}

} // namespace section_tractor

void declareSectionTractor(Catalogue &c)
{
    section_tractor::declareRadial(c);
    section_tractor::declareBias(c);
}

} // namespace shell
