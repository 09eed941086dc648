// The information pages opened from the menu, the "!" buttons and the start
// screen's banner: the warning, the three diagrams and the company page.
// Each opens at its stored place beside the window that opened it, and its
// Close Window button only hides it.
#include "catalogue.h"
#include "layouts.h"

namespace shell {

using namespace layout;

namespace {

// Every page starts with both minimise and maximise boxes and a stored place in twips; a caller
// clears what a page should lack. A null font leaves the design without a window font, so
// ScreenWindow falls back to MS Sans Serif.
Design page(std::string name, std::string caption, int width, int height, int left, int top, Colour back,
            std::optional<Font> font)
{
    Design d;
    d.name = std::move(name);
    d.kind = WindowKind::Page;
    d.caption = std::move(caption);
    d.clientWidth = width;
    d.clientHeight = height;
    d.back = back;
    d.font = font;
    d.start = StartPosition::Stored;
    d.storedLeft = left;
    d.storedTop = top;
    d.minButton = true;
    d.maxButton = true;
    return d;
}

// A label showing the window's font.
Control &plainLabel(Design &d, std::string name, std::string text, Rect r, Colour back)
{
    // Resetting the font that label() was given leaves the control with none, so the widget keeps
    // the window's font.
    auto &l = label(d, std::move(name), std::move(text), r, fonts::MsSans, colour::SysButtonText, back);
    l.font.reset();
    return l;
}

Design attention()
{
    // 2820 by 2265 twips is 188 by 151 pixels at 15 twips to the pixel; its stored place 5340, 825
    // becomes 356, 55.
    auto d = page("frmAttention", "Duvuror Company", 2820, 2265, 5340, 825, colour::Red, std::nullopt);
    // The page has no window font, so the button is given Arial itself.
    closeWindow(d, "cmdCloseWindow", "Close Window", {803, 1800, 1215, 375}, colour::Red).font = fonts::Arial;
    // The text box runs a little past the window's right edge; its words wrap short of the edge.
    label(d, "Label1",
          "Tire repair unit selection charts are a guideline based on available industry information. "
          "O.E. Tire Manufacturers should be consulted for detailed repair limitations and information.",
          {120, 360, 2775, 1335}, fonts::Times975Italic, colour::SysButtonText, colour::Red);
    label(d, "lblAttention1", "ATTENTION:", {0, 0, 2775, 375}, fonts::Times1425BoldItalic, colour::Black,
          colour::Red, true);
    // A red backdrop beneath the text.
    auto &backdrop = label(d, "lblAttention", "", {0, 360, 2775, 1695}, fonts::MsSans, colour::Black, colour::Red);
    // Added after Label1, the backdrop is built before it and so lies beneath it; it spans 360 to
    // 2055 twips down, under Label1's 360 to 1695.
    backdrop.font.reset();
    return d;
}

// A diagram at the top left, Close Window and "!" below it.
struct Diagram {
    const char *name, *caption;
    int width, height, left, top;
    Picture picture;
    // The close button's name and caption differ between diagrams, so the tab order below is built
    // from closeName.
    const char *closeName, *closeCaption;
    Rect close;
    // Top of the 255-twip square "!" button, whose left is 2640 twips on every diagram.
    int warningTop;
    // Whether Tab reaches the close button; with false, ScreenWindow leaves it out of the focus
    // chain.
    bool closeTabStop;
};

Design diagram(const Diagram &g)
{
    // Every diagram has a white back and Arial as its window font.
    auto d = page(g.name, g.caption, g.width, g.height, g.left, g.top, colour::White, fonts::Arial);
    closeWindow(d, g.closeName, g.closeCaption, g.close, colour::LightBlue).tabStop = g.closeTabStop;
    // Opening the warning page through Screens shows the existing instance when one is open rather
    // than building a second.
    auto &warn = button(d, "cmdWarning", "!", {2640, g.warningTop, 255, 255}, OpenPage{"frmAttention"});
    warn.font = fonts::Arial975Bold;
    picture(d, "Image1", g.picture, 0, 0);
    // Only the close button and "!" are ordered; the picture takes no focus.
    tabOrder(d, {g.closeName, "cmdWarning"});
    return d;
}

Design company()
{
    auto d = page("frmDuvurorCompany", "Duvuror Company", 5880, 4905, 240, 1050, colour::White, std::nullopt);
    // The company page keeps its minimise box but loses maximise.
    d.maxButton = false;
    closeWindow(d, "Command1", "Close Window", {2333, 3960, 1215, 375}, colour::Red);
    plainLabel(d, "Label3", "contact: sales@example.com website: www.example.com", {240, 4440, 2535, 375},
               colour::White);
    plainLabel(d, "Label2",
               "Duvuror Company is located in the American Midwest, where more than 300 people work in "
               "its plant, warehouse and offices.  Founded in 1952 as a small family shop that retreaded "
               "truck tires, the company soon turned to making tire repair units and has done so ever "
               "since, growing from one small building into a modern plant with its own test laboratory.  "
               "Its R&&D engineers, chemists and production staff work side by side to make every repair "
               "unit as safe, durable and easy to apply as they can, and to help every repair shop that "
               "uses them do the same.  Certified to ISO 9001, the company holds to one mission: \"A safe "
               "repair for every tire, every time.\"",
               {240, 1800, 5535, 2055}, colour::White);
    plainLabel(d, "Label1",
               "Duvuror Company makes a complete line of tire repair units, patches, plugs, cements and "
               "repair tools for passenger, truck, farm and off-the-road tires.  Its products are sold to "
               "tire dealers, retreaders, truck and bus fleets, auto service centers and the mining, "
               "construction, logging and farming industries in North America and around the world. ",
               {240, 720, 5415, 1095}, colour::White);
    // Only a position is given: ScreenWindow sizes a picture to its pixmap, ignoring any width and
    // height.
    picture(d, "Image1", Picture::CompanyIcon, 120, 0);
    label(d, "Banner", "About Duvuror Company", {720, 120, 3975, 375}, fonts::Arial12Bold);
    return d;
}

} // namespace

void declarePages(Catalogue &c)
{
    c.add("frmAttention", attention);
    static const Diagram diagrams[] = {
        {"frmABnonrepair", "A-B Nonrepairable Area", 2985, 4200, 540, 825, Picture::ABDiagram, "cmdClose",
         "&Close Window", {765, 3720, 1335, 375}, 3840, false},
        {"frmSideWallInjury", "Sidewall Injury", 2985, 3600, 2460, 2265, Picture::SidewallDiagram,
         "cmdCloseWindow", "Close Window", {840, 3120, 1215, 375}, 3240, true},
        {"frmVozoruzRepairUnit", "Vozoruz Repair Unit", 3000, 5295, 1500, 1305, Picture::UnitsDiagram,
         "cmdCloseWindow", "Close Window", {840, 4800, 1215, 375}, 4920, true},
    };
    // The lambda captures g by reference, which stays valid because diagrams is static and so
    // outlives every call to the builder.
    for (const auto &g : diagrams) c.add(g.name, [&g] { return diagram(g); });
    c.add("frmDuvurorCompany", company);
}

} // namespace shell
