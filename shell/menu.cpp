/*
 * Builds the standard menu bar and edits a screen's copy of it by control name. Lookups try titles
 * before items, so where a title and an item share a name, caption, rename and opens change the
 * title; remove looks only at items. Every edit goes through barOf, so a design with no menu bar
 * throws std::logic_error, as does a name found nowhere. Names are matched as they stand at the
 * call, so an edit must use the name a control has after any earlier rename.
 */
#include "menu.h"

#include <stdexcept>

namespace shell::menu {

// Each title gets an empty action, so opening a title runs nothing; only the six items open pages.
MenuBar standard()
{
    auto item = [](const char *name, const char *caption, const char *page) {
        return MenuItem{name, caption, OpenPage{page}};
    };
    return {
        {"mnuAttention", "&Attention", {}, {item("mnuWarning", "&Warning", "frmAttention")}},
        {"mnuAboutDuvuror", "&About Duvuror", {},
         {item("mnuDuvurorCompany", "&Duvuror Company", "frmDuvurorCompany")}},
        {"mnuDiagrams", "&Diagrams", {},
         {item("mnuABNonrepairableArea", "&A-B Nonrepairable Area", "frmABnonrepair"),
          item("mnuVozoruzRepairUnit", "&Vozoruz Repair Unit", "frmVozoruzRepairUnit"),
          item("mnuRadialSidewallInjury", "&Radial Sidewall Injury", "frmSideWallInjury")}},
        {"mnuGlossary", "&Glossary", {}, {item("mnuListofTerms", "&List of Terms", "frmGlossary1")}},
    };
}

// Linear search for the first match, returning null rather than throwing so that callers can try
// items next.
static MenuTitle *findTitle(MenuBar &bar, const std::string &name)
{
    for (auto &t : bar)
        if (t.name == name) return &t;
    return nullptr;
}

static MenuItem *findItem(MenuBar &bar, const std::string &name)
{
    for (auto &t : bar)
        for (auto &i : t.items)
            if (i.name == name) return &i;
    return nullptr;
}

MenuTitle &title(MenuBar &bar, const std::string &name)
{
    if (auto *t = findTitle(bar, name)) return *t;
    throw std::logic_error("no menu title " + name);
}

MenuItem &item(MenuBar &bar, const std::string &name)
{
    if (auto *i = findItem(bar, name)) return *i;
    throw std::logic_error("no menu item " + name);
}

static MenuBar &barOf(Design &d)
{
    if (!d.menu) throw std::logic_error(d.name + " has no menu bar");
    return *d.menu;
}

void caption(Design &d, const std::string &name, std::string text)
{
    auto &bar = barOf(d);
    // A title wins; only when no title matches is an item looked up, and that lookup throws if the
    // name is absent there too.
    if (auto *t = findTitle(bar, name)) t->caption = std::move(text);
    else item(bar, name).caption = std::move(text);
}

void rename(Design &d, const std::string &name, std::string newName)
{
    auto &bar = barOf(d);
    if (auto *t = findTitle(bar, name)) t->name = std::move(newName);
    else item(bar, name).name = std::move(newName);
}

void rename(Design &d, const Renames &renames)
{
    // Applied in vector order, so a later pair can rename what an earlier pair produced: {a, b}
    // then {b, c} leaves c.
    for (const auto &[name, newName] : renames) rename(d, name, newName);
}

void remove(Design &d, const std::string &itemName)
{
    for (auto &t : barOf(d)) {
        // Erasing invalidates the iterator, so the loop returns at once; only the first item with
        // the name goes, and titles are never removed.
        for (auto it = t.items.begin(); it != t.items.end(); ++it) {
            if (it->name == itemName) {
                t.items.erase(it);
                return;
            }
        }
    }
    throw std::logic_error("no menu item " + itemName);
}

void opens(Design &d, const std::string &name, std::string page)
{
    auto &bar = barOf(d);
    if (auto *t = findTitle(bar, name)) t->action = OpenPage{std::move(page)};
    else item(bar, name).action = OpenPage{std::move(page)};
}

void apply(Design &d, const std::vector<Edit> &edits)
{
    for (const auto &e : edits) {
        // The caption is set before the page, both by the same name; an edit whose two fields are
        // empty makes neither call, so its name is never checked.
        if (!e.caption.empty()) caption(d, e.name, e.caption);
        if (!e.opens.empty()) opens(d, e.name, e.opens);
    }
}

} // namespace shell::menu
