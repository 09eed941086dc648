#include "catalogue.h"

namespace shell {

void Catalogue::add(std::string name, Builder build)
{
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
    const bool fresh = !entries_.count(name);
    add(name, {});
    if (fresh) entries_.at(name).design = std::make_unique<const Design>(std::move(d));
}

const Design *Catalogue::find(const std::string &name) const
{
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    const Entry &e = it->second;
    if (!e.design) e.design = std::make_unique<const Design>(e.build());
    return e.design.get();
}

std::vector<std::reference_wrapper<const Design>> Catalogue::all() const
{
    std::vector<std::reference_wrapper<const Design>> out;
    out.reserve(order_.size());
    for (const auto &name : order_) out.emplace_back(*find(name));
    return out;
}

std::vector<std::string> Catalogue::misnamed() const
{
    std::vector<std::string> out;
    for (const auto &name : order_)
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
    static const Catalogue all = [] {
        Catalogue c;
        declareStartScreens(c);
        declarePages(c);
        declareGlossary(c);
        declarePuncture(c);
        declareSectionPassenger(c);
        declareSectionTruck(c);
        declareSectionTractor(c);
        declareSectionOtrRadial(c);
        declareSectionOtrBias(c);
        return c;
    }();
    return all;
}

} // namespace shell
