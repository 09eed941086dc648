// Passenger bias puncture: the injury size, then the ply rating, each ply
// rating with its ZV result; a larger injury is refused.
#include "common.h"

#include <span>

namespace shell::puncture {

using namespace layout;

namespace {

// The bias road's first question. The 1/4 inch answer leads to the ply rating frmBias and "Other"
// to the refusal frmOther, both hiding this screen first; "<" returns to frmRadialorBias.
Design injurySize()
{
    auto d = ask("frmBiasInjury", kBlue, "frmRadialorBias", HF, "What size is the injury?", {840, 600, 2775, 375});
    d.maxButton = true;
    answerRow(d, {{"cmdOneFourth", kUpTo14, 960, "frmBias"}, {"cmdOther", "Other", 3240, "frmOther"}}, HF);
    tabOrder(d, {"cmdOneFourth", "cmdOther", "cmdWarning", "cmdBack"});
    return d;
}

// The result screen of each ply button, in the order of the buttons.
struct PlyResult {
    const char *name;
    const char *verdict;
    int verdictWidth;
    std::vector<shell::menu::Edit> menu = {};
    std::vector<std::string> focus = {"cmdStartOver", "cmdBack", "cmdWarning"};
};

const char *const kZV2 = "Duvuror suggests a ZV 2 Repair Unit.";
const char *const kZV3 = "Duvuror suggests a ZV 3 Repair Unit.";

// A function-local static, so the rows live for the whole process. declarePassengerBias stores
// factories that capture rows by reference and depends on that lifetime. The row order must match
// the ply buttons 4 through 20, because plyRating reads the first nine names as button targets.
std::span<const PlyResult> plyResults()
{
    static const PlyResult t[] = {
        {"frm4ply", kZV2, 4215, {{"mnuListofTerms", "List of Terms"}}},
        {"frm6ply", "Duvuror suggests a ZV 2 Repair Unit. ", 4095, {{"mnuGlossary", "Glossary"}},
         {"cmdWarning", "cmdBack", "cmdStartOver"}},
        {"frm8ply", kZV2, 4215},
        {"frm10ply", kZV2, 3975},
        {"frm12ply", kZV2, 4215,
         {{"mnuDuvurorCompany", "Duvuror Company"}, {"mnuRadialSidewallInjury", "&Radail Sidewall Injury"}}},
        {"frm14ply", kZV2, 3975},
        {"frm16ply", kZV3, 4215, {{"mnuRadialSidewallInjury", "&Raial Sidewall Injury"}}},
        {"frm18ply", kZV3, 3975, {{"mnuABNonrepairableArea", "A-B Nonrepairable Area"}}},
        {"frm20ply", "Duvuror suggests a ZV 4-2 pRepair Unit.", 4095,
         {{"mnuRadialSidewallInjury", "&Radial SIdewall Injury"}}, {"cmdStartOver", "cmdWarning", "cmdBack"}},
    };
    return t;
}

Design plyRating()
{
    std::array<std::string, 9> targets;
    // Nine rows for nine buttons: targets[0] is frm4ply and targets[8] is frm20ply. A table with
    // fewer rows would be read past its end.
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i] = plyResults()[i].name;
    auto d = plyQuestion("frmBias", "frmBiasInjury", HF, targets,
                         {{248, 1320, 2400, 3480, 4560}, 1080, {1080, 2040, 3000, 3960}, 1680});
    // Set after plyQuestion has built the frame, so it overrides the standard left of "<".
    d.at("cmdBack").geom.left = 68;
    tabOrder(d, {"cmd4ply", "cmd6ply", "cmd8ply", "cmd10ply", "cmd12ply", "cmd14ply", "cmd16ply", "cmd18ply",
                 "cmdBack", "cmdWarning", "cmd20ply"});
    shell::menu::apply(d, {{"mnuRadialSidewallInjury", "Radial Sidewall Unit"}});
    return d;
}

Design plyResult(const PlyResult &r)
{
    auto d = screen(r.name, kBlue, "frmBias", HF);
    // result hands back the verdict control, and its width is then set per row, for example 4215
    // for frm4ply and 3975 for frm10ply.
    result(d, r.verdict, false).geom.width = r.verdictWidth;
    startOver(d, HF);
    // Uses the row's focus list: Start Over, "<", "!" by default, or the order given by frm6ply
    // and frm20ply.
    layout::tabOrder(d, r.focus);
    shell::menu::apply(d, r.menu);
    return d;
}

Design tooLarge()
{
    // The limit "1/4" is placed in the refusal text, which then reads "...larger then 1/4"
    // followed by the inch sign.
    auto d = tooLargeForPuncture("frmOther", "1/4", "frmBiasInjury");
    tabOrder(d, {"cmdRestart", "cmdBack", "cmdWarning", "cmdSectionRepair"});
    shell::menu::apply(d, {{"mnuDiagrams", "&Daigrams"}});
    return d;
}

} // namespace

void declarePassengerBias(Catalogue &c)
{
    c.add("frmBiasInjury", injurySize);
    c.add("frmBias", plyRating);
    // Each row is declared under its own name, and its factory builds that row's result screen
    // when the catalogue asks for it.
    for (const auto &r : plyResults()) c.add(r.name, [&r] { return plyResult(r); });
    c.add("frmOther", tooLarge);
}

} // namespace shell::puncture
