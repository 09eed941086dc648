// OTR and giant bias section repair guide: ZV or JX, then the ZV road (ply
// rating, injury size) or the JX road (ply-rating range, injury size).
#include "guide.h"

#include <array>

namespace shell {

namespace section_otr_bias {

using namespace layout;

Design askScreen(std::string name, const std::string &banner, int bannerHeight, std::string questionText,
                 Rect questionRect)
{
    auto d = wizard(std::move(name), banner, "lblBanner", bannerHeight);
    shiftBottomRow(d);
    question(d, "lblQuestion", std::move(questionText), questionRect);
    return d;
}

Design endScreen(std::string name, const std::string &banner, int bannerHeight, const End &end)
{
    auto d = wizard(std::move(name), banner, "lblBanner", bannerHeight);
    back(d, end.backTarget, HF);
    startOver(d, end.startOverOrder, "cmdStartOver", end.startOverLeft).text = end.startOverCaption;
    endFocus(d, end.startOverFirst);
    return d;
}

Design resultScreen(std::string name, const std::string &banner, int bannerHeight, const End &end,
                    std::string verdict, Rect verdictBox)
{
    auto d = endScreen(std::move(name), banner, bannerHeight, end);
    result(d, std::move(verdict), false).geom = verdictBox;
    if (end.startOverFirst)
        stackingOrder(d, {"cmdWarning", "cmdBack", "cmdStartOver", "lblBanner", "lblBack", "lblSuggestion",
                          "Image1"});
    else
        stackingOrder(d, {"cmdStartOver", "cmdBack", "cmdWarning", "lblBanner", "Image1", "lblSuggestion",
                          "lblBack"});
    return d;
}

Design refusal(std::string name, const End &end, int iconLeft, Rect bannerBox,
               const std::vector<std::string> &topmostFirst)
{
    auto d = endScreen(std::move(name), "", 375, end);
    nonRepairable(d, kUnsafeToRepair);
    d.at("Image2").geom.left = iconLeft;
    d.at("lblBanner").geom = bannerBox;
    stackingOrder(d, topmostFirst);
    return d;
}

namespace {

// "ZV or JX?"; and the question that nothing shows, built as designed: its
// "Pass/Truck" answer has no handler.
Design zvOrJx(std::string name, std::string banner, std::string questionText, Rect questionRect,
              std::array<const char *, 2> captions, std::vector<std::string> focus)
{
    auto d = wizard(std::move(name), std::move(banner), "Banner");
    d.at("Banner").geom.width = 3615;
    d.at("lblBack").fore = colour::DarkBlue;
    question(d, "lblQuestion", std::move(questionText), questionRect);
    answer(d, "cmdRadial", captions[0], {960, 1320, 1215, 495}, {});
    answerRow(d, {{"cmdBias", captions[1], 3240, kJxPly}}, HF);
    back(d, kOtrEntry, HF);
    tabOrder(d, focus);
    return d;
}

Design entryQuestion()
{
    auto d = zvOrJx(kZvOrJx, "OTR Tire Repair Guide", "ZV or JX?", {840, 720, 4335, 375}, {"ZV", "JX"},
                    {"cmdRadial", "cmdBias", "cmdBack", "cmdWarning"});
    d.at("cmdRadial").onClick = GoTo{kZvPly, SF};
    return d;
}

Design unreachableQuestion()
{
    return zvOrJx("frmSectionGiantZVorTRV", "OTR Bias Repair Giude",
                  "Do you have a Pass/Truck repair or a OTR/JX repair?", {840, 600, 2895, 495},
                  {"Pass/Truck", "OTR/JX"}, {"cmdWarning", "cmdBack", "cmdBias", "cmdRadial"});
}

// The ZV road's ply question: each button shows its own injury-size list.
Design zvPlyQuestion()
{
    auto d = askScreen(kZvPly, kZvBanner, 255, "What is the size of your tire?", {885, 600, 4335, 255});
    std::array<std::string, 9> targets;
    for (std::size_t i = 0; i < targets.size(); ++i)
        targets[i] = "frmSectionOTR" + std::to_string(i < 8 ? 4 + 2 * i : 20) + "ply";
    plyGrid9(d, targets, HF);
    back(d, kZvOrJx, HF);
    tabOrder(d, {"cmd20ply", "cmdWarning", "cmdBack", "cmd18ply", "cmd16ply", "cmd14ply", "cmd12ply", "cmd10ply",
                 "cmd8ply", "cmd6ply", "cmd4ply"});
    menu::apply(d, {{"mnuRadialSidewallInjury", "&Radial SIdewall Injury"}});
    return d;
}

} // namespace

} // namespace section_otr_bias

void declareSectionOtrBias(Catalogue &c)
{
    using namespace section_otr_bias;
    c.add(kZvOrJx, entryQuestion);
    c.add(kZvPly, zvPlyQuestion);
    c.add("frmSectionGiantZVorTRV", unreachableQuestion);
    declareZv(c);
    declareJx(c);
}

} // namespace shell
