// Passenger section repair, radial half: radial or bias, the speed rating,
// the location of the injury per rating, its size per rating and location,
// and the Vozoruz 10, 12 and 14 results or the refusal. The rating chosen is
// carried by the screen that shows: each rating has its own screens.
#include "guide.h"

#include "shell/menu.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace shell::section_passenger {

using namespace layout;

namespace {

constexpr const char *kBanner = "Vozoruz Radial Passenger Repair Guide";
constexpr const char *kRadial = "frmPassengerRadial";
constexpr const char *kSpeed = "frmPassengerRadialSpeed";
constexpr const char *kEntry = "frmPassengerRadialorBias";
constexpr const char *kRefusal = "The information you've provided suggests the injury cannot be fixed.";

constexpr std::array<char, 5> kRatings{'Q', 'S', 'H', 'V', 'Z'};

// The guide's frame: the banner "Banner" 120 further left and 240 wider than
// the standard one, and the dark blue "Back" label.
Design radialScreen(std::string name, int bannerHeight = 375)
{
    auto d = wizard(std::move(name), kBanner, "Banner", bannerHeight);
    d.at("Banner").geom = {720, 120, 4695, bannerHeight};
    d.at("lblBack").fore = colour::DarkBlue;
    return d;
}

Design radialOrBias()
{
    auto d = radialScreen(kEntry);
    question(d, "lblQuestion", "Chose the type of tire ply.", {720, 720, 4335, 375});
    answerRow(d, {{"cmdRadial", "Radial", 960, kSpeed}}, HF);
    answerRow(d, {{"cmdBias", "Bias", 3255, "frmSectionPassengerBias"}}, SF);
    back(d, "frmSectionRepair", HF);
    tabOrder(d, {"cmdRadial", "cmdBias", "cmdBack", "cmdWarning"});
    return d;
}

Design speedRating()
{
    auto d = radialScreen(kSpeed);
    question(d, "lblQuestion", "What size is the tire?", {720, 720, 4335, 495});
    std::array<std::string, 5> targets;
    for (std::size_t i = 0; i < kRatings.size(); ++i) targets[i] = std::string(kRadial) + "Location" + kRatings[i];
    speedRow(d, targets, HF, {368, 1448, 2468, 3518, 4568});
    back(d, kEntry, SF);
    tabOrder(d, {"cmdWarning", "cmdBack", "cmdZ", "cmdV", "cmdH", "cmdS", "cmdQ"});
    return d;
}

// The three answers of a location question: shoulder, crown, sidewall.
void locationButtons(Design &d, const std::array<int, 3> &lefts, int top, const std::array<std::string, 3> &targets)
{
    answerRow(d, {{"Command1", "  Shoulder   Injury \"S\"", lefts[0], targets[0]},
                  {"Command2", "       Crown       Injury \"C\"", lefts[1], targets[1]},
                  {"Command3", "Sidewall Injury W x L", lefts[2], targets[2]}},
              HF, top);
}

constexpr const char *kLocationQuestion = "Where is the location of the injury?";
const std::vector<std::string> &warningFirst()
{
    static const std::vector<std::string> t{"cmdWarning", "cmdBack", "Command1", "Command2", "Command3"};
    return t;
}

const std::vector<std::string> &answersFirst()
{
    static const std::vector<std::string> t{"Command3", "Command2", "Command1", "cmdBack", "cmdWarning"};
    return t;
}

struct Location {
    char rating;
    std::array<int, 3> lefts;
    const std::vector<std::string> &focus;
};

std::span<const Location> locations()
{
    static const Location t[] = {
        {'Q', {375, 2115, 3855}, warningFirst()}, {'S', {360, 2115, 3855}, answersFirst()},
        {'H', {375, 2115, 3855}, warningFirst()}, {'V', {360, 2100, 3840}, warningFirst()},
        {'Z', {360, 2115, 3855}, warningFirst()},
    };
    return t;
}

// Each rating's location question leads to the size questions of that
// rating; on Z the sidewall answer is already the refusal.
Design location(const Location &l)
{
    auto d = radialScreen(std::string(kRadial) + "Location" + l.rating);
    question(d, "Label1", kLocationQuestion, {720, 600, 4455, 375});
    locationButtons(d, l.lefts, 1320,
                    {std::string(kRadial) + "Shoulder" + l.rating, std::string(kRadial) + "Crown" + l.rating,
                     std::string(kRadial) + "Sidewall" + l.rating});
    back(d, kSpeed, HF);
    layout::tabOrder(d, l.focus);
    return d;
}

// A location question without a speed rating that nothing shows. Having no
// rating to go on, its answers ask for the rating.
Design locationWithoutRating()
{
    auto d = radialScreen(std::string(kRadial) + "Location");
    d.at("Banner").fore = colour::DarkRed;
    auto &q = question(d, "Label1", kLocationQuestion, {720, 600, 4455, 375});
    q.font.reset();
    q.fore = colour::SysButtonText;
    locationButtons(d, {375, 2115, 3855}, 1200, {kSpeed, kSpeed, kSpeed});
    back(d, kEntry, SF);
    layout::tabOrder(d, answersFirst());
    // Its menu bar: no company item, a Charts menu, and Help with the glossary.
    auto &bar = *d.menu;
    menu::title(bar, "mnuAboutDuvuror").items.clear();
    bar.insert(bar.begin() + 2, MenuTitle{"mnuCharts", "&Charts", {}, {}});
    bar.back() = MenuTitle{"mnuHelp", "&Help", {}, {{"mnuGlossary", "&Glossary", OpenPage{"frmGlossary1"}}}};
    return d;
}

// The size questions: a first size class (Vozoruz 10), on Q and S a second
// one, and "Other" (the refusal). The first answer is Command1, the second
// Command2, "Other" Command2 on shoulder screens and Command3 elsewhere.
struct SizeQuestion {
    const char *location; // Crown, Shoulder, Sidewall
    char rating;
    const char *first;
    int firstLeft;
    const char *other;
    int otherLeft;
    std::vector<std::string> focus;
    const char *second = nullptr;
    int secondLeft = 0;
    const char *secondUnit = nullptr;
    int bannerHeight = 375;
    std::vector<shell::menu::Edit> menu = {};
};

const std::vector<std::string> &firstAnswer()
{
    static const std::vector<std::string> t{"Command1", "cmdBack", "cmdWarning", "Command3"};
    return t;
}

const std::vector<std::string> &backFirst()
{
    static const std::vector<std::string> t{"cmdBack", "cmdWarning", "Command1", "Command3"};
    return t;
}

const std::vector<std::string> &warningThenAnswers()
{
    static const std::vector<std::string> t{"cmdWarning", "cmdBack", "Command1", "Command2"};
    return t;
}

std::span<const SizeQuestion> sizeQuestions()
{
    static const SizeQuestion t[] = {
        {"Crown", 'Q', "Up to 3/8\"", 495, "Other", 3720, {"Command2", "Command1", "cmdBack", "cmdWarning", "Command3"},
         "Up to 3/4\"", 2107, "Unit14"},
        {"Crown", 'S', "Up to 1/4\"", 495, "Other", 3720, {"Command3", "cmdWarning", "cmdBack", "Command1", "Command2"},
         "Up to 1/2\"", 2100, "Unit12"},
        {"Crown", 'H', "Up to 1/4\"", 1080, "Other", 3120, firstAnswer()},
        {"Crown", 'V', "Up to 1/4\"", 1080, "Other", 3120, firstAnswer()},
        {"Crown", 'Z', "Up to 1/8\"", 1080, "Other", 3120, firstAnswer()},
        {"Shoulder", 'Q', "Up to 1/4\"", 1088, "Other", 3128, warningThenAnswers()},
        {"Shoulder", 'S', "Up to 1/4\"", 1095, "Other", 3135, {"Command2", "Command1", "cmdBack", "cmdWarning"}},
        {"Shoulder", 'H', "Up to 1/8\"", 1095, "Other ", 3135, warningThenAnswers(), nullptr, 0, nullptr, 495},
        {"Shoulder", 'V', "Up to 1/8\"", 1095, "Other", 3120, warningThenAnswers()},
        {"Shoulder", 'Z', "Up to 1/8\"", 1080, "Other", 3135, warningThenAnswers()},
        {"Sidewall", 'Q', "1/4\" x 1/2\"", 435, "Other", 3780,
         {"Command2", "Command1", "cmdBack", "cmdWarning", "Command3"}, "1/2\" x 1 1/4\"", 2107, "Unit14"},
        {"Sidewall", 'S', "1/4\" x 1/2\"", 435, "Other", 3780, warningFirst(), "3/8\" x 1 1/4\"", 2100, "Unit12"},
        {"Sidewall", 'H', "1/4\" x 1/4\"", 1088, "Other ", 3128, backFirst()},
        {"Sidewall", 'V', "1/8\" x 1/8\"", 1095, "Other", 3120, backFirst(), nullptr, 0, nullptr, 375,
         {{"mnuRadialSidewallInjury", "Radial Sidewall Injury"}, {"mnuListofTerms", "&ListofTerms"}}},
    };
    return t;
}

Design sizeQuestion(const SizeQuestion &q)
{
    auto d = radialScreen(std::string(kRadial) + q.location + q.rating, q.bannerHeight);
    question(d, "Label1", "What size is the injury?", {720, 600, 4455, 375});
    answerRow(d, {{"Command1", q.first, q.firstLeft, std::string(kRadial) + "Unit10"}}, HF);
    if (q.second) answerRow(d, {{"Command2", q.second, q.secondLeft, std::string(kRadial) + q.secondUnit}}, HF);
    const bool shoulder = std::string(q.location) == "Shoulder";
    answerRow(d, {{shoulder ? "Command2" : "Command3", q.other, q.otherLeft, std::string(kRadial) + "UnitSorry"}}, HF);
    back(d, std::string(kRadial) + "Location" + q.rating, HF);
    layout::tabOrder(d, q.focus);
    shell::menu::apply(d, q.menu);
    return d;
}

// The end screens: "!" is Command1, the "Back" label blue MS Sans Serif,
// Start Over (hide first) in the window font.
Design endScreen(std::string name, std::string backTarget, int startOverLeft, bool startOverFirst)
{
    auto d = radialScreen(std::move(name));
    rename(d, "cmdWarning", "Command1");
    auto &lbl = d.at("lblBack");
    lbl.fore = colour::Blue;
    lbl.font = fonts::MsSansBold;
    back(d, std::move(backTarget), HF);
    startOver(d, HF, "cmdStartOver", startOverLeft);
    endFocus(d, startOverFirst, "Command1");
    return d;
}

Design vozoruzResult(const std::string &unit)
{
    auto d = endScreen(std::string(kRadial) + "Unit" + unit, kSpeed, 2160, unit == "10");
    result(d, "Duvuror suggests you use a Vozoruz " + unit + " Repair Unit.").geom.left = 720;
    d.at("Image2").geom.left = 3960;
    return d;
}

Design refusal(std::string name, std::string backTarget, int startOverLeft, bool startOverFirst)
{
    auto d = endScreen(std::move(name), std::move(backTarget), startOverLeft, startOverFirst);
    nonRepairable(d, kRefusal, {915, 720, 3600, 495});
    return d;
}

} // namespace

void declareRadial(Catalogue &c)
{
    c.add(kEntry, radialOrBias);
    c.add(kSpeed, speedRating);
    for (const auto &l : locations()) c.add(std::string(kRadial) + "Location" + l.rating, [&l] { return location(l); });
    c.add(std::string(kRadial) + "Location", locationWithoutRating);
    for (const auto &q : sizeQuestions())
        c.add(std::string(kRadial) + q.location + q.rating, [&q] { return sizeQuestion(q); });
    for (const char *unit : {"10", "12", "14"})
        c.add(std::string(kRadial) + "Unit" + unit, [unit] { return vozoruzResult(unit); });
    c.add(std::string(kRadial) + "UnitSorry", [] {
        auto sorry = refusal(std::string(kRadial) + "UnitSorry", kSpeed, 2108, false);
        sorry.at("Banner").geom = {1703, 240, 2520, 375};
        return sorry;
    });
    // A Z-rated sidewall injury gets no size question.
    c.add(std::string(kRadial) + "SidewallZ", [] {
        auto sidewallZ = refusal(std::string(kRadial) + "SidewallZ", std::string(kRadial) + "LocationZ", 2160, true);
        shell::menu::apply(sidewallZ, {{"mnuABNonrepairableArea", "&A-B Nonrepaiable Area"}});
        return sidewallZ;
    });
}

} // namespace shell::section_passenger
