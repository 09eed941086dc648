// What the two halves of the skidder and tractor section guide share: the
// names where the halves meet.
#pragma once

#include "shell/catalogue.h"
#include "shell/layouts.h"
#include "shell/menu.h"

#include <string>
#include <vector>

namespace shell::section_tractor {

inline constexpr const char *kEntry = "frmSectionTractorRadialorBias";
inline constexpr const char *kPlyQuestion = "frmSectionTractorBias";

// The entry question "Radial" or "Bias" and the radial road; the bias road.
void declareRadial(Catalogue &c);
void declareBias(Catalogue &c);

} // namespace shell::section_tractor
