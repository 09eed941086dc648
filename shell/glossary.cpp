// The glossary and its term pages. The glossary's list is read by the number
// at the start of its text; GO! opens that term's page beside the glossary
// and leaves the list as the user left it. Every term page is one row of the
// table below, built by termPage().
#include "catalogue.h"
#include "layouts.h"
#include "menu.h"

#include <optional>

namespace shell {

using namespace layout;

namespace {

// The glossary's list in its order; an item's number opens the page beside it.
struct Item {
    // The list text exactly as shown, and the name of the screen its number opens.
    const char *text, *page;
};
// Order here is the list order, and each row's 1-based position equals the number its text starts
// with, 1 to 45.
const Item kItems[] = {
    {"1.   Adhesion", "frmAdhesion"},
    {"2.   Adhesive", "frmAdhesive"},
    {"3.   Awl ", "frmAwl"},
    {"4.   Backing", "frmBacking"},
    {"5.   Bead", "frmBead"},
    {"6.   Bead Area", "frmBeadArea"},
    {"7.   Bias Tire", "frmBiasTire"},
    {"8.   Bonding", "frmBonding"},
    {"9.   Buffed Surface", "frmBuffedSurface"},
    {"10. Buffed Texture", "frmBuffedTexture"},
    {"11. Buffer", "frmBuffer"},
    {"12. Buffing", "frmBuffing"},
    {"13. Carbbide Burr", "frmCarbbide"},
    {"14. Cement", "frmCement"},
    {"15. Chemical Cleaner", "frmChemicalCleaner"},
    {"16. Chemical Cure", "frmChemicalCure"},
    {"17. Chemical Cure Repair", "frmChemicalCureRepair"},
    {"18. Chemical Vulcanizing Cement", "frmChemicalVulcanizingCement"},
    {"19. Cord", "frmCord"},
    {"20. Cure", "frmCure"},
    {"21. Cushion Gum", "frmCushionGum"},
    {"22. Filler Plug", "frmFillerPlug"}, // the term it names; Filler Gum has no number
    {"23. Heat Cure Repair", "frmHeatCureRepair"},
    {"24. Injury", "frmInjury"},
    {"25. Injury Size", "frmInjurySize"},
    {"26. Innerliner", "frmInnerliner"},
    {"27. Nail Hole", "frmNailHole"},
    {"28. Patch", "frmPatch"},
    {"29. Patch-Plug", "frmPatchPlug"},
    {"30. Puncture Repair", "frmPunctureRepair"},
    {"31. Radial Tire", "frmRadialTire"},
    {"32. Ream", "frmReam"},
    {"33. Reinforcement", "frmReinforcement"},
    {"34. Repair Unit", "frmRepairUnit"},
    {"35. Section Repair", "frmSectionR"},
    {"36. Self-Vulcanization", "frmSelfVulcanization"},
    {"37. Shoulder", "frmShoulder"},
    {"38. Sidewall", "frmSidewall"},
    {"39. Solvent", "frmSolvent"},
    {"40. Spreader", "frmSpreader"},
    {"41. Tire Puncture", "frmTirePuncture"},
    {"42. Tubeless", "frmTubeless"},
    {"43. Tube-Type", "frmTubeType"},
    {"44. Vulcanization", "frmVulcanization"},
    {"45. Vulcanizing Cement", "frmVulcanizingCement"},
};

// The glossary window, given to the catalogue as a builder and run on the first lookup of
// frmGlossary1.
Design glossary()
{
    // Keeps Design's default client area of 5430 by 2250 twips, 362 by 150 pixels; only the fields
    // below change.
    Design d;
    // Must equal the name declared in declareGlossary(), or misnamed() reports it.
    d.name = "frmGlossary1";
    d.kind = WindowKind::Glossary;
    d.caption = "Duvuror Company - Glossary";
    // Placed at a stored corner: 5010 by 1515 twips is 334 by 101 pixels at 15 twips a pixel.
    d.start = StartPosition::Stored;
    d.storedLeft = 5010;
    d.storedTop = 1515;

    // Starts from the shared menu bar, then changes one caption and three item names on this
    // window.
    d.menu = menu::standard();
    menu::caption(d, "mnuABNonrepairableArea", "&A-B Norepairable Area");
    menu::rename(d, "mnuABNonrepairableArea", "mnuABNonrepairablearea");
    menu::rename(d, "mnuVozoruzRepairUnit", "mnuVozoruzrepairunit");
    menu::rename(d, "mnuRadialSidewallInjury", "mnuRadialsidewallinjury");
    // List of Terms keeps its action: it shows the glossary, which is already shown.

    button(d, "cmdWarning", "!", {5040, 1920, 255, 255}, OpenPage{"frmAttention"}).font = fonts::Arial975Bold;
    // Filled in the same loop as the confirm table, so list entries and row values stay in step.
    std::vector<std::string> entries;
    // Read by leading number, no offset, rows filled below, no prompt, show-first order, and it
    // opens the page beside the glossary rather than hiding it.
    ConfirmRule confirm{Reading::LeadingNumber, 0, {}, std::nullopt, Order::ShowFirst, true};
    // Forty-five items, so the row values run from 1 to 45.
    for (const Item &item : kItems) {
        entries.push_back(item.text);
        // The size after the push is the item's 1-based position: the tenth item, "10. Buffed
        // Texture", gets value 10 and leads to frmBuffedTexture.
        confirm.table.push_back({int(entries.size()), item.page});
    }
    // Height 0, because a list's height follows from its font; its text is set to black.
    plainList(d, "cmbInjury", "Select a Term", std::move(entries), {1080, 720, 3255, 0}).fore = colour::Black;
    // Moved in only after the loop has filled both the entries and the table.
    d.confirm = std::move(confirm);
    // Close Window in light blue, below the list.
    closeWindow(d, "cmdClose", "Close Window", {2040, 1800, 1335, 375}, colour::LightBlue);
    // GO! carries the Confirm action, so clicking it reads the list and opens the matching term
    // page beside the glossary.
    picture(d, "Image2", Picture::Go, 2475, 1200, Confirm{});
    // The company icon at the top left, with no action.
    picture(d, "Image1", Picture::CompanyIcon, 120, 0);
    // The banner sits across the top, to the right of the company icon at 120,0.
    label(d, "lblBanner", "Duvuror Company List of Terms", {720, 120, 4575, 375}, fonts::Arial12Bold,
          colour::Black, colour::White, true);
    // Focus order: Close Window, then the list, then the warning button.
    tabOrder(d, {"cmdClose", "cmbInjury", "cmdWarning"});
    return d;
}

// What a few term pages do otherwise than the rest.
struct Point {
    // A window corner on the screen, in twips.
    int left, top;
};
// These defaults hold for every page whose row leaves them out; a row sets only what differs, by
// designated initializers, as frmBead sets just termHeight.
struct Differences {
    // frmBacking uses cmdClose; every other page keeps Command1.
    const char *buttonName = "Command1";
    // frmAdhesive and frmBacking give their own caption text.
    const char *buttonCaption = "Close Window";
    // 375 twips is 25 pixels; frmBead's 255 (17 pixels) ends the term label at 375, above the
    // definition's top of 480.
    int termHeight = 375;
    // Only frmFillerPlug moves its definition, to 240.
    int definitionLeft = 120;
    // Set for frmAdhesion and frmAdhesive only.
    bool largeBlackTerm = false;     // term in Times 15, both texts black
    // Only frmFillerGum has no icon.
    bool icon = true;
    // Only frmSolvent has one: 6240 by 8145 twips, which is 416 by 543 pixels.
    std::optional<Point> storedAt = {}; // else where the system places new windows
};

// The title bar: the close box only, or minimize and maximize as well.
enum TitleButtons { CloseOnly, MinMax };

// One term page, its fields given in declaration order, with Differences last.
struct TermPage {
    const char *name, *caption, *term, *definition;
    // In twips: frmAdhesion's 2880 by 1560 is 192 by 104 pixels.
    int width, height;                          // client area
    // The term label's left and top are fixed at 120,120; only its width varies by row.
    int termWidth;                              // the term label at 120,120
    // Below a 375-twip term label that ends at 495, a definition at 480 overlaps it by 15 twips,
    // one pixel.
    int definitionWidth, definitionHeight;      // the definition at 120,480
    // frmAdhesion's button at 1560,1080 reaches 2775,1455, inside its 2880 by 1560 client area.
    int buttonLeft, buttonTop;                  // Close Window, 1215 x 375
    // MinMax sets both buttons; CloseOnly sets neither.
    TitleButtons titleButtons;
    // Empty for most rows, which then take every Differences default.
    Differences other = {};
};

// Filler Gum and Radial Split Break have no number in the list: nothing
// opens them.
const TermPage kTermPages[] = {
    {"frmAdhesion", "Adhesion", "adhesion:",
     "Bond between cured or uncured surfaces.",
     2880, 1560, 2055, 3015, 495, 1560, 1080, CloseOnly, {.largeBlackTerm = true}},
    {"frmAdhesive", "Adhesive", "adhesive:",
     "An adhesive rubber compound usually dissolved in solvent used to provide building tack and cured adhesion.  May be brushed or sprayed on the buffed surface.  Some cement may be water-based.",
     4680, 1920, 2175, 4335, 975, 3360, 1440, CloseOnly,
     {.buttonCaption = "Close WIndow", .largeBlackTerm = true}},
    {"frmAwl", "Awl", "awl:",
     "A pointed, round or flat tool used to probe nail holes and injuries.",
     3345, 1560, 1215, 3015, 495, 2040, 1080, CloseOnly},
    {"frmBacking", "Backing", "backing:",
     "A removable protective material used on the application side of retread rubber and repair materials to preserve cleanliness and tackiness.",
     4440, 1785, 1215, 4095, 735, 3120, 1320, CloseOnly,
     {.buttonName = "cmdClose", .buttonCaption = "Close WIndow"}},
    {"frmBead", "Bead", "bead:",
     "The anchoring part of the tire which is shaped to fit the rim; made of high tensile steel wires wrapped and reinforced by the plies.",
     4200, 1800, 1935, 3855, 735, 2880, 1320, CloseOnly, {.termHeight = 255}},
    {"frmBeadArea", "Bead Area", "bead area:",
     "The anchoring part of the tire wire which is shaped to fit the rim/wheel.",
     3345, 1560, 1575, 3015, 495, 2040, 1080, CloseOnly},
    {"frmBiasTire", "Bias Tire", "bias tire:",
     "a pneumatic tire in which the ply cords that extend to the beads are laid at angles substanially less then 90 degrees to the centerline of the tread.",
     4560, 1785, 1215, 4455, 735, 3240, 1320, MinMax},
    {"frmBonding", "Bonding", "bonding:",
     "The joining of two materials by use of adhesives or valcanization.",
     3375, 1560, 1215, 3015, 495, 2040, 1080, CloseOnly},
    {"frmBuffedSurface", "Buffed Surface", "buffed surface:",
     "A specifically prepared surface of a tire casing or repair area to provide proper texture to help promote adhesion to the new rubber.",
     4185, 1800, 1935, 3855, 735, 2880, 1320, CloseOnly},
    {"frmBuffedTexture", "Buffed Texture", "buffed texture:",
     "That surface produced by buffing, rasping or cutting as standardized by the Rubber Manufacturers Association's Shop Bulletin No. 29 \"Standard Buffing Textures- Retreading and Repairing.\"",
     6000, 1800, 1815, 5655, 735, 4680, 1320, CloseOnly},
    {"frmBuffer", "Buffer", "buffer:",
     "A machine used to rasp the old tread from the casing.  A powered rotary rasp provides a clean, even surface for adhesion of the new tread rubber.",
     4545, 1785, 855, 4335, 735, 3240, 1320, CloseOnly},
    {"frmBuffing", "Buffing", "buffing:",
     "Removal of the previously vulcanized rubber surface.",
     4680, 1305, 1215, 4335, 255, 3360, 840, CloseOnly},
    {"frmCarbbide", "Carbbide", "carbbide:",
     "A hard, metallic material.",
     2505, 1305, 1215, 2175, 255, 1200, 840, CloseOnly},
    {"frmCement", "Cement", "cement:",
     "An adhesive rubber compound usually dissolved in solvent used to provide building tack and cured adhesion.  May be brushed or sprayed on the buffed surface.  Some cement may be water-based.",
     4680, 2025, 1215, 4335, 975, 3360, 1560, CloseOnly},
    {"frmChemicalCleaner", "Chemical Cleaner", "chemical cleaner:",
     "A rapid-drying rubber solvent for removing matrix lubricant, dirt, and other foreign material. ",
     4425, 1560, 2295, 4215, 495, 3120, 1080, CloseOnly},
    {"frmChemicalCure", "Chemical Cure", "chemical cure:",
     "Vulcanization at room temperature activated by chemical agents without the application of heat from an outside source.",
     4185, 1680, 2055, 3855, 735, 2880, 1200, CloseOnly},
    {"frmChemicalCureRepair", "Chemical Cure Repair", "chemical cure repair:",
     "repair unit activated by a chemical agent.",
     3840, 1320, 2655, 3495, 255, 2520, 840, MinMax},
    {"frmChemicalVulcanizingCement", "Chemical Vulcanizing Cement", "chemical vulcanizing cement:",
     "Cement which when used with compatible materials will product a chemical cure.",
     3735, 1545, 3615, 3495, 495, 2400, 1080, CloseOnly},
    {"frmCord", "Cord", "cord:",
     "The fabric or steel strands forming the reinforced structure in the tire.",
     3240, 1545, 735, 2895, 495, 1920, 1080, CloseOnly},
    {"frmCure", "Cure", "cure:",
     "The process of vulcanization of rubber by applying heat and pressure over a period of time.",
     4545, 1440, 735, 4335, 495, 3240, 960, CloseOnly},
    {"frmCushionGum", "Cushion Gum", "cushion gum:",
     "A tacky, rubber compound used for adhesion of tread rubber, under-tread repair, build-up of other repairs, or on the bottom of some repair units. ",
     4815, 1770, 1695, 4455, 735, 3480, 1320, CloseOnly},
    {"frmFillerGum", "Filler Gum", " filler gum:",
     "A uncured rubber compound (usually fast-curing) used to fill in low spots or repair on a casing.",
     4800, 1560, 1455, 4575, 495, 3480, 1080, CloseOnly, {.icon = false}},
    {"frmFillerPlug", "Filler Plug", " filler plug:",
     "A rubber compound that fills the cavity of an injury in a tire.",
     5280, 1305, 1455, 4935, 255, 3960, 840, CloseOnly, {.definitionLeft = 240}},
    {"frmHeatCureRepair", "Heat Cure Repair", "heat cure repair:",
     "repair unit activated by heat and pressure.",
     3840, 1320, 2055, 3495, 255, 2520, 840, MinMax},
    {"frmInjury", "Injury", "injury:",
     "Any damage caused by a penetrating object of severe scuff or impact.",
     3480, 1560, 855, 3135, 495, 2160, 1080, CloseOnly},
    {"frmInjurySize", "Injury Size", "injury size:",
     "Widest opening in the cord body after skiving and buffing.",
     5280, 1305, 1455, 4815, 255, 3840, 840, CloseOnly},
    {"frmInnerliner", "Innerliner", "innerliner:",
     "The layer (s) forming the inside surface of a tubeless tire that contains the inflating medium within the tire.",
     4680, 1560, 1455, 4455, 495, 3360, 1080, CloseOnly},
    {"frmNailHole", "Nail Hole", "nail hole:",
     "A penetration or puncture caused by a small object, not to exceed 1/4\" in passenger tires and 3/8\" in truck tires.",
     4800, 1560, 1215, 4575, 495, 3480, 1080, MinMax},
    {"frmPatch", "Patch", " patch:",
     "a specially designed unit made of fabric and/or rubber that is applied to a tire or tube to restore tire and/or tube integrity.",
     5280, 1545, 975, 5055, 495, 3960, 1080, MinMax},
    {"frmPatchPlug", "Patch Plug", " patch-plug:",
     "combination of a repair unit and a repair plug.",
     4065, 1290, 1455, 3855, 255, 2760, 840, MinMax},
    {"frmPunctureRepair", "Puncture Repair", " puncture repair:",
     "an off-the-road wheel repair of any injury caused by a penetrating object. (note: the type of repair is determined by the size and depth of injury.",
     4545, 1800, 2175, 4335, 735, 3240, 1320, MinMax},
    {"frmRadialSplitBreak", "Radial Split Break", "radial split break:",
     "A break of the sidewall perpendicular to the beads that has not damaged the cords.",
     4080, 1560, 2295, 3735, 495, 2760, 1080, CloseOnly},
    {"frmRadialTire", "Radial Tire", "radial tire:",
     "a tire construction in which the body ply cords are placed straight across the tire from bead to bead; the belt plies run nearly circumferentially around the tire, under the tread, and constrict and radial ply cords.",
     6240, 1800, 1455, 6015, 735, 4920, 1320, MinMax},
    {"frmReam", "Ream", "ream:",
     "to clean an injury or hole prior to repair.",
     3585, 1305, 855, 3375, 255, 2280, 840, MinMax},
    {"frmReinforcement", "Reinforcement", "reinforcement:",
     "material, usually rubber, and fabric, vulcanized to the tire to add strength to the tire cord body at an injury.",
     4800, 1530, 1815, 4455, 495, 3480, 1080, MinMax},
    {"frmRepairUnit", "Repair Unit", "repair unit (patch):",
     "a specially designed unit made of fabric and/or rubber that is applied to a tire or tube to restore tire and/or tube integrity.",
     5280, 1560, 2415, 5055, 495, 3960, 1080, MinMax},
    {"frmSectionR", "Section Repair", "section repair:",
     "repairs, other than nail holes, ade to the casing when an injury has extended through 75% or more of the actual plies, or completely through the casing in the tread or sidewall areas. some jurisdictions may have different limits.",
     6600, 1785, 1815, 6255, 735, 5280, 1320, MinMax},
    {"frmSelfVulcanization", "Self-Vulcanization", "self-vulcanization:",
     "vulcanization of rubber at room temperature or above, and activated by chemical agents without the application of heat from an outside source.",
     6120, 1545, 2295, 5895, 495, 4800, 1080, MinMax},
    {"frmShoulder", "Shoulder", "shoulder:",
     "the outer tread edge and upper sidewall area of the tire. transitional area between the tread and sidewall (including the outer edge of the tread and uppermost sidewall area of the tire) includes the outer edges of the belts in radial tires.",
     6000, 2040, 1215, 5655, 975, 4680, 1560, MinMax},
    {"frmSidewall", "Sidewall", "sidewall:",
     "that portion of a tire between thr tread and bead area.",
     4665, 1320, 1215, 4455, 255, 3360, 840, MinMax},
    {"frmSolvent", "Solvent", "solvent (rubber solvent):",
     "a liquid, which will soften and dissolve uncured rubber, dilute cement, and increase the tackiness of uncured rubber surfaces.",
     4440, 1785, 2895, 4095, 735, 3120, 1320, MinMax,
     {.storedAt = Point{6240, 8145}}},
    {"frmSpreader", "Spreader", "spreader:",
     "multi-arm device that spreads the bead of a tire.",
     4215, 1320, 1215, 3975, 255, 2880, 840, MinMax},
    {"frmTirePuncture", "Tire Puncture", "tire puncture:",
     "a penetration by a foreign object through the tire body.",
     4680, 1320, 1695, 4575, 255, 3360, 840, MinMax},
    {"frmTubeless", "Tubeless", "tubeless:",
     "a pneumatic tire that requires an innertube for air retention.",
     5280, 1440, 1215, 4935, 375, 3960, 960, MinMax},
    {"frmTubeType", "Tube-Type", "tube-type:",
     "a pneumatic tire that does not require an innertube for air retention.",
     3720, 1545, 1215, 3375, 495, 2400, 1080, MinMax},
    {"frmVulcanization", "Vulcanization", "vulcanization:",
     "a chemical reaction that takes place under appropriate time, temperature, and pressure.",
     3840, 1545, 1815, 3735, 495, 2520, 1080, MinMax},
    {"frmVulcanizingCement", "Vulcanizing Cement", "vulcanizing cement:",
     "a cement containing additives to cure under heat.",
     4320, 1440, 2535, 4095, 375, 3000, 960, MinMax},
};

// A small red window: the term, its definition drawn over the term label's
// lower edge, and Close Window below at the right.
Design termPage(const TermPage &t)
{
    Design d;
    // The name the row declares, so misnamed() finds no difference.
    d.name = t.name;
    d.kind = WindowKind::TermPage;
    d.caption = t.caption;
    d.clientWidth = t.width;
    d.clientHeight = t.height;
    // Red fills the window, and the button and both labels are passed the same red.
    d.back = colour::Red;
    d.icon = t.other.icon;
    // Stored only when the row gives a corner; every other term page opens where the system places
    // new windows.
    d.start = t.other.storedAt ? StartPosition::Stored : StartPosition::SystemDefault;
    if (t.other.storedAt) {
        d.storedLeft = t.other.storedAt->left;
        d.storedTop = t.other.storedAt->top;
    }
    // One flag sets both title buttons, so a page has both or neither.
    d.minButton = d.maxButton = t.titleButtons == MinMax;

    // Added first, so it lies on top of both labels in design order.
    closeWindow(d, t.other.buttonName, t.other.buttonCaption, {t.buttonLeft, t.buttonTop, 1215, 375},
                colour::Red);
    // Large black terms get black text on both labels; the rest follow the system button text
    // colour.
    const Colour text = t.other.largeBlackTerm ? colour::Black : colour::SysButtonText;
    // Added before Label1, so the definition is drawn over the term label where the two overlap,
    // from 480 to 495.
    label(d, "Label2", t.definition, {t.other.definitionLeft, 480, t.definitionWidth, t.definitionHeight},
          fonts::Times975Italic, text, colour::Red);
    // The term sits at 120,120; its height is 375 unless the row sets it, and its font is Times 15
    // for large black terms and 14.25 otherwise.
    label(d, "Label1", t.term, {120, 120, t.termWidth, t.other.termHeight},
          t.other.largeBlackTerm ? fonts::Times15BoldItalic : fonts::Times1425BoldItalic, text, colour::Red);
    return d;
}

} // namespace

// Run by the catalogue on the first lookup of a name not yet declared, not at start-up.
void declareGlossary(Catalogue &c)
{
    // The glossary function itself is the builder, run once when the design is first wanted.
    c.add("frmGlossary1", glossary);
    // Each lambda keeps a reference to its row in the static kTermPages, which lives for the whole
    // run, so a build long after declaration still reads the row.
    for (const TermPage &t : kTermPages) c.add(t.name, [&t] { return termPage(t); });
}

} // namespace shell
