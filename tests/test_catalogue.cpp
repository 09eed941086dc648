// The catalogue of designs, checked without a widget: names, targets, lists.
#include "catalogue.h"

#include <QTest>

#include <set>

using namespace shell;

namespace {
int laterCalls = 0;
Design named(const char *name)
{
    Design d;
    d.name = name;
    return d;
}
void declareLater(Catalogue &c)
{
    ++laterCalls;
    c.add(named("Later"));
}
} // namespace

class CatalogueCheck : public QObject {
    Q_OBJECT
private slots:
    // A part declared later is declared once, on the first lookup of a name
    // not declared yet, and never for a name that is already there.
    void partsDeclaredOnFirstMiss()
    {
        Catalogue c;
        c.add(named("Start"));
        c.addLater(declareLater);
        QVERIFY(c.find("Start"));
        QCOMPARE(laterCalls, 0);
        QVERIFY(!c.has("Nowhere"));
        QVERIFY(c.find("Later"));
        QCOMPARE(laterCalls, 1);
        QCOMPARE(c.names(), (std::vector<std::string>{"Start", "Later"}));
        QCOMPARE(laterCalls, 1);
    }

    void namesAreUnique()
    {
        const auto &c = catalogue();
        QVERIFY(c.duplicateNames().empty());
        QCOMPARE(c.misnamed(), std::vector<std::string>{});
        for (const Design &d : c.all()) {
            std::set<std::string> controls;
            for (const auto &ctl : d.controls)
                QVERIFY2(controls.insert(ctl.name).second, (d.name + ": " + ctl.name).c_str());
            if (!d.menu) continue;
            std::set<std::string> menus;
            for (const auto &t : *d.menu) {
                QVERIFY2(menus.insert(t.name).second, (d.name + ": " + t.name).c_str());
                for (const auto &i : t.items) QVERIFY2(menus.insert(i.name).second, (d.name + ": " + i.name).c_str());
            }
        }
    }

    void everyTargetIsDeclared()
    {
        for (const auto &[target, from] : catalogue().unresolvedTargets())
            QFAIL((target + " named by " + *from.begin()).c_str());
    }

    // A confirm needs its list and a picture that runs it; a table read by
    // index names real entries, never a heading or an empty one.
    void listsAndConfirmsFit()
    {
        for (const Design &d : catalogue().all()) {
            const Control *list = d.list();
            bool confirmBound = false, typedBound = false;
            for (const auto &c : d.controls) {
                confirmBound |= std::holds_alternative<Confirm>(c.onClick);
                typedBound |= std::holds_alternative<TypedEntry>(c.onChange);
            }
            if (!d.confirm) {
                QVERIFY2(!confirmBound && !typedBound, d.name.c_str());
                continue;
            }
            QVERIFY2(list && confirmBound, d.name.c_str());
            if (d.confirm->reading != Reading::Index) continue;
            for (const auto &[value, target, order] : d.confirm->table) {
                const int index = value - d.confirm->offset;
                QVERIFY2(index >= 0 && index < int(list->entries.size()), (d.name + " " + target).c_str());
                const std::string &entry = list->entries[size_t(index)];
                QVERIFY2(!entry.empty() && entry.find_first_of("0123456789") < 3,
                         (d.name + ": " + entry).c_str());
            }
        }
    }
};

QTEST_APPLESS_MAIN(CatalogueCheck)
#include "test_catalogue.moc"
