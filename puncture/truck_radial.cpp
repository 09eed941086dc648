// Truck radial puncture: radial or bias, the tire size group (asked, but it
// changes no suggestion), the injury size, and a Vozoruz 10 or 12 result.
#include "common.h"

namespace shell::puncture {

using namespace layout;

namespace {

// Any pick moves on at once; which group was picked is never read.
Design tireSize()
{
    auto d = ask("frmTruckRadialSizeofTire", kDarkBlueSans, "frmTruckRadialorBias", SF,
                 "Select the tire size form the list below.", {840, 600, 4335, 375});
    plainList(d, "Combo1", "Tire Size",
              {"Group I - 6.00 - 7.50,  7R - 8.5R,  205/ - 225/", "Group II - 8.25 - 10.00,  9R - 11R,  235/ - 285/",
               "Group III - 11.00 - 14.00,  12R - 15.5R,  12/ - 13/,  295/ - 385/"},
              {360, 1200, 4695, 0})
        .onClick = GoTo{"frmTruckHowBig", SF};
    tabOrder(d, {"cmdBack", "cmdWarning", "Combo1"});
    return d;
}

Design injurySize()
{
    auto d = ask("frmTruckHowBig", kBlue, "frmTruckRadialSizeofTire", HF, "What is the size of the injury?",
                 {840, 720, 4335, 375}, 375);
    answerRow(d, {{"cmdTwo", kUpTo14, 1088, "frmTruckUnit10"}, {"cmdThree", kUpTo38, 3128, "frmTruckUnit12"}}, HF);
    tabOrder(d, {"cmdTwo", "cmdThree", "cmdWarning", "cmdBack"});
    return d;
}

Design unit(const char *name, const char *size, Order startOverOrder, std::vector<shell::menu::Edit> menu)
{
    auto d = screen(name, kBlue, "frmTruckHowBig", HF);
    result(d, std::string("Duvuror suggests you use a Vozoruz ") + size + " Repair Unit.");
    d.at("Image2").geom.left = 3960;
    startOver(d, startOverOrder);
    tabOrder(d, {"cmdStartOver", "cmdBack", "cmdWarning"});
    shell::menu::apply(d, menu);
    return d;
}

} // namespace

void declareTruckRadial(Catalogue &c)
{
    c.add("frmTruckRadialSizeofTire", tireSize);
    c.add("frmTruckHowBig", injurySize);
    c.add("frmTruckUnit10", [] { return unit("frmTruckUnit10", "10", SF, {}); });
    c.add("frmTruckUnit12", [] { return unit("frmTruckUnit12", "12", HF, {{"mnuRadialSidewallInjury", "&RadialSidewallInjury"}}); });
}

} // namespace shell::puncture
