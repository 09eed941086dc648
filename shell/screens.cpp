/*
 * Keeps at most one live window per screen name, built on demand from the catalogue, and carries
 * out each Action that a window hands over. show and hide both go through ensure, so either can
 * create a window, and a window's accepted close removes its entry so the next naming builds a new
 * one. The confirm and typed-entry steps read a number from the window's size list and look it up
 * in the design's confirm rule.
 */
#include "screens.h"

#include "leading_number.h"
#include "look.h"
#include "screen_window.h"
#include "widgets.h"

namespace shell {

Screens::Screens(const Catalogue &catalogue, QObject *parent) : QObject(parent), catalogue_(catalogue) {}

Screens::~Screens()
{
    // A QPointer turns null once its window is deleted, so only live windows are deleted here.
    for (auto &[name, w] : slots_) delete w.data();
}

ScreenWindow *Screens::existing(const std::string &name) const
{
    auto it = slots_.find(name);
    return it == slots_.end() ? nullptr : it->second.data();
}

ScreenWindow *Screens::ensure(const std::string &name)
{
    if (auto *w = existing(name)) return w;
    const Design *d = catalogue_.find(name);
    // A name the catalogue lacks gives null and stores nothing.
    if (!d) return nullptr;
    auto *w = new ScreenWindow(*d, *this);
    // The close box ends this load; the next naming loads the design afresh.
    connect(w, &ScreenWindow::closing, this, [this, name](ScreenWindow *closed) {
        auto it = slots_.find(name);
        // The entry is erased only if it still holds this window, so a newer window under the same
        // name is kept.
        if (it != slots_.end() && it->second == closed) slots_.erase(it);
    });
    slots_[name] = w;
    return w;
}

bool Screens::show(const std::string &name)
{
    ScreenWindow *w = ensure(name);
    if (!w) return false;
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

bool Screens::hide(const std::string &name)
{
    // Like show, this builds a window that does not exist yet, leaving it loaded but hidden.
    ScreenWindow *w = ensure(name);
    if (!w) return false;
    w->hide();
    return true;
}

void Screens::goTo(ScreenWindow &self, const std::string &target, Order order)
{
    const std::string own = self.design().name;
    // HideFirst hides this window before the target appears; ShowFirst shows the target first, so
    // both are briefly visible.
    if (order == Order::HideFirst) {
        hide(own);
        show(target);
    } else {
        show(target);
        hide(own);
    }
}

void Screens::run(const Action &action, ScreenWindow &self)
{
    // Each action kind is tested in turn; a kind not listed does nothing.
    if (auto *g = std::get_if<GoTo>(&action)) goTo(self, g->target, g->order);
    else if (auto *p = std::get_if<OpenPage>(&action)) show(p->page);
    else if (std::holds_alternative<HideSelf>(action)) hide(self.design().name);
    else if (std::holds_alternative<Confirm>(action)) confirm(self);
    else if (std::holds_alternative<TypedEntry>(action)) typedEntry(self);
}

void Screens::confirm(ScreenWindow &self)
{
    const auto &rule = self.design().confirm;
    SizeList *list = self.sizeList();
    if (!rule || !list) return;

    std::optional<int> value;
    if (rule->reading == Reading::Index) {
        // The picked row plus the rule's offset: pick 2 with offset 1 gives 3.
        if (list->pick() >= 0) value = list->pick() + rule->offset; // no pick leads nowhere
    } else {
        value = leadingNumber(list->text());
    }
    if (value) {
        if (const ConfirmRow *row = rule->row(*value)) {
            if (rule->opensPage) show(row->target);
            else goTo(self, row->target, rule->orderOf(*row));
        }
    }
    // The prompt is written back whether or not a row matched, even when this window has just been
    // hidden.
    if (rule->prompt) list->write(fromDesign(*rule->prompt));
}

void Screens::typedEntry(ScreenWindow &self)
{
    const auto &rule = self.design().confirm;
    SizeList *list = self.sizeList();
    if (!rule || !list) return;
    const std::optional<int> k = leadingNumber(list->text());
    if (!k) return;
    // Typed entry always shows the target before hiding this window, whatever order the rule gives
    // that row.
    if (const ConfirmRow *row = rule->row(*k)) goTo(self, row->target, Order::ShowFirst);
}

} // namespace shell
