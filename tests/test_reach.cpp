// A walk from the start screen through the real windows: every screen is
// explored once, trying each of its buttons and pictures, each entry of its
// list (picked, then confirmed), each number its confirm table reads, and
// each menu. What the walk reaches must be exactly what the handlers name,
// followed from the start screen; what it does not reach is the short list
// of screens that no path shows.
#include "support.h"

#include <QLineEdit>
#include <QMenu>

#include <deque>
#include <functional>
#include <set>

using namespace shell;
using namespace testing;

namespace {

// The windows that no handler shows, kept as they were designed.
const std::set<std::string> kNeverShown = {
    "frmVsorry", "frmHsorry", "frmTruckBiasInjury",        // puncture guide
    "frmPassengerRadialLocation",                          // passenger section guide
    "frmSTRCrown7", "frmSectionTruckRadial",               // truck section guide
    "frmSectionTruckRadialGroup", "frmSectionTruckRadialAll123",
    "frmSectionGiant5", "frmSectionGiantZVorTRV",         // OTR and giant guide
    "frmFillerGum", "frmRadialSplitBreak",                 // glossary terms without a number
};

std::set<std::string> namedFromStart(const Catalogue &c)
{
    std::set<std::string> seen{"frmTypeofrepair"};
    std::deque<std::string> todo{"frmTypeofrepair"};
    while (!todo.empty()) {
        const Design *d = c.find(todo.front());
        todo.pop_front();
        if (!d) continue;
        for (const auto &t : targetsOf(*d))
            if (c.has(t) && seen.insert(t).second) todo.push_back(t);
    }
    return seen;
}

void hideAll()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->hide();
}

void pick(SizeList *l, int index)
{
    l->setCurrentIndex(index);
    emit l->activated(index);
}

} // namespace

class Reach : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        quietOffscreen();
        setUpApplication(*qApp);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void walkReachesWhatHandlersName()
    {
        Screens s;
        std::set<std::string> reached{"frmTypeofrepair"};
        std::deque<std::string> todo{"frmTypeofrepair"};
        auto note = [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && qobject_cast<ScreenWindow *>(w))
                    if (reached.insert(w->objectName().toStdString()).second)
                        todo.push_back(w->objectName().toStdString());
        };
        while (!todo.empty()) {
            const std::string name = todo.front();
            todo.pop_front();
            const Design &d = *s.catalogue().find(name);
            // Each try starts from this screen alone on the screen.
            auto attempt = [&](const std::function<void(ScreenWindow &)> &act) {
                hideAll();
                QVERIFY(s.show(name));
                act(*s.existing(name));
                note();
            };
            std::vector<std::string> confirms;
            for (const Control &c : d.controls) {
                if (std::holds_alternative<Confirm>(c.onClick)) confirms.push_back(c.name);
                if (c.kind == ControlKind::Button || c.kind == ControlKind::Picture)
                    attempt([&](ScreenWindow &) { click(s, name.c_str(), c.name.c_str()); });
            }
            auto confirm = [&] {
                for (const auto &c : confirms) click(s, name.c_str(), c.c_str());
            };
            if (const Control *list = d.list()) {
                for (int i = 0; i < int(list->entries.size()); ++i)
                    attempt([&](ScreenWindow &w) {
                        pick(w.sizeList(), i);
                        if (w.isVisible()) confirm();
                    });
                if (d.confirm && d.confirm->reading == Reading::LeadingNumber)
                    for (const auto &row : d.confirm->table)
                        attempt([&](ScreenWindow &w) {
                            w.sizeList()->lineEdit()->selectAll();
                            QTest::keyClicks(w.sizeList()->lineEdit(), QString::number(row.value));
                            if (w.isVisible()) confirm();
                        });
            }
            if (d.menu)
                for (const auto &title : *d.menu) {
                    attempt([&](ScreenWindow &w) {
                        if (auto *m = w.findChild<QMenu *>(QString::fromStdString(title.name))) {
                            m->popup(QPoint(0, 0));
                            m->hide();
                        }
                    });
                    for (const auto &item : title.items)
                        attempt([&](ScreenWindow &) { choose(s, name.c_str(), item.name.c_str()); });
                }
        }
        hideAll();

        const std::set<std::string> named = namedFromStart(s.catalogue());
        for (const auto &n : named) QVERIFY2(reached.count(n), ("not reached: " + n).c_str());
        for (const auto &n : reached) QVERIFY2(named.count(n), ("reached, but no handler names it: " + n).c_str());
        std::set<std::string> never;
        for (const auto &n : s.catalogue().names())
            if (!reached.count(n)) never.insert(n);
        auto joined = [](const std::set<std::string> &names) {
            QStringList out;
            for (const auto &n : names) out << QString::fromStdString(n);
            return out.join(' ');
        };
        if (never != kNeverShown) qWarning("never shown: %s", qPrintable(joined(never)));
        QCOMPARE(joined(never), joined(kNeverShown));
    }
};

QTEST_MAIN(Reach)
#include "test_reach.moc"
