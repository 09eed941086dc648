/*
 * Holds each declared screen in a name-to-entry map, with one vector for declaration order and
 * another for repeated names. Every lookup goes through entry(), which runs all pending declarers
 * only when a name is missing. names() and duplicateNames() run the declarers first, so all(),
 * misnamed() and unresolvedTargets() see every part. find() builds a design on first call and
 * keeps it in the entry's mutable pointer, so each builder runs at most once. targetsOf() gathers
 * the screen names that a design's actions and confirm table refer to.
 */
#include "catalogue.h"

namespace shell {

void Catalogue::add(std::string name, Builder build)
{
    // A repeated name keeps its first builder and is not added to order_, so names() lists it
    // once.
    if (entries_.count(name)) {
        duplicates_.push_back(std::move(name));
        return;
    }
    order_.push_back(name);
    entries_.emplace(std::move(name), Entry{std::move(build), nullptr});
}

void Catalogue::add(Design d)
{
    std::string name = d.name;
    // Checked before add() inserts the name; a duplicate's prebuilt design is dropped.
    const bool fresh = !entries_.count(name);
    add(name, {});
    if (fresh) entries_.at(name).design = std::make_unique<const Design>(std::move(d));
}

void Catalogue::declarePending() const
{
    // The declarers add to this catalogue; it is const only to its readers.
    auto &self = const_cast<Catalogue &>(*this);
    while (!pending_.empty()) {
        const Declarer declare = pending_.front();
        // Erased before the call, so each declarer runs once; any declarers added during the loop
        // run too.
        pending_.erase(pending_.begin());
        declare(self);
    }
}

const Catalogue::Entry *Catalogue::entry(const std::string &name) const
{
    auto it = entries_.find(name);
    // A miss with nothing pending returns null at once; the first miss runs every declarer, not
    // just the one that owns the name.
    if (it == entries_.end() && !pending_.empty()) {
        declarePending();
        it = entries_.find(name);
    }
    return it == entries_.end() ? nullptr : &it->second;
}

const Design *Catalogue::find(const std::string &name) const
{
    const Entry *e = entry(name);
    if (!e) return nullptr;
    // Elements of the node-based map stay where they are, so the returned pointer stays valid.
    if (!e->design) e->design = std::make_unique<const Design>(e->build());
    return e->design.get();
}

const std::vector<std::string> &Catalogue::names() const
{
    declarePending();
    return order_;
}

std::vector<std::string> Catalogue::duplicateNames() const
{
    declarePending();
    return duplicates_;
}

std::vector<std::reference_wrapper<const Design>> Catalogue::all() const
{
    std::vector<std::reference_wrapper<const Design>> out;
    for (const auto &name : names()) out.emplace_back(*find(name));
    return out;
}

std::vector<std::string> Catalogue::misnamed() const
{
    std::vector<std::string> out;
    for (const auto &name : names())
        if (find(name)->name != name) out.push_back(name);
    return out;
}

static void addTarget(const Action &a, std::vector<std::string> &out)
{
    if (auto *g = std::get_if<GoTo>(&a)) out.push_back(g->target);
    else if (auto *p = std::get_if<OpenPage>(&a)) out.push_back(p->page);
}

std::vector<std::string> targetsOf(const Design &d)
{
    std::vector<std::string> out;
    for (const auto &c : d.controls) {
        addTarget(c.onClick, out);
        addTarget(c.onChange, out);
    }
    if (d.menu) {
        for (const auto &t : *d.menu) {
            addTarget(t.action, out);
            for (const auto &i : t.items) addTarget(i.action, out);
        }
    }
    if (d.confirm)
        for (const auto &row : d.confirm->table) out.push_back(row.target);
    return out;
}

std::map<std::string, std::set<std::string>> Catalogue::unresolvedTargets() const
{
    std::map<std::string, std::set<std::string>> out;
    for (const Design &d : all())
        for (const auto &t : targetsOf(d))
            if (!has(t)) out[t].insert(d.name);
    return out;
}

const Catalogue &catalogue()
{
    // The start screens at once; the rest when a screen of theirs is named.
    static Catalogue all = [] {
        Catalogue c;
        declareStartScreens(c);
        for (Catalogue::Declarer later :
             {declarePages, declareGlossary, declarePuncture, declareSectionPassenger, declareSectionTruck,
              declareSectionTractor, declareSectionOtrRadial, declareSectionOtrBias})
            c.addLater(later);
        return c;
    }();
    return all;
}

} // namespace shell
