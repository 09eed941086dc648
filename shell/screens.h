// The single instances of the screens, and the steps that move between them:
// show, hide, go-to, open a page, the size-list confirm and the typed entry.
#pragma once

#include "catalogue.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <string>

namespace shell {

class ScreenWindow;

class Screens : public QObject {
    Q_OBJECT
public:
    explicit Screens(const Catalogue &catalogue = shell::catalogue(), QObject *parent = nullptr);
    ~Screens() override;

    // The instance, created and loaded on first naming; null for a name that
    // nothing declares.
    ScreenWindow *ensure(const std::string &name);
    // The instance if it exists (not closed), else null.
    ScreenWindow *existing(const std::string &name) const;

    bool show(const std::string &name);
    bool hide(const std::string &name);
    // Hides `self` and shows the target in the given order. Every target is
    // declared (the catalogue's checks see to it).
    void goTo(ScreenWindow &self, const std::string &target, Order order);

    void run(const Action &action, ScreenWindow &self);

    const Catalogue &catalogue() const { return catalogue_; }

private:
    void confirm(ScreenWindow &self);
    void typedEntry(ScreenWindow &self);

    const Catalogue &catalogue_;
    std::map<std::string, QPointer<ScreenWindow>> slots_;
};

} // namespace shell
