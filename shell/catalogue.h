// Every window the program knows, by name. Each guide contributes its
// designs; the catalogue can be checked without creating a widget.
#pragma once

#include "design.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace shell {

class Catalogue {
public:
    void add(Design d);
    const Design *find(const std::string &name) const;
    const std::vector<Design> &all() const { return designs_; }

    // Names declared more than once.
    std::vector<std::string> duplicateNames() const;
    // Every screen that some handler, menu or confirm table names, mapped to
    // the designs that name it, where no design of that name exists.
    std::map<std::string, std::set<std::string>> unresolvedTargets() const;

private:
    std::vector<Design> designs_;
    std::map<std::string, std::size_t> index_;
};

// Every screen name an action refers to (targets and pages).
std::vector<std::string> targetsOf(const Design &d);

// The catalogue of the whole program, built on first use.
const Catalogue &catalogue();

// What each part of the program declares.
void declareStartScreens(Catalogue &c);   // shell/start_screens.cpp
void declarePages(Catalogue &c);          // shell/pages.cpp
void declareGlossary(Catalogue &c);       // shell/glossary.cpp
void declarePuncture(Catalogue &c);       // puncture/
void declareSectionPassenger(Catalogue &c); // section_passenger/

} // namespace shell
