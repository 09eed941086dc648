// Truck bias puncture: the ply rating, then the injury size of that rating,
// ending on a ZV result or, for any other size, on the advice to do a
// section repair. Every result goes back to the ply rating question.
#include "common.h"

#include <span>

namespace shell::puncture {

using namespace layout;

namespace {

// The windows of the 20-24 ply road open centred on their owner and have no
// font of their own.
void ownerCentredWithoutFont(Design &d)
{
    // Used by frmTruckInjury20ply and by both 20-ply results.
    d.start = StartPosition::CentreOwner;
    d.font.reset();
}

// An injury size question: "Up to 1/4"", "Up to 3/8"" and "Other".
struct InjuryQuestion {
    const char *name;
    // Two names occur for the 3/8 answer, ThreeEight and cmdThreeEight. The same value is used to
    // create the button and in the focus list.
    const char *threeEighthName;
    std::array<int, 3> lefts;              // 1/4, 3/8, Other
    std::array<const char *, 2> results;   // of the 1/4 and 3/8 answers
    std::array<Order, 4> orders;           // 1/4, 3/8, Other, "<"
    bool backFirst;                        // focus "<", "!", 3/8, Other, 1/4; else the reverse
    std::vector<shell::menu::Edit> menu = {};
    Extra extra = nullptr;
};

std::span<const InjuryQuestion> injuryQuestions()
{
    // The first nine rows must stay in ply order 4 to 20, because plyRating reads them as button
    // targets. frmTruckBiasInjury is tenth and so is no target.
    static const InjuryQuestion t[] = {
        {"frmTruckInjury4ply", "ThreeEight", {615, 2115, 3615}, {"frmTruck4ply2", "frmTruck4ply2"}, {HF, HF, SF, HF},
         true, {{"mnuABNonrepairableArea", "&A-B Norepairable Area"}},
         [](Design &d) {
             // Captions are replaced after the answers were built with the standard "Up to" texts.
             d.at("cmdOneFourth").text = "1/4 or Less";
             d.at("ThreeEight").text = "3/8 or Less";
             d.at("cmdOther").text = "Other Sizes";
         }},
        {"frmTruckInjury6ply", "cmdThreeEight", {600, 2115, 3615}, {"frmTruck6ply", "frmTruck6ply"}, {SF, HF, HF, HF},
         true},
        {"frmTruckInjury8ply", "ThreeEight", {600, 2115, 3615}, {"frmTruck8ply", "frmTruck8ply"}, {HF, HF, SF, SF},
         false,
         {{"mnuVozoruzRepairUnit", "&Vozoruz Reapir Unit"}, {"mnuRadialSidewallInjury", "&RadialSidewallInjury"}},
         [](Design &d) { d.at("lblBanner").geom.width = 4335; }},
        {"frmTruckInjury10ply", "ThreeEight", {600, 2115, 3615}, {"frmTruck10ply", "frmTruck10ply"}, {HF, HF, HF, SF},
         true, {{"mnuABNonrepairableArea", "&A -B Nonreairable Area"}},
         [](Design &d) { d.at("lblBanner").geom.height = 375; }},
        {"frmTruckInjury12ply", "ThreeEight", {615, 2115, 3615}, {"frmTruck12ply", "frmTruck12ply"}, {HF, HF, HF, SF},
         false, {}, [](Design &d) { d.at("lblBanner").geom.height = 375; }},
        {"frmTruckInjury14ply", "cmdThreeEight", {600, 2115, 3615}, {"frmTruck14ply", "frmTruck14plyZV3"},
         {HF, HF, HF, SF}, true, {{"mnuRadialSidewallInjury", "&Radial Sidewall Unit"}}},
        {"frmTruckInjury16ply", "cmdThreeEight", {600, 2115, 3600}, {"frmTruck16ply", "frmTruck16plyZV4"},
         {HF, HF, HF, SF}, false},
        {"frmTruckInjury18ply", "cmdThreeEight", {600, 2115, 3600}, {"frmTruck18ply", "frmTruck18plyZV5"},
         {HF, HF, SF, HF}, true},
        {"frmTruckInjury20ply", "cmdThreeEight", {600, 2115, 3600}, {"frmTruck20ply", "frmTruck20ply73"},
         {HF, HF, SF, HF}, false, {}, ownerCentredWithoutFont},
        // Shown by no answer, and kept as it was designed: its 1/4 answer only
        // hides the screen; "Other" leads where it does everywhere.
        {"frmTruckBiasInjury", "ThreeEight", {608, 2108, 3600}, {"frmTruck14ply", "frmTruck14ply"}, {HF, HF, HF, HF},
         false, {}, [](Design &d) {
             // Command1 is the renamed "<"; injuryQuestion renames it before anything else.
             d.at("Command1").geom.left = 240;
             // Replaces the 1/4 answer's GoTo after finish, so clicking it only hides the screen.
             d.at("cmdOneFourth").onClick = HideSelf{};
         }},
    };
    return t;
}

Design injuryQuestion(const InjuryQuestion &r)
{
    // orders[3] is the order of "<", which goes back to frmTruckBias.
    auto d = ask(r.name, kBlue, "frmTruckBias", r.orders[3], "What size is the injury?", {840, 600, 2775, 375});
    // Renamed before the answers and the focus list, which therefore refer to Command1, as the row
    // extras do.
    rename(d, "cmdBack", "Command1");
    // "Other" always leads to frmTruckOther, using orders[2].
    const Answer answers[] = {{"cmdOneFourth", kUpTo14, r.lefts[0], r.results[0]},
                              {r.threeEighthName, kUpTo38, r.lefts[1], r.results[1]},
                              {"cmdOther", "Other", r.lefts[2], "frmTruckOther"}};
    for (int i = 0; i < 3; ++i)
        answer(d, answers[i].name, answers[i].caption, {answers[i].left, 1320, 1215, 495},
               GoTo{answers[i].target, r.orders[i]});
    // With backFirst the list is kept as written; otherwise it is reversed to 1/4, Other, 3/8,
    // "!", "<".
    finish(d, {"Command1", "cmdWarning", r.threeEighthName, "cmdOther", "cmdOneFourth"}, !r.backFirst, r.menu,
           r.extra);
    return d;
}

Design plyRating()
{
    std::array<std::string, 9> targets;
    // The first nine table rows become the targets; for example targets[0] is frmTruckInjury4ply
    // and targets[8] is frmTruckInjury20ply.
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i] = injuryQuestions()[i].name;
    auto d = plyQuestion("frmTruckBias", "frmTruckRadialorBias", SF, targets,
                         {{368, 1421, 2429, 3437, 4448}, 960, {968, 1928, 2888, 3848}, 1560});
    // Replaces the whole geometry the grid gave the 4-ply button.
    d.at("cmd4ply").geom = {368, 960, 660, 510};
    d.at("cmdWarning").geom.left = 5160;
    // Focus runs from 18 ply down to 4, then "<" and "!", with 20 ply last.
    tabOrder(d, {"cmd18ply", "cmd16ply", "cmd14ply", "cmd12ply", "cmd10ply", "cmd8ply", "cmd6ply", "cmd4ply",
                 "cmdBack", "cmdWarning", "cmd20ply"});
    shell::menu::apply(d, {{"mnuABNonrepairableArea", "&A -B Nonrepairable Area"},
                 {"mnuVozoruzRepairUnit", "&Vozoruz Rapair Unit"},
                 {"mnuRadialSidewallInjury", "&RadialSidewallInjury"}});
    return d;
}

// A ZV result: "Duvuror suggests a ZV <unit> Repair Unit.".
struct ZVResult {
    const char *name;
    const char *unit;
    int verdictWidth;
    int bannerHeight;
    Order backOrder;
    Order startOverOrder;
    bool warningFirst;                     // focus "!", "<", Start Over; else the reverse
    std::vector<shell::menu::Edit> menu = {};
    Extra extra = nullptr;
};

// Each of these 13 names is a 1/4 or 3/8 result of some injury question. frmTruck4ply2 and
// frmTruck6ply through frmTruck12ply each serve both answers of their question.
std::span<const ZVResult> zvResults()
{
    static const ZVResult t[] = {
        {"frmTruck4ply2", "2", 3975, 255, HF, HF, true},
        {"frmTruck6ply", "2", 4095, 255, SF, HF, false},
        {"frmTruck8ply", "2", 3975, 255, HF, HF, true},
        {"frmTruck10ply", "2", 3855, 255, HF, HF, false},
        {"frmTruck12ply", "2", 3975, 375, SF, HF, true, {{"mnuVozoruzRepairUnit", "&Vozoruz Reapir Unit"}}},
        {"frmTruck14ply", "2", 3975, 375, SF, HF, true},
        {"frmTruck14plyZV3", "3", 3975, 375, SF, HF, false},
        {"frmTruck16ply", "3", 3975, 375, SF, HF, false},
        {"frmTruck16plyZV4", "4-2", 4095, 375, SF, HF, true, {{"mnuVozoruzRepairUnit", "&Vozoruz Reapir Unit"}},
         [](Design &d) { d.at("lblBanner").text = "Duvuror Puncture Repair Unit"; }},
        {"frmTruck18ply", "3", 4095, 375, HF, HF, true},
        {"frmTruck18plyZV5", "5-3", 3960, 375, HF, HF, false},
        {"frmTruck20ply", "4-2", 4080, 375, HF, SF, false, {},
         [](Design &d) {
             ownerCentredWithoutFont(d);
             // Moves Start Over to left 2115 after startOver has placed it.
             d.at("cmdStartOver").geom.left = 2115;
         }},
        {"frmTruck20ply73", "7-3", 4080, 375, HF, SF, true, {},
         [](Design &d) {
             ownerCentredWithoutFont(d);
             d.at("cmdStartOver").geom.left = 2115;
         }},
    };
    return t;
}

Design zvResult(const ZVResult &r)
{
    auto d = screen(r.name, kBlue, "frmTruckBias", r.backOrder, "lblBanner", r.bannerHeight);
    // result hands back the verdict control, whose width is then set per row, for example 3855 for
    // frmTruck10ply.
    result(d, zvVerdict(r.unit), false).geom.width = r.verdictWidth;
    startOver(d, r.startOverOrder);
    // The list is reversed when warningFirst is false, giving Start Over, "<", "!".
    finish(d, {"cmdWarning", "cmdBack", "cmdStartOver"}, !r.warningFirst, r.menu, r.extra);
    return d;
}

Design tooLarge()
{
    auto d = tooLargeForPuncture("frmTruckOther", "3/8", "frmTruckBias");
    // The refusal names 3/8, and "<" returns to the ply rating question.
    tabOrder(d, {"cmdWarning", "cmdBack", "cmdRestart", "cmdSectionRepair"});
    return d;
}

} // namespace

void declareTruckBias(Catalogue &c)
{
    // Declares the ply question, then the ten injury questions, the 13 results and the refusal.
    c.add("frmTruckBias", plyRating);
    for (const auto &r : injuryQuestions()) c.add(r.name, [&r] { return injuryQuestion(r); });
    for (const auto &r : zvResults()) c.add(r.name, [&r] { return zvResult(r); });
    c.add("frmTruckOther", tooLarge);
}

} // namespace shell::puncture
