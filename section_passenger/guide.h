// What the two halves of the passenger section guide share: the go-to
// orders, focus orders from tables, and the per-screen menu captions.
#pragma once

#include "shell/catalogue.h"
#include "shell/layouts.h"

#include <string>
#include <vector>

namespace shell::section_passenger {

inline constexpr auto HF = Order::HideFirst;
inline constexpr auto SF = Order::ShowFirst;

// Focus order from a table row (layout::tabOrder takes a fixed list).
void focusOrder(Design &d, const std::vector<std::string> &names);

// The focus order of an end screen: Start Over, "<", "!" or the reverse.
void endFocus(Design &d, bool startOverFirst, const std::string &warning = "cmdWarning");

// Another caption for a title or item of the screen's standard menu.
struct MenuCaption {
    std::string name, caption;
};
void menuCaptions(Design &d, const std::vector<MenuCaption> &captions);

// The entry question "Radial" or "Bias" and the radial road; the bias road.
void declareRadial(Catalogue &c);
void declareBias(Catalogue &c);

} // namespace shell::section_passenger
