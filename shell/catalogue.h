// Every window the program knows, by name. Each guide declares its screens
// as a name and a builder; a design is built when its screen is first named.
// Parts of the program can also be declared later, on the first lookup of a
// name not declared yet, so start-up declares and builds only what it shows.
// The checks build every design and need no widget.
#pragma once

#include "design.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace shell {

using Builder = std::function<Design()>;

class Catalogue {
public:
    // Declares a screen; its design is built on first use. A name declared
    // twice keeps its first builder (and shows up in duplicateNames()).
    void add(std::string name, Builder build);
    // Declares a screen whose design is already built.
    void add(Design d);
    // A part of the program whose screens are declared on the first lookup
    // of a name that is not declared yet (parts declared later keep the
    // order in which they were given).
    using Declarer = void (*)(Catalogue &);
    void addLater(Declarer declare) { pending_.push_back(declare); }

    bool has(const std::string &name) const { return entry(name) != nullptr; }
    // The design of that name, built on first use; null for an undeclared name.
    const Design *find(const std::string &name) const;
    // Declared names, in declaration order.
    const std::vector<std::string> &names() const;
    // Every design, built now (for the checks).
    std::vector<std::reference_wrapper<const Design>> all() const;

    // Names declared more than once.
    std::vector<std::string> duplicateNames() const;
    // Declared names whose builder gives a design of another name.
    std::vector<std::string> misnamed() const;
    // Every screen that some handler, menu or confirm table names, mapped to
    // the designs that name it, where no design of that name exists.
    std::map<std::string, std::set<std::string>> unresolvedTargets() const;

private:
    struct Entry {
        Builder build;
        mutable std::unique_ptr<const Design> design;
    };
    const Entry *entry(const std::string &name) const;
    void declarePending() const;

    mutable std::vector<Declarer> pending_;
    std::vector<std::string> order_;
    std::vector<std::string> duplicates_;
    std::unordered_map<std::string, Entry> entries_;
};

// Every screen name an action refers to (targets and pages).
std::vector<std::string> targetsOf(const Design &d);

// The catalogue of the whole program, declared on first use.
const Catalogue &catalogue();

// What each part of the program declares.
void declareStartScreens(Catalogue &c);       // shell/start_screens.cpp
void declarePages(Catalogue &c);              // shell/pages.cpp
void declareGlossary(Catalogue &c);           // shell/glossary.cpp
void declarePuncture(Catalogue &c);           // puncture/
void declareSectionPassenger(Catalogue &c);   // section_passenger/
void declareSectionTruck(Catalogue &c);       // section_truck/
void declareSectionTractor(Catalogue &c);     // section_tractor/
void declareSectionOtrRadial(Catalogue &c);   // section_otr_radial/
void declareSectionOtrBias(Catalogue &c);     // section_otr_bias/

} // namespace shell
