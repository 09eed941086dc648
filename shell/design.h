// The data a window is built from. Every window of the guide is a Design:
// its window properties, its controls in design order (first on top), its
// menu bar and its handlers. Nothing here depends on widgets, so the whole
// catalogue can be checked without a display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace shell {

// 0x00BBGGRR, or a system colour 0x800000nn that follows the palette.
using Colour = std::uint32_t;

namespace colour {
inline constexpr Colour White = 0x00FFFFFF;
inline constexpr Colour Black = 0x00000000;
inline constexpr Colour Red = 0x000000FF;
inline constexpr Colour LightBlue = 0x00FF8080;
inline constexpr Colour Blue = 0x00FF0000;
inline constexpr Colour DarkBlue = 0x00C00000;
inline constexpr Colour Grey = 0x00C0C0C0;
inline constexpr Colour DarkRed = 0x00000080;
inline constexpr Colour SysWindow = 0x80000005;
inline constexpr Colour SysWindowText = 0x80000008;
inline constexpr Colour SysButtonFace = 0x8000000F;
inline constexpr Colour SysButtonText = 0x80000012;
} // namespace colour

// Left, top, width, height in twips of the client area (15 twips a pixel).
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect &) const = default;
};

enum class Face { MsSansSerif, Arial, TimesNewRoman };

struct Font {
    Face face = Face::MsSansSerif;
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool operator==(const Font &) const = default;
};

namespace fonts {
inline constexpr Font MsSans{Face::MsSansSerif, 8.25, false, false};
inline constexpr Font MsSansBold{Face::MsSansSerif, 8.25, true, false};
inline constexpr Font Arial{Face::Arial, 8.25, false, false};
inline constexpr Font ArialBold{Face::Arial, 8.25, true, false};
inline constexpr Font Arial975{Face::Arial, 9.75, false, false};
inline constexpr Font Arial975Bold{Face::Arial, 9.75, true, false};
inline constexpr Font Arial12Bold{Face::Arial, 12, true, false};
inline constexpr Font Times{Face::TimesNewRoman, 8.25, false, false};
inline constexpr Font Times975Italic{Face::TimesNewRoman, 9.75, false, true};
inline constexpr Font Times1425BoldItalic{Face::TimesNewRoman, 14.25, true, true};
inline constexpr Font Times15BoldItalic{Face::TimesNewRoman, 15, true, true};
} // namespace fonts

enum class Picture { CompanyIcon, Go, VozoruzLogo, WarningIcon, ABDiagram, SidewallDiagram, UnitsDiagram };

// The two orders of the go-to step, and their short names for tables.
enum class Order { HideFirst, ShowFirst };
inline constexpr Order HF = Order::HideFirst;
inline constexpr Order SF = Order::ShowFirst;

// Handlers are data. A control, menu title or menu item carries one Action.
struct GoTo {            // hide own screen and show target, in the given order
    std::string target;
    Order order = Order::HideFirst;
};
struct OpenPage {        // show a window beside this one; hide nothing
    std::string page;
};
struct HideSelf {};      // a page's Close Window
struct Confirm {};       // the screen's size-list confirm (its ConfirmRule)
struct TypedEntry {};    // the screen's typed entry (its ConfirmRule's table)

using Action = std::variant<std::monostate, GoTo, OpenPage, HideSelf, Confirm, TypedEntry>;

inline bool hasAction(const Action &a) { return !std::holds_alternative<std::monostate>(a); }

enum class ControlKind { Label, Button, Picture, List };

struct Control {
    ControlKind kind = ControlKind::Label;
    std::string name;
    std::string text;                 // caption; the design text of a list
    Rect geom;                        // a list's height follows from its font
    std::optional<Colour> back;       // none: the kind's default
    std::optional<Colour> fore;
    std::optional<Font> font;         // none: the window's font
    bool centred = false;             // label alignment
    bool graphical = false;           // button drawn in its back colour
    bool flat = false;                // button without 3-D edge
    bool iconPointer = false;         // the system's icon mouse pointer
    bool tabStop = true;
    int tabIndex = 1000;              // focus order among buttons and lists
    Picture picture = Picture::CompanyIcon;
    std::vector<std::string> entries; // list entries, exactly as stored
    Action onClick;                   // click; on a list: a pick
    Action onChange;                  // list only: its text changed
};

// How a size list is read, and what its confirm does with the value.
enum class Reading { Index, LeadingNumber };

// One row of a confirm table: the value read, the screen it leads to, and
// the go-to order where this row differs from its rule's.
struct ConfirmRow {
    int value = 0;
    std::string target;
    std::optional<Order> order = {};
};

struct ConfirmRule {
    Reading reading = Reading::Index;
    int offset = 0;                                   // added to the picked index
    std::vector<ConfirmRow> table;                    // value -> screen
    std::optional<std::string> prompt;                // written on every path
    Order order = Order::ShowFirst;
    bool opensPage = false;                           // glossary: open beside, hide nothing
    const ConfirmRow *row(int value) const {
        for (const auto &r : table)
            if (r.value == value) return &r;
        return nullptr;
    }
    Order orderOf(const ConfirmRow &r) const { return r.order.value_or(order); }
};

struct MenuItem {
    std::string name, caption;
    Action action;
};
struct MenuTitle {
    std::string name, caption;
    Action action;                    // runs when the menu is opened
    std::vector<MenuItem> items;
};
using MenuBar = std::vector<MenuTitle>;

enum class WindowKind { Wizard, Page, Glossary, TermPage };
enum class StartPosition { CentreScreen, CentreOwner, Stored, SystemDefault };

struct Design {
    std::string name;
    WindowKind kind = WindowKind::Wizard;
    std::string caption = "Duvuror Company";
    int clientWidth = 5430, clientHeight = 2250;
    Colour back = colour::White;
    bool icon = true;
    std::optional<Font> font;         // none: MS Sans Serif 8.25
    StartPosition start = StartPosition::CentreScreen;
    int storedLeft = 0, storedTop = 0; // client area's corner on the screen, twips
    bool minButton = true, maxButton = false;
    std::optional<MenuBar> menu;
    std::vector<Control> controls;    // design order, first on top
    std::optional<ConfirmRule> confirm;
    std::optional<std::string> loadText; // written into the list at every load

    Control *find(const std::string &controlName);
    const Control *find(const std::string &controlName) const;
    Control &at(const std::string &controlName); // throws when absent
    const Control *list() const;
};

} // namespace shell
