// What the two radial ways of the OTR and giant guide share: the guide's
// frame, the numbering of list entries, the group lists and the end screens.
#pragma once

#include "shell/catalogue.h"
#include "shell/layouts.h"
#include "shell/menu.h"

#include <string>
#include <utility>
#include <vector>

namespace shell::otr_radial {

inline constexpr const char *kGiant = "frmSectionGiant";

// The guide's frame: the banner is "Banner", "Back" is dark blue.
Design otrScreen(std::string name, std::string banner, int bannerHeight = 375);

// "k." and the blanks before the entry's size: `blanks` from 10 on, two more
// below 10, so that the sizes line up.
std::string numbered(int k, int blanks);

// A tire-size group list below the question, read by the leading number:
// group g (1, 2, ...) shows targets[g - 1] before hiding its own screen, and
// every confirm leaves "Tire Size." in the list.
Control &groupList(Design &d, std::vector<std::string> entries, std::string designText, Rect list, int goLeft,
                   const std::vector<std::string> &targets);

// A result or non-repairable screen: blue "Back" to backTarget (hide first)
// and Start Over.
Design endScreen(std::string name, std::string banner, int bannerHeight, const std::string &backTarget,
                 Order startOverOrder, int startOverLeft);

// The center-over-injury way with its questions; the TRV way.
void declareCenterOverInjury(Catalogue &c);
void declareTrv(Catalogue &c);

} // namespace shell::otr_radial
