/*
 * Builds and edits Design values, whose controls vector holds the controls in design order.
 * wizard() lays down the shared frame, and the builders append one control each and return a
 * reference to it. The other helpers (back, shiftBottomRow, the focus and stacking helpers,
 * rename, remove) find controls by name through at(), which throws std::logic_error naming the
 * design when no control matches. A returned reference points into the vector, so use it before
 * the next append: a push_back may reallocate and leave it dangling.
 */
#include "layouts.h"

#include "menu.h"

#include <algorithm>
#include <stdexcept>

namespace shell {

// A linear scan in design order, so with duplicate names the first match wins; nullptr when none
// matches.
Control *Design::find(const std::string &controlName)
{
    for (auto &c : controls)
        if (c.name == controlName) return &c;
    return nullptr;
}

// The const overload reuses the non-const search; the search itself never writes, so casting away
// const here changes nothing.
const Control *Design::find(const std::string &controlName) const
{
    return const_cast<Design *>(this)->find(controlName);
}

Control &Design::at(const std::string &controlName)
{
    if (auto *c = find(controlName)) return *c;
    throw std::logic_error(name + " has no control " + controlName);
}

// Returns the first List control in design order, or nullptr when the design has none.
const Control *Design::list() const
{
    for (const auto &c : controls)
        if (c.kind == ControlKind::List) return &c;
    return nullptr;
}

} // namespace shell

namespace shell::layout {

// Appends in a fixed order: "!", "<", "Back", Image1, then the banner. The banner is the last
// Arial12Bold label, which nonRepairable() searches for from the back.
Design wizard(std::string name, std::string bannerText, std::string bannerName, int bannerHeight)
{
    Design d;
    d.name = std::move(name);
    d.menu = menu::standard();
    // The reference is used at once, before the next button() call can reallocate the vector.
    auto &warn = button(d, "cmdWarning", "!", {5040, 1920, 255, 255}, OpenPage{"frmAttention"});
    warn.font = fonts::Arial975Bold;
    // An empty action, so "<" does nothing until back() sets a GoTo.
    auto &back = button(d, "cmdBack", "<", {120, 1920, 255, 255}, {});
    back.font = fonts::Arial975Bold;
    label(d, "lblBack", "Back", {360, 1920, 495, 255}, fonts::ArialBold, colour::Blue, colour::White,
          true);
    picture(d, "Image1", Picture::CompanyIcon, 120, 0);
    label(d, std::move(bannerName), std::move(bannerText), {840, 120, 4455, bannerHeight},
          fonts::Arial12Bold);
    return d;
}

Control &label(Design &d, std::string name, std::string text, Rect r, Font font, Colour fore,
               Colour back, bool centred)
{
    Control c;
    c.kind = ControlKind::Label;
    c.name = std::move(name);
    c.text = std::move(text);
    c.geom = r;
    c.font = font;
    c.fore = fore;
    c.back = back;
    c.centred = centred;
    d.controls.push_back(std::move(c));
    return d.controls.back();
}

Control &button(Design &d, std::string name, std::string caption, Rect r, Action onClick)
{
    Control c;
    c.kind = ControlKind::Button;
    c.name = std::move(name);
    c.text = std::move(caption);
    c.geom = r;
    c.onClick = std::move(onClick);
    d.controls.push_back(std::move(c));
    return d.controls.back();
}

// A button with graphical set and a light blue background; closeWindow() reuses it and then
// overwrites the colour.
Control &answer(Design &d, std::string name, std::string caption, Rect r, Action onClick)
{
    auto &c = button(d, std::move(name), std::move(caption), r, std::move(onClick));
    c.graphical = true;
    c.back = colour::LightBlue;
    return c;
}

Control &closeWindow(Design &d, std::string name, std::string caption, Rect r, Colour back)
{
    auto &c = answer(d, std::move(name), std::move(caption), r, HideSelf{});
    c.back = back;
    return c;
}

Control &picture(Design &d, std::string name, Picture p, int left, int top, Action onClick)
{
    Control c;
    c.kind = ControlKind::Picture;
    c.name = std::move(name);
    c.picture = p;
    // Width and height stay 0 here.
    c.geom = {left, top, 0, 0};
    c.onClick = std::move(onClick);
    d.controls.push_back(std::move(c));
    return d.controls.back();
}

Control &question(Design &d, std::string name, std::string text, Rect r)
{
    return label(d, std::move(name), std::move(text), r, fonts::Arial975);
}

void back(Design &d, std::string target, Order order)
{
    // Throws unless the design holds cmdBack, which wizard() always adds.
    d.at("cmdBack").onClick = GoTo{std::move(target), order};
}

void answerRow(Design &d, std::initializer_list<Answer> answers, Order order, int top)
{
    // Every button gets the same size, the row's top and the shared Order; only name, caption,
    // left and target vary per entry.
    for (const auto &a : answers)
        answer(d, a.name, a.caption, {a.left, top, 1215, 495}, GoTo{a.target, order});
}

void speedRow(Design &d, const std::array<std::string, 5> &targets, Order order,
              const std::array<int, 5> &lefts)
{
    static const char *names[] = {"Q", "S", "H", "V", "Z"};
    // Index i pairs names[i] with targets[i] and lefts[i]; e.g. i = 2 gives cmdH, caption "H", at
    // lefts[2] (2580 by default).
    for (int i = 0; i < 5; ++i) {
        auto &b = answer(d, std::string("cmd") + names[i], names[i], {lefts[i], 1440, 495, 375},
                         GoTo{targets[i], order});
        b.font = fonts::ArialBold;
    }
}

namespace {
void plyButton(Design &d, const char *name, const char *caption, int left, int top, const std::string &target,
               Order order)
{
    answer(d, name, caption, {left, top, 615, 495}, GoTo{target, order}).font = fonts::ArialBold;
}
} // namespace

void plyGrid9(Design &d, const std::array<std::string, 9> &targets, Order order, const PlyRows &rows)
{
    static const char *const names[] = {"cmd4ply",  "cmd6ply",  "cmd8ply",  "cmd10ply", "cmd12ply",
                                        "cmd14ply", "cmd16ply", "cmd18ply", "cmd20ply"};
    static const char *const captions[] = {"4 ply",  "6 ply",  "8 ply",  "10 ply",   "12 ply",
                                           "14 ply", "16 ply", "18 ply", "20-24 ply"};
    // The first five buttons take the upper row and the last four the lower row at lowerLefts[i -
    // 5]; e.g. i = 6 gives cmd8ply at lowerLefts[1] (2085 by default), top 1560.
    for (std::size_t i = 0; i < 9; ++i) {
        const bool upper = i < 5;
        plyButton(d, names[i], captions[i], upper ? rows.upperLefts[i] : rows.lowerLefts[i - 5],
                  upper ? rows.upperTop : rows.lowerTop, targets[i], order);
    }
}

void plyGrid8(Design &d, const std::array<std::string, 8> &targets, Order order)
{
    static const int upperLefts[] = {480, 1560, 2640, 3720};
    static const int lowerLefts[] = {960, 2040, 3120, 4200};
    for (std::size_t i = 0; i < 8; ++i) {
        // The number is 4 + 2i, so i = 7 gives "18 ply" and cmd18ply, placed in the lower row at
        // 4200, top 1560.
        const std::string caption = std::to_string(4 + 2 * i) + " ply";
        const std::string name = "cmd" + std::to_string(4 + 2 * i) + "ply";
        // The c_str() pointers stay valid because name and caption outlive the call.
        plyButton(d, name.c_str(), caption.c_str(), i < 4 ? upperLefts[i] : lowerLefts[i - 4], i < 4 ? 960 : 1560,
                  targets[i], order);
    }
}

Control &startOver(Design &d, Order order, std::string name, int left)
{
    return answer(d, std::move(name), "Start Over", {left, 1320, 1215, 495},
                  GoTo{"frmTypeofrepair", order});
}

Control &sectionRepair(Design &d, Order order, int left, std::string name)
{
    return answer(d, std::move(name), "Section Repair", {left, 1320, 1215, 495},
                  GoTo{"frmSectionRepair", order});
}

Control &result(Design &d, std::string verdict, bool withLogo)
{
    // With the logo the verdict is 2895 wide, leaving room for the picture at 4080; without it the
    // verdict is 3840 wide.
    label(d, "lblSuggestion", std::move(verdict), {840, 600, withLogo ? 2895 : 3840, 495},
          fonts::Arial975);
    if (withLogo) picture(d, "Image2", Picture::VozoruzLogo, 4080, 600);
    // Looked up again rather than keeping label()'s reference, because the picture append may have
    // reallocated the vector.
    return d.at("lblSuggestion");
}

Control &twoUnitResult(Design &d, std::string verdict)
{
    auto &v = result(d, std::move(verdict), true);
    // The geometry is replaced after result(), giving a taller verdict starting higher.
    v.geom = {840, 480, 2895, 735};
    return v;
}

Control &nonRepairable(Design &d, std::string verdict, Rect verdictRect, std::string bannerText)
{
    // The banner is the last label of the frame: the guide's title gives way
    // to the refusal heading, right of the warning icon.
    for (auto it = d.controls.rbegin(); it != d.controls.rend(); ++it) {
        // Only the match nearest the end is changed. With no such label, no banner changes, but
        // the icon and verdict are still added.
        if (it->kind == ControlKind::Label && it->font == fonts::Arial12Bold) {
            it->text = std::move(bannerText);
            it->geom = {1688, 240, 2535, 375};
            break;
        }
    }
    picture(d, "Image2", Picture::WarningIcon, 1208, 120);
    return label(d, "lblSuggestion", std::move(verdict), verdictRect, fonts::Arial975);
}

Control &plainList(Design &d, std::string name, std::string designText, std::vector<std::string> entries,
                   Rect r)
{
    Control c;
    c.kind = ControlKind::List;
    c.name = std::move(name);
    c.text = std::move(designText);
    c.entries = std::move(entries);
    c.geom = r;
    d.controls.push_back(std::move(c));
    return d.controls.back();
}

static Control &listWithGo(Design &d, SizeListDesign sizeList, Rect r, int goLeft, int goTop)
{
    // A design holds one confirm rule, so a second list with a GO! picture replaces the first
    // one's rule.
    d.confirm = std::move(sizeList.confirm);
    // The GO! picture is appended before the list and runs the confirm when clicked.
    picture(d, "Image2", Picture::Go, goLeft, goTop, Confirm{});
    return plainList(d, std::move(sizeList.name), std::move(sizeList.designText), std::move(sizeList.entries), r);
}

Control &narrowList(Design &d, SizeListDesign sizeList, Rect r, int goLeft, int goTop)
{
    // Same body as wideList(); the two differ only in the default list rectangle and GO! position.
    return listWithGo(d, std::move(sizeList), r, goLeft, goTop);
}

Control &wideList(Design &d, SizeListDesign sizeList, Rect r, int goLeft, int goTop)
{
    return listWithGo(d, std::move(sizeList), r, goLeft, goTop);
}

std::string numbered(int k, std::string_view text, bool wider, int trailing)
{
    // With k = 7, not wider, text "X" and trailing 2 the result is "7.   X  ". With k = 12 and
    // wider it starts "12.  ".
    std::string e = std::to_string(k) + "." + std::string(std::size_t((k < 10 ? 3 : 1) + (wider ? 1 : 0)), ' ');
    e += text;
    e += std::string(std::size_t(trailing), ' ');
    return e;
}

std::vector<std::string> numberedSizes(std::string heading, std::span<const char *const> texts,
                                       const std::vector<std::pair<int, int>> &trailing, bool wider)
{
    // The heading and an empty entry come first, so text k lands at index k + 1.
    std::vector<std::string> out{std::move(heading), ""};
    for (int k = 1; k <= int(texts.size()); ++k) {
        int blanks = 0;
        // Every pair naming entry k adds its blanks, so {3,2} and {3,1} give entry 3 three blanks.
        for (const auto &[entry, n] : trailing)
            if (entry == k) blanks += n;
        out.push_back(numbered(k, texts[std::size_t(k - 1)], wider, blanks));
    }
    return out;
}

std::string zvVerdict(std::string_view unit)
{
    return "Duvuror suggests a ZV " + std::string(unit) + " Repair Unit.";
}

std::string zvScreen(std::string_view prefix, std::string_view unit)
{
    // Hyphens are dropped from the unit: prefix "frm" with unit "5-3" gives "frmZV53".
    std::string name = std::string(prefix) + "ZV";
    for (char c : unit)
        if (c != '-') name += c;
    return name;
}

void shiftBottomRow(Design &d)
{
    // Sets absolute lefts (45 beyond wizard()'s 360 and 5040), so calling it twice does not shift
    // further.
    d.at("lblBack").geom.left = 405;
    d.at("cmdWarning").geom.left = 5085;
}

void listFocus(Design &d, bool listFirst)
{
    // Throws unless the design holds cmbInjury.
    if (listFirst) tabOrder(d, {"cmbInjury", "cmdWarning", "cmdBack"});
    else tabOrder(d, {"cmdBack", "cmdWarning", "cmbInjury"});
}

void endFocus(Design &d, bool startOverFirst, const std::string &warning)
{
    // Throws unless the design holds cmdStartOver and the given warning control.
    if (startOverFirst) tabOrder(d, {"cmdStartOver", "cmdBack", warning});
    else tabOrder(d, {warning, "cmdBack", "cmdStartOver"});
}

void tabOrder(Design &d, const std::vector<std::string> &names)
{
    int i = 0;
    // Indices count from 0 in the given order; controls not named keep their tabIndex. If a name
    // is missing, the names before it have already been renumbered.
    for (const auto &n : names) d.at(n).tabIndex = i++;
}

void stackingOrder(Design &d, const std::vector<std::string> &topmostFirst)
{
    std::vector<Control> ordered;
    // The controls are copied into a local vector, so a missing name or a wrong count leaves d
    // untouched; after the assignment, earlier references no longer point at these controls.
    for (const auto &name : topmostFirst) ordered.push_back(d.at(name));
    if (ordered.size() != d.controls.size())
        throw std::logic_error(d.name + ": stacking order does not name every control");
    d.controls = std::move(ordered);
}

void rename(Design &d, const std::string &name, std::string newName)
{
    d.at(name).name = std::move(newName);
}

void remove(Design &d, const std::string &name)
{
    // Only the first control with that name is erased; references to controls after it are
    // invalidated.
    auto it = std::find_if(d.controls.begin(), d.controls.end(),
                           [&](const Control &c) { return c.name == name; });
    if (it == d.controls.end()) throw std::logic_error(d.name + " has no control " + name);
    d.controls.erase(it);
}

} // namespace shell::layout
