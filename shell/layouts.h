// The wizard frame and the standard layouts. A screen starts from wizard()
// and states only what differs from the standard; families of alike screens
// are tables that call these helpers once per row.
#pragma once

#include "design.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

namespace shell::layout {

// Standard frame: caption "Duvuror Company", white 5430 x 2250 client area,
// company icon, centred on the screen, minimize but no maximize button, no
// window font, the standard menu; controls "!" (cmdWarning, opens
// frmAttention), "<" (cmdBack, no target until back() is called), "Back"
// (lblBack, bold blue Arial), the company icon Image1 and the banner label.
Design wizard(std::string name, std::string bannerText, std::string bannerName = "lblBanner",
              int bannerHeight = 375);

// A page's Close Window: a graphical button in the given colour that hides
// its own window.
Control &closeWindow(Design &d, std::string name, std::string caption, Rect r, Colour back);

// Plain builders for one control (appended after the existing controls).
Control &label(Design &d, std::string name, std::string text, Rect r, Font font,
               Colour fore = colour::Black, Colour back = colour::White, bool centred = false);
Control &button(Design &d, std::string name, std::string caption, Rect r, Action onClick);
Control &answer(Design &d, std::string name, std::string caption, Rect r, Action onClick);
Control &picture(Design &d, std::string name, Picture p, int left, int top, Action onClick = {});

// The question label: Arial 9.75, black on white.
Control &question(Design &d, std::string name, std::string text, Rect r);

// "<" target and order.
void back(Design &d, std::string target, Order order);

// A row of answer buttons 1215 x 495 at the given top (answer rows of two
// and three). Each answer: control name, caption, left, target.
struct Answer {
    std::string name, caption;
    int left;
    std::string target;
};
void answerRow(Design &d, std::initializer_list<Answer> answers, Order order, int top = 1320);

// Q, S, H, V, Z: 495 x 375 at top 1440, Arial 8.25 bold, cmdQ .. cmdZ.
void speedRow(Design &d, const std::array<std::string, 5> &targets, Order order,
              const std::array<int, 5> &lefts = {480, 1560, 2580, 3630, 4680});

// Where the ply buttons stand: the lefts and top of the upper and lower row.
struct PlyRows {
    std::array<int, 5> upperLefts;
    int upperTop;
    std::array<int, 4> lowerLefts;
    int lowerTop;
};
inline constexpr PlyRows kPlyRows9{{300, 1365, 2445, 3525, 4605}, 960, {1125, 2085, 3045, 4005}, 1560};

// "4 ply" .. "20-24 ply" (cmd4ply .. cmd20ply), 615 x 495, Arial 8.25 bold.
void plyGrid9(Design &d, const std::array<std::string, 9> &targets, Order order,
              const PlyRows &rows = kPlyRows9);
// "4 ply" .. "18 ply" (cmd4ply .. cmd18ply).
void plyGrid8(Design &d, const std::array<std::string, 8> &targets, Order order);

// Start Over: graphical 1215 x 495 at top 1320, window font, to frmTypeofrepair.
Control &startOver(Design &d, Order order, std::string name = "cmdStartOver", int left = 2108);
// Section Repair (puncture non-repairable screens), to frmSectionRepair.
Control &sectionRepair(Design &d, Order order, int left, std::string name = "cmdSectionRepair");

// Result screen: verdict lblSuggestion (Arial 9.75) at 840,600,2895,495 and
// the Vozoruz logo Image2 at 4080,600 when withLogo; without the logo the
// verdict is 3840 wide. Start Over is added separately (its order differs).
Control &result(Design &d, std::string verdict, bool withLogo = true);
// Two alternative units: verdict at 840,480,2895,735 with the logo.
Control &twoUnitResult(Design &d, std::string verdict);

// The refusal of most section guides' non-repairable screens.
inline constexpr const char *kUnsafeToRepair =
    "The information you've provided indicates that it's unsafe to repair this type of injury.";

// A ZV result: "Duvuror suggests a ZV 5-3 Repair Unit." is said by the
// screen `prefix` + "ZV53".
std::string zvVerdict(std::string_view unit);
std::string zvScreen(std::string_view prefix, std::string_view unit);

// Non-repairable screen: warning icon Image2 at 1208,120, the banner becomes
// "Non-Repairable Injury" at 1688,240,2535,375, verdict lblSuggestion.
Control &nonRepairable(Design &d, std::string verdict, Rect verdictRect = {735, 720, 3960, 495},
                       std::string bannerText = "Non-Repairable Injury");

// Size list cmbInjury with its GO! picture Image2 (which runs the confirm).
struct SizeListDesign {
    std::string designText;
    std::vector<std::string> entries;
    ConfirmRule confirm;
    std::string name = "cmbInjury";
};
// A size list without a GO! picture or confirm (e.g. one that moves on at a
// pick: set its onClick).
Control &plainList(Design &d, std::string name, std::string designText, std::vector<std::string> entries,
                   Rect r);
// Narrow: list 960,1080, 3015 wide, GO! at 4320,960.
Control &narrowList(Design &d, SizeListDesign sizeList, Rect list = {960, 1080, 3015, 0}, int goLeft = 4320,
                    int goTop = 960);
// Wide: list 188,1200, 5055 wide, GO! centred below at 2475,1560.
Control &wideList(Design &d, SizeListDesign sizeList, Rect list = {188, 1200, 5055, 0}, int goLeft = 2475,
                  int goTop = 1560);

// A numbered entry of a size list: "k." then three blanks (one from 10 on,
// one more where `wider`), the text, and `trailing` blanks.
std::string numbered(int k, std::string_view text, bool wider = false, int trailing = 0);
// A size list's heading, an empty entry, then the texts numbered from 1;
// `trailing` gives the blanks after entry k where it has any.
std::vector<std::string> numberedSizes(std::string heading, std::span<const char *const> texts,
                                       const std::vector<std::pair<int, int>> &trailing = {}, bool wider = false);

// "Back" and "!" 45 twips further right, as on the bias guides' lists and
// end screens.
void shiftBottomRow(Design &d);

// Focus of a size-list screen: list, "!", "<"; or "<", "!", list.
void listFocus(Design &d, bool listFirst);
// Focus of an end screen: Start Over, "<", "!"; or "!", "<", Start Over.
void endFocus(Design &d, bool startOverFirst, const std::string &warning = "cmdWarning");

// Focus order: the named controls first, in this order.
void tabOrder(Design &d, const std::vector<std::string> &names);

// Design order (first on top) when overlapping controls need it; every
// control of the design is named once.
void stackingOrder(Design &d, const std::vector<std::string> &topmostFirst);

// Another control name (the handler binding stays).
void rename(Design &d, const std::string &name, std::string newName);
// Drops a control.
void remove(Design &d, const std::string &name);

} // namespace shell::layout
