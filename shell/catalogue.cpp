#include "catalogue.h"

namespace shell {

void Catalogue::add(Design d)
{
    if (!index_.count(d.name)) index_[d.name] = designs_.size();
    designs_.push_back(std::move(d));
}

const Design *Catalogue::find(const std::string &name) const
{
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &designs_[it->second];
}

std::vector<std::string> Catalogue::duplicateNames() const
{
    std::map<std::string, int> seen;
    std::vector<std::string> out;
    for (const auto &d : designs_)
        if (++seen[d.name] == 2) out.push_back(d.name);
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
        for (const auto &[value, target] : d.confirm->table) out.push_back(target);
    return out;
}

std::map<std::string, std::set<std::string>> Catalogue::unresolvedTargets() const
{
    std::map<std::string, std::set<std::string>> out;
    for (const auto &d : designs_)
        for (const auto &t : targetsOf(d))
            if (!find(t)) out[t].insert(d.name);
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
        return c;
    }();
    return all;
}

} // namespace shell
