// What the screens of the puncture guide share: their frame, the looks of
// the "Back" label, and small edits that the screen tables apply per row.
#pragma once

#include "shell/catalogue.h"
#include "shell/layouts.h"
#include "shell/menu.h"

#include <array>
#include <string>
#include <vector>

namespace shell::puncture {


inline constexpr const char *kBanner = "Duvuror Puncture Repair Guide";

// "Up to 1/8"" and the like: the last character is the inch sign.
inline constexpr const char *kUpTo18 = "Up to 1/8\"";
inline constexpr const char *kUpTo14 = "Up to 1/4\"";
inline constexpr const char *kUpTo38 = "Up to 3/8\"";

// The "Back" label: bold 8.25, blue or dark blue, Arial or MS Sans Serif.
struct BackLabel {
    Colour fore;
    Font font;
};
inline constexpr BackLabel kBlue{colour::Blue, fonts::ArialBold};
inline constexpr BackLabel kDarkBlue{colour::DarkBlue, fonts::ArialBold};
inline constexpr BackLabel kBlueSans{colour::Blue, fonts::MsSansBold};
inline constexpr BackLabel kDarkBlueSans{colour::DarkBlue, fonts::MsSansBold};

// The guide's frame: wizard frame with the guide's banner, window font
// Arial 8.25, the given "Back" label look and "<" target.
Design screen(std::string name, BackLabel backLabel, std::string backTarget, Order backOrder,
              std::string bannerName = "lblBanner", int bannerHeight = 255);

// A question screen: the frame and the question label lblQuestion.
Design ask(std::string name, BackLabel backLabel, std::string backTarget, Order backOrder, std::string question,
           Rect questionRect, int bannerHeight = 255);

// What a screen table's row adds last: its focus order (the given one or
// its reverse), its menu edits and its own changes.
using Extra = void (*)(Design &);
void finish(Design &d, std::vector<std::string> focus, bool reversed, const std::vector<shell::menu::Edit> &menu,
            Extra extra);

// "What is the tire ply rating?" with the nine ply buttons (hide first),
// placed at the given lefts and tops.
Design plyQuestion(std::string name, std::string backTarget, Order backOrder,
                   const std::array<std::string, 9> &targets, const layout::PlyRows &rows);

// A bias injury larger than the puncture limit ("1/4", "3/8"): the refusal,
// "Section Repair" (show first) and "Start Over" (cmdRestart, hide first).
Design tooLargeForPuncture(std::string name, const std::string &limit, std::string backTarget);

// The four roads of the guide: passenger radial and bias, truck radial and bias.
void declarePassengerRadial(Catalogue &c);
void declarePassengerBias(Catalogue &c);
void declareTruckRadial(Catalogue &c);
void declareTruckBias(Catalogue &c);

} // namespace shell::puncture
