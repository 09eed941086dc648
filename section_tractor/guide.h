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

inline constexpr auto HF = Order::HideFirst;
inline constexpr auto SF = Order::ShowFirst;

inline constexpr const char *kEntry = "frmSectionTractorRadialorBias";
inline constexpr const char *kPlyQuestion = "frmSectionTractorBias";

// A menu title or item that this screen's copy names otherwise; caption and
// handler stay.
struct Rename {
    std::string from, to;
};
void renameMenu(Design &d, const std::vector<Rename> &renames);

// A numbered entry of a size list: "k." and three blanks before the text for
// k up to 9, one blank from 10 on.
std::string numbered(int k, const std::string &text);

// The focus order of an end screen: Start Over, "<", "!" or the reverse.
void endFocus(Design &d, bool startOverFirst, const std::string &warning = "cmdWarning");

// The entry question "Radial" or "Bias" and the radial road; the bias road.
void declareRadial(Catalogue &c);
void declareBias(Catalogue &c);

} // namespace shell::section_tractor
