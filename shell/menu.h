// The standard menu of the wizard screens and the glossary, and the edits by
// which a screen states how its own copy differs.
#pragma once

#include "design.h"

#include <string>
#include <utility>
#include <vector>

namespace shell::menu {

// "&Attention", "&About Duvuror", "&Diagrams", "&Glossary" with their six
// items, each opening its page.
MenuBar standard();

// Finds a title or item by its control name; throws when absent.
MenuTitle &title(MenuBar &bar, const std::string &name);
MenuItem &item(MenuBar &bar, const std::string &name);

// Edits on a design's menu bar. Each names the title or item by its current
// control name (titles and items alike where that makes sense).
void caption(Design &d, const std::string &name, std::string text);
void rename(Design &d, const std::string &name, std::string newName);
// Menu controls named otherwise on one screen: {current name, its name there}.
using Renames = std::vector<std::pair<std::string, std::string>>;
void rename(Design &d, const Renames &renames);
void remove(Design &d, const std::string &itemName);
void opens(Design &d, const std::string &name, std::string page); // item or title

// One difference of a screen's copy: another caption (empty: kept) and/or a
// page that the title or item opens (empty: kept).
struct Edit {
    std::string name;
    std::string caption;
    std::string opens = {};
};
void apply(Design &d, const std::vector<Edit> &edits);

} // namespace shell::menu
