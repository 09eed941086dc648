// What the two halves of the skidder and tractor section guide share: the
// go-to orders, the names where the halves meet, the focus order of the end
// screens and the renamed menu entries of a screen's own copy.
#pragma once

#include "shell/catalogue.h"
#include "shell/layouts.h"
#include "shell/menu.h"

#include <string>
#include <vector>

namespace shell::section_tractor {


inline constexpr const char *kEntry = "frmSectionTractorRadialorBias";
inline constexpr const char *kPlyQuestion = "frmSectionTractorBias";

// A menu title or item that this screen's copy names otherwise; caption and
// handler stay.
struct Rename {
    std::string from, to;
};
void renameMenu(Design &d, const std::vector<Rename> &renames);



// The entry question "Radial" or "Bias" and the radial road; the bias road.
void declareRadial(Catalogue &c);
void declareBias(Catalogue &c);

} // namespace shell::section_tractor
