// OTR and giant radial section repair guide: the entry question, the
// center-over-injury way with Vozoruz units and the TRV way.
#include "guide.h"

namespace shell {

namespace otr_radial {

// Builds on the standard wizard frame with the banner control named "Banner" and only recolours
// "lblBack"; endScreen below starts from this frame and then changes that colour again.
Design otrScreen(std::string name, std::string banner, int bannerHeight)
{
    auto d = layout::wizard(std::move(name), std::move(banner), "Banner", bannerHeight);
    d.at("lblBack").fore = colour::DarkBlue;
    return d;
}

std::string numbered(int k, int blanks)
{
    // Worked example: numbered(3, 3) gives "3." and five blanks, while numbered(12, 3) gives "12."
    // and three blanks, so both lines are five characters wide before the size.
    return std::to_string(k) + "." + std::string(std::size_t(k < 10 ? blanks + 2 : blanks), ' ');
}

Control &groupList(Design &d, std::vector<std::string> entries, std::string designText, Rect list, int goLeft,
                   const std::vector<std::string> &targets)
{
    ConfirmRule rule{Reading::LeadingNumber, 0, {}, "Tire Size.", SF};
    // Targets {A, B, C} become the table rows {1, A}, {2, B}, {3, C}; an empty targets vector
    // leaves the table empty.
    for (std::size_t g = 1; g <= targets.size(); ++g) rule.table.push_back({int(g), targets[g - 1]});
    return layout::wideList(d, {std::move(designText), std::move(entries), std::move(rule)}, list, goLeft);
}

Design endScreen(std::string name, std::string banner, int bannerHeight, const std::string &backTarget,
                 Order startOverOrder, int startOverLeft)
{
    auto d = otrScreen(std::move(name), std::move(banner), bannerHeight);
    // This must come after otrScreen, because it replaces the dark blue that otrScreen sets.
    d.at("lblBack").fore = colour::Blue;
    layout::back(d, backTarget, HF);
    layout::startOver(d, startOverOrder, "cmdStartOver", startOverLeft);
    return d;
}

} // namespace otr_radial

// Registers both radial ways into the one catalogue given.
void declareSectionOtrRadial(Catalogue &c)
{
    otr_radial::declareCenterOverInjury(c);
    otr_radial::declareTrv(c);
}

} // namespace shell
