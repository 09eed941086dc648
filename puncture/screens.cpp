// Puncture repair guide: passenger and truck tires, radial and bias.
#include "common.h"

#include "shell/menu.h"

#include <algorithm>
#include <span>

namespace shell {

namespace puncture {

// Builds the shared frame in order: the wizard with the guide's banner, then the Arial window
// font, then the look of lblBack, then the "<" target. The lblBack lookup depends on the frame
// built by wizard.
Design screen(std::string name, BackLabel backLabel, std::string backTarget, Order backOrder,
              std::string bannerName, int bannerHeight)
{
    auto d = layout::wizard(std::move(name), kBanner, std::move(bannerName), bannerHeight);
    d.font = fonts::Arial;
    auto &lbl = d.at("lblBack");
    lbl.fore = backLabel.fore;
    lbl.font = backLabel.font;
    layout::back(d, std::move(backTarget), backOrder);
    return d;
}

Design ask(std::string name, BackLabel backLabel, std::string backTarget, Order backOrder, std::string question,
           Rect questionRect, int bannerHeight)
{
    // Questions always name their banner lblBanner, whatever name screen would otherwise take.
    auto d = screen(std::move(name), backLabel, std::move(backTarget), backOrder, "lblBanner", bannerHeight);
    layout::question(d, "lblQuestion", std::move(question), questionRect);
    return d;
}

void finish(Design &d, std::vector<std::string> focus, bool reversed, const std::vector<shell::menu::Edit> &menu,
            Extra extra)
{
    // Reversing before tabOrder turns a list a, b, c into c, b, a.
    if (reversed) std::reverse(focus.begin(), focus.end());
    layout::tabOrder(d, focus);
    shell::menu::apply(d, menu);
    // The extra runs after focus and menu, so renames such as cmdWarning to Command1 happen after
    // those steps have used the old names.
    if (extra) extra(d);
}

Design plyQuestion(std::string name, std::string backTarget, Order backOrder,
                   const std::array<std::string, 9> &targets, const layout::PlyRows &rows)
{
    auto d = ask(std::move(name), kBlue, std::move(backTarget), backOrder, "What is the tire ply rating?",
                 {840, 600, 4335, 255});
    // The nine targets belong to the buttons in order from 4 to 20 ply.
    layout::plyGrid9(d, targets, HF, rows);
    return d;
}

Design tooLargeForPuncture(std::string name, const std::string &limit, std::string backTarget)
{
    auto d = screen(std::move(name), kBlue, std::move(backTarget), HF);
    // The inch sign and the rest of the sentence are added here, so callers pass only the
    // fraction, such as "1/4" or "3/8".
    layout::nonRepairable(d,
                          "Do not try to perform a puncture repair on a injury larger then " + limit
                              + "\", we recommend a section repair.",
                          {548, 720, 4335, 495});
    layout::sectionRepair(d, SF, 1028);
    // Section Repair shows first, at left 1028; Start Over is named cmdRestart and hides first, at
    // left 3188.
    layout::startOver(d, HF, "cmdRestart", 3188);
    return d;
}

namespace {

// The radial-or-bias question of each tire type, the entry of its guide;
// the answers (hide first) have MS Sans Serif 8.25 of their own.
struct RadialOrBias {
    const char *name, *question, *bannerName;
    int bannerHeight;
    BackLabel backLabel;
    Order backOrder; // to frmTypeoftire
    int radialLeft;
    const char *radialTarget;
    int biasLeft;
    const char *biasTarget;
    std::vector<std::string> focus;
};

// Two rows, the passenger entry frmRadialorBias and the truck entry frmTruckRadialorBias. Both go
// back to frmTypeoftire.
std::span<const RadialOrBias> entryQuestions()
{
    static const RadialOrBias t[] = {
        {"frmRadialorBias", "Choose the type of tire ply.", "Banner", 255, kDarkBlue, HF, 968, "frmSizeofTire", 3248,
         "frmBiasInjury", {"cmdRadial", "cmdBias", "cmdBack", "cmdWarning"}},
        {"frmTruckRadialorBias", "Chose the type of tire ply.", "Label1", 375, kBlue, SF, 1080,
         "frmTruckRadialSizeofTire", 3128, "frmTruckBias", {"cmdBack", "cmdWarning", "cmdRadial", "cmdBias"}},
    };
    return t;
}

Design radialOrBias(const RadialOrBias &q)
{
    auto d = screen(q.name, q.backLabel, "frmTypeoftire", q.backOrder, q.bannerName, q.bannerHeight);
    layout::question(d, "lblQuestion", q.question, {840, 600, 4335, 495});
    layout::answerRow(d, {{"cmdRadial", "Radial", q.radialLeft, q.radialTarget},
                          {"cmdBias", "Bias", q.biasLeft, q.biasTarget}},
                      HF);
    // Set after answerRow has created both buttons; the chained assignment gives each of them MS
    // Sans Serif.
    d.at("cmdRadial").font = d.at("cmdBias").font = fonts::MsSans;
    layout::tabOrder(d, q.focus);
    return d;
}

} // namespace

} // namespace puncture

void declarePuncture(Catalogue &c)
{
    // The entry questions are declared first, then the four roads; each factory captures a row of
    // the static table by reference.
    for (const auto &q : puncture::entryQuestions()) c.add(q.name, [&q] { return puncture::radialOrBias(q); });
    puncture::declarePassengerRadial(c);
    puncture::declarePassengerBias(c);
    puncture::declareTruckRadial(c);
    puncture::declareTruckBias(c);
}

} // namespace shell
