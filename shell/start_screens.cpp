// The three screens that open every road: the type of repair, the type of
// tire of a puncture repair and the type of tire of a section repair.
#include "catalogue.h"
#include "layouts.h"
#include "menu.h"

namespace shell {

using namespace layout;

static Design typeOfRepair()
{
    auto d = wizard("frmTypeofrepair", "Duvuror Tire Repair Guide", "Label1", 255);
    d.back = colour::SysWindow;
    d.font = fonts::Arial;
    // The start screen has no Back button or Back label.
    remove(d, "cmdBack");
    remove(d, "lblBack");
    // Being graphical, the "!" button is painted in grey by Button itself, and it is left out of
    // the Tab chain.
    auto &warn = d.at("cmdWarning");
    warn.graphical = true;
    warn.back = colour::Grey;
    warn.tabStop = false;
    warn.tabIndex = 2;
    // The banner is the one label that answers a click.
    d.at("Label1").onClick = OpenPage{"frmABnonrepair"};
    auto &puncture = answer(d, "cmdPunctureRepair", "Puncture", {848, 1320, 1215, 495},
                            GoTo{"frmTypeoftire", Order::HideFirst});
    puncture.flat = true;
    // Over this button the mouse shows the drawn square-in-square pointer.
    puncture.iconPointer = true;
    puncture.tabStop = false;
    puncture.tabIndex = 3;
    auto &section = answer(d, "cmdSectionRepair", "Section", {3368, 1320, 1215, 495},
                           GoTo{"frmSectionRepair", Order::HideFirst});
    section.tabStop = false;
    section.tabIndex = 4;
    question(d, "Question", "What type of repair do you have?", {840, 600, 4215, 495});
    // Each rename looks the item up by its standard name; renaming the same name twice would
    // throw, as the old name is gone after the first.
    menu::rename(d, "mnuABNonrepairableArea", "mnuABnonrepairablearea");
    menu::rename(d, "mnuVozoruzRepairUnit", "mnuVozoruzrepairunit");
    stackingOrder(d, {"cmdWarning", "cmdPunctureRepair", "cmdSectionRepair", "Image1", "Question", "Label1"});
    return d;
}

static Design typeOfTire()
{
    auto d = wizard("frmTypeoftire", "Duvuror Puncture Repair Guide", "Label1", 255);
    d.font = fonts::Arial;
    answerRow(d, {{"cmdTruck", "Truck", 3240, "frmTruckRadialorBias"},
                  {"cmdPassenger", "Passenger", 968, "frmRadialorBias"}},
              Order::HideFirst);
    question(d, "Question", "Select the type of tire to be repaired.", {840, 600, 4335, 495});
    back(d, "frmTypeofrepair", Order::HideFirst);
    // Tab starts at Passenger although Truck is listed first in the row.
    tabOrder(d, {"cmdPassenger", "cmdTruck", "cmdBack", "cmdWarning"});
    stackingOrder(d, {"cmdWarning", "cmdBack", "cmdTruck", "cmdPassenger", "lblBack", "Image1", "Question",
              "Label1"});
    return d;
}

static Design sectionTireType()
{
    auto d = wizard("frmSectionRepair", "Duvuror Section Repair Guide", "Label1", 375);
    // Every answer hides this screen before showing its target.
    const auto to = [](const char *target) { return GoTo{target, Order::HideFirst}; };
    answer(d, "cmdOTR", "OTR/Giant", {3128, 1680, 1215, 495}, to("frmSectionGiantRadialorBias"));
    answer(d, "cmdTractor", "&Skidder/Tractor", {1088, 1680, 1335, 495},
           to("frmSectionTractorRadialorBias"));
    answer(d, "cmdTruck", "&Truck", {3668, 1080, 1215, 495}, to("frmSectionTruckRadialorBias"));
    // Only Passenger gets Arial of its own; the other answers keep the window's font.
    answer(d, "cmdPassenger", "&Passenger", {548, 1080, 1215, 495}, to("frmPassengerRadialorBias"))
        .font = fonts::Arial;
    auto &lblBack = d.at("lblBack");
    // Moved to 375 twips, 25 pixels, from the left, in dark blue bold MS Sans Serif.
    lblBack.geom.left = 375;
    lblBack.fore = colour::DarkBlue;
    lblBack.font = fonts::MsSansBold;
    question(d, "Question", "What type of tire do you have?", {840, 480, 4215, 495});
    back(d, "frmTypeofrepair", Order::HideFirst);
    // tabOrder lists "!" first, but with tabStop false ScreenWindow leaves it out of the focus
    // chain, so it never takes the first focus.
    d.at("cmdWarning").tabStop = false;
    tabOrder(d, {"cmdWarning", "cmdBack", "cmdPassenger", "cmdTruck", "cmdTractor", "cmdOTR"});
    stackingOrder(d, {"cmdOTR", "cmdTractor", "cmdTruck", "cmdPassenger", "cmdBack", "cmdWarning", "lblBack",
              "Question", "Label1", "Image1"});
    // These names differ from those the start screen gives the same items; each rename acts on
    // this screen's own copy of the bar.
    menu::rename(d, "mnuABNonrepairableArea", "mnuABNonrepairablearea");
    menu::rename(d, "mnuVozoruzRepairUnit", "mnuVozoruzrepairunit");
    menu::rename(d, "mnuRadialSidewallInjury", "mnuRadialSidewllInjury");
    return d;
}

void declareStartScreens(Catalogue &c)
{
    // Each builder is registered under the name its design carries, the name Screens looks up and
    // GoTo targets use.
    c.add("frmTypeofrepair", typeOfRepair);
    c.add("frmTypeoftire", typeOfTire);
    c.add("frmSectionRepair", sectionTireType);
}

} // namespace shell
