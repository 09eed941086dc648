// Passenger radial puncture: radial or bias, the speed rating, the injury
// size per rating, and the Vozoruz 10 results or the advice to try a
// section repair.
#include "common.h"

#include <array>
#include <optional>
#include <span>

namespace shell::puncture {

using namespace layout;

namespace {

// Speed-rating question: the buttons for Q, S, H, V and Z lead to frmHowBigQ through frmHowBigZ,
// each hiding this screen first.
Design speedRating()
{
    auto d = ask("frmSizeofTire", kDarkBlueSans, "frmRadialorBias", HF, "What is the tire speed rating?",
                 {840, 600, 4335, 375});
    speedRow(d, {"frmHowBigQ", "frmHowBigS", "frmHowBigH", "frmHowBigV", "frmHowBigZ"}, HF);
    tabOrder(d, {"cmdQ", "cmdS", "cmdH", "cmdV", "cmdZ", "cmdBack", "cmdWarning"});
    return d;
}

// The injury size per speed rating: 1/8, 1/4 and 3/8 answers.
struct SizeQuestion {
    const char *name;
    // Two sets of names are in use: kFractionNames for the Q and S rows and kNumberNames for H, V
    // and Z.
    std::array<const char *, 3> answers; // control names, 1/8 .. 3/8
    std::array<const char *, 3> targets;
    // sizeQuestion copies this value over the Arial that screen set, so the row decides the window
    // font.
    std::optional<Font> windowFont;
    BackLabel backLabel;
    int questionHeight = 375;
    bool maxButton = false;
    bool warningFirst = false; // focus: "!", "<", then the answers from 3/8 down
    // Runs last inside finish, after focus and menu edits, so a row's own changes override
    // anything built before it.
    Extra extra = nullptr;
    std::vector<shell::menu::Edit> menu = {};
};

constexpr std::array<const char *, 3> kFractionNames{"cmdOneeight", "cmdOnefourth", "cmdThreeeight"};
constexpr std::array<const char *, 3> kNumberNames{"cmdOne", "cmdTwo", "cmdThree"};

// Banner 4335 wide, "<" 285 high.
void narrowBanner(Design &d)
{
    // Used by the Q and S rows through their extra. Because it runs after finish, these sizes
    // replace the ones the frame set.
    d.at("lblBanner").geom.width = 4335;
    d.at("cmdBack").geom.height = 285;
}

Design sizeQuestion(const SizeQuestion &r)
{
    auto d = ask(r.name, r.backLabel, "frmSizeofTire", HF, "What size is the injury?",
                 {840, 600, 4335, r.questionHeight});
    // Replaces the Arial from screen; for frmHowBigQ the window becomes MS Sans Serif and for
    // frmHowBigS Arial 12 bold.
    d.font = r.windowFont;
    d.maxButton = r.maxButton;
    const std::array<std::string, 3> captions{kUpTo18, kUpTo14, kUpTo38};
    const std::array<int, 3> lefts{360, 2160, 3960};
    std::vector<std::string> focus;
    for (int i = 0; i < 3; ++i) {
        auto &b = answer(d, r.answers[i], captions[i], {lefts[i], 1320, 1215, 495}, GoTo{r.targets[i], HF});
        // Compares against the window font just set. In the Q and S windows, which are not Arial,
        // each answer gets Arial of its own; in Arial windows the answers keep the window's font.
        if (d.font != fonts::Arial) b.font = fonts::Arial;
        focus.push_back(r.answers[i]);
    }
    // The base focus order is 1/8, 1/4, 3/8, "<", "!". finish reverses it for rows with
    // warningFirst, which here is only frmHowBigQ.
    focus.insert(focus.end(), {"cmdBack", "cmdWarning"});
    finish(d, focus, r.warningFirst, r.menu, r.extra);
    return d;
}

std::span<const SizeQuestion> sizeQuestions()
{
    // In every row the 3/8 answer leads to frmSsorry. The 1/8 and 1/4 answers lead to that
    // rating's patch result, except for Z, whose 1/4 answer goes to frmZsorry.
    static const SizeQuestion t[] = {
        {"frmHowBigQ", kFractionNames, {"frmQpatch", "frmQpatch", "frmSsorry"}, fonts::MsSans, kDarkBlue, 375, false,
         true,
         [](Design &d) {
             // Only frmHowBigQ opens centred on its owner.
             d.start = StartPosition::CentreOwner;
             narrowBanner(d);
         },
         {{"mnuRadialSidewallInjury", "", "frmSidewall"}}},
        {"frmHowBigS", kFractionNames, {"frmSpatch", "frmSpatch", "frmSsorry"}, fonts::Arial12Bold, kDarkBlue, 375,
         true, false,
         [](Design &d) {
             d.at("lblBanner").font.reset(); // shows the window's Arial 12 bold
             narrowBanner(d);
         },
         {{"mnuABNonrepairableArea", "&A-B Nonrepairable Area "},
          {"mnuRadialSidewallInjury", "&Repair Sidewall Injury"}}},
        {"frmHowBigH", kNumberNames, {"frmHpatch", "frmHpatch", "frmSsorry"}, fonts::MsSans, kBlue, 255, true, false,
         [](Design &d) { d.at("lblBack").geom.width = 615; }, {{"mnuAboutDuvuror", "&AboutDuvuror"}}},
        {"frmHowBigV", kNumberNames, {"frmVpatch", "frmVpatch", "frmSsorry"}, fonts::Arial, kBlue, 375, false, false,
         nullptr, {{"mnuVozoruzRepairUnit", "&VozoruzRepairUnit"}}},
        {"frmHowBigZ", kNumberNames, {"frmZpatch", "frmZsorry", "frmSsorry"}, fonts::Arial, kBlue, 375, false, false,
         nullptr, {{"mnuABNonrepairableArea", "&A-B Nonrepairale Area"}}},
    };
    return t;
}

// The five Vozoruz 10 results, one per speed rating.
struct RadialResult {
    const char *name;
    const char *backTarget;
    // Two spellings occur, cmdStartover and cmdStartOver. radialResult uses the same value both to
    // create the button and in the focus list, so the two stay in step.
    const char *startOverName;
    int startOverLeft;
    Order startOverOrder;
    std::optional<Font> windowFont;
    BackLabel backLabel;
    // The Q and S results name the banner Label1; radialResult passes this name on to screen.
    const char *bannerName = "lblBanner";
    bool warningFirst = false; // focus: "!", "<", Start Over
    Extra extra = nullptr;
    std::vector<shell::menu::Edit> menu = {};
};

std::span<const RadialResult> radialResults()
{
    // Each row goes back to its own size question, except frmQpatch, which returns to
    // frmSizeofTire.
    static const RadialResult t[] = {
        {"frmQpatch", "frmSizeofTire", "cmdStartover", 2115, SF, std::nullopt, kDarkBlueSans, "Label1", true,
         [](Design &d) { d.start = StartPosition::CentreOwner; }, {{"mnuGlossary", "Glossary"}}},
        {"frmSpatch", "frmHowBigS", "cmdStartover", 2108, HF, fonts::Arial, kDarkBlueSans, "Label1"},
        {"frmHpatch", "frmHowBigH", "cmdStartOver", 2160, HF, fonts::Arial, kBlue, "lblBanner", false, nullptr,
         {{"mnuGlossary", "", "frmGlossary1"}}},
        {"frmVpatch", "frmHowBigV", "cmdStartOver", 2108, HF, fonts::Arial, kBlue, "lblBanner", false,
         [](Design &d) {
             d.back = colour::SysWindow;
             d.at("lblBanner").back = colour::SysWindow;
             // lblSuggestion is the name result gave the verdict. Because this lambda runs after
             // finish, the rename comes after the focus order and the menu edits.
             auto &verdict = d.at("lblSuggestion");
             verdict.back = colour::SysWindow;
             verdict.geom.height = 615;
             verdict.name = "lblSuggession";
             // Here the logo is Image1 and the company icon Image2.
             for (auto &ctl : d.controls)
                 if (ctl.kind == ControlKind::Picture)
                     ctl.name = ctl.picture == Picture::CompanyIcon ? "Image2" : "Image1";
             // Renamed after finish, so the focus order was already set using the name cmdWarning.
             d.at("cmdWarning").name = "Command1";
         },
         {{"mnuAttention", "", "frmAttention"}, {"mnuListofTerms", "&List ofTerms"}}},
        {"frmZpatch", "frmHowBigZ", "cmdStartOver", 2108, HF, std::nullopt, kBlueSans, "lblBanner", false,
         [](Design &d) {
             d.maxButton = true;
             // Two spaces are appended to the banner text.
             d.at("lblBanner").text = std::string(kBanner) + "  ";
             d.at("cmdWarning").name = "Command1";
         }},
    };
    return t;
}

Design radialResult(const RadialResult &r)
{
    auto d = screen(r.name, r.backLabel, r.backTarget, HF, r.bannerName);
    // A nullopt row (frmQpatch, frmZpatch) leaves the window with no font of its own, replacing
    // the Arial from screen.
    d.font = r.windowFont;
    result(d, "Duvuror suggests you use a Vozoruz 10 Repair Unit.");
    startOver(d, r.startOverOrder, r.startOverName, r.startOverLeft);
    // Focus is Start Over, "<", "!", reversed only for frmQpatch, the one row with warningFirst.
    finish(d, {r.startOverName, "cmdBack", "cmdWarning"}, r.warningFirst, r.menu, r.extra);
    return d;
}

// The advice to try a section repair. frmVsorry and frmHsorry are shown by
// no answer: the 3/8 answers of every rating lead to frmSsorry.
struct SectionAdvice {
    const char *name;
    const char *backTarget;
    Order sectionRepairOrder;
    // Also places Start Over 2280 further right, so 960 gives 3240 and 1080 gives 3360.
    int sectionRepairLeft;
    const char *verdictName;
    const char *verdict;
    Rect verdictRect;
    BackLabel backLabel;
    Extra extra = nullptr;
    std::vector<shell::menu::Edit> menu = {};
};

const char *const kTrySection = "The information you've provided suggests you try a Section Repair.";

std::span<const SectionAdvice> sectionAdvice()
{
    // Only frmSsorry goes back to frmSizeofTire; the other rows go back to their rating's size
    // question.
    static const SectionAdvice t[] = {
        {"frmSsorry", "frmSizeofTire", HF, 960, "lblSorry", kTrySection, {908, 720, 3615, 495}, kBlueSans},
        {"frmZsorry", "frmHowBigZ", SF, 1080, "lblSuggestion", kTrySection, {908, 720, 3615, 495}, kDarkBlue,
         [](Design &d) {
             d.at("cmdBack").geom.height = 240;
             d.at("cmdWarning").name = "Command1";
         },
         {{"mnuGlossary", "", "frmGlossary1"}, {"mnuRadialSidewallInjury", "&Radial Sidewall Unit"}}},
        {"frmVsorry", "frmHowBigV", SF, 960, "lblsuggestion", kTrySection, {915, 720, 3615, 495}, kDarkBlue,
         [](Design &d) {
             d.at("lblBanner").name = "lblbanner";
             d.at("lblBack").geom.width = 615;
             d.at("cmdWarning").name = "Command1";
         },
         {{"mnuListofTerms", "&List ofTerms"}}},
        {"frmHsorry", "frmHowBigH", SF, 968, "lblSorry",
         "The information you've provided suggests you should try a Section Repair.", {915, 720, 3600, 495}, kDarkBlue,
         [](Design &d) {
             // For frmHsorry the banner geometry is replaced outright, and Image2 is set to left
             // 1212, top 120, with zero width and height.
             d.at("lblBanner").geom = {1699, 240, 2520, 375};
             d.at("Image2").geom = {1212, 120, 0, 0};
         },
         {{"mnuAttention", "", "frmAttention"}, {"mnuGlossary", "", "frmGlossary1"}}},
    };
    return t;
}

Design sectionAdvice(const SectionAdvice &r)
{
    auto d = screen(r.name, r.backLabel, r.backTarget, HF);
    // nonRepairable hands back the verdict label, which is then renamed to the row's verdictName.
    nonRepairable(d, r.verdict, r.verdictRect).name = r.verdictName;
    sectionRepair(d, r.sectionRepairOrder, r.sectionRepairLeft);
    startOver(d, HF, "cmdStartOver", r.sectionRepairLeft + 2280);
    // Unlike the other tables, this focus list is never reversed.
    finish(d, {"cmdSectionRepair", "cmdStartOver", "cmdBack", "cmdWarning"}, false, r.menu, r.extra);
    return d;
}

} // namespace

void declarePassengerRadial(Catalogue &c)
{
    c.add("frmSizeofTire", speedRating);
    // The factories capture rows of function-local static tables by reference, so those rows
    // outlive every call of a factory.
    for (const auto &r : sizeQuestions()) c.add(r.name, [&r] { return sizeQuestion(r); });
    for (const auto &r : radialResults()) c.add(r.name, [&r] { return radialResult(r); });
    for (const auto &r : sectionAdvice()) c.add(r.name, [&r] { return sectionAdvice(r); });
}

} // namespace shell::puncture
