// What the two roads of the OTR and giant bias guide share: the go-to
// orders, the names of the screens that both roads come back to, and the
// frames of their question, list and end screens.
#pragma once

#include "shell/catalogue.h"
#include "shell/layouts.h"
#include "shell/menu.h"

#include <array>
#include <string>
#include <vector>

namespace shell::section_otr_bias {


inline constexpr const char *kZvOrJx = "frmSectionGiantZVorJX";
inline constexpr const char *kZvPly = "frmSectionOTRBias";          // the ZV ply question
inline constexpr const char *kJxPly = "frmSectionGiantBiasTRV";     // the JX ply-rating list
inline constexpr const char *kOtrEntry = "frmSectionGiantRadialorBias";

inline constexpr const char *kZvBanner = "ZV OTR Bias Tire Repair Guide ";
inline constexpr const char *kJxBanner = "JX / OTR Bias Tire Repair Guide";

// A question or list screen: the banner lblBanner, "Back" and "!" 45 twips
// further right than the frame's, the question label lblQuestion.
Design askScreen(std::string name, const std::string &banner, int bannerHeight, std::string question,
                 Rect questionRect);

// The usual focus orders of a size list: the list first, or "<" first.
using FocusOrder = std::array<const char *, 3>;
inline constexpr FocusOrder kListFirst{"cmbInjury", "cmdWarning", "cmdBack"};
inline constexpr FocusOrder kBackFirst{"cmdBack", "cmdWarning", "cmbInjury"};

// A result or non-repairable screen: Back to the road's ply screen (hide
// first), Start Over in the given order, caption and left, and the focus
// order Start Over, "<", "!" or its reverse. A result screen's controls lie
// in one of two orders, which go with its focus order.
struct End {
    std::string backTarget;
    Order startOverOrder;
    bool startOverFirst;
    int startOverLeft = 2108;
    std::string startOverCaption = "Start Over";
};
Design endScreen(std::string name, const std::string &banner, int bannerHeight, const End &end);

// A result screen: the end screen with its verdict lblSuggestion.
Design resultScreen(std::string name, const std::string &banner, int bannerHeight, const End &end,
                    std::string verdict, Rect verdictBox);

// The non-repairable screen of a road: the warning icon at the given left,
// the refusal banner in the given box, its controls in the given order.
Design refusal(std::string name, const End &end, int iconLeft, Rect bannerBox,
               const std::vector<std::string> &topmostFirst);

void declareZv(Catalogue &c);
void declareJx(Catalogue &c);

} // namespace shell::section_otr_bias
