// The information pages, the glossary and its term pages on the real
// catalogue: who opens them, that they open beside their opener once, how
// the glossary reads its list, and how a page goes away and comes back.
#include "support.h"

#include "app.h"
#include "leading_number.h"
#include "look.h"

#include <QLineEdit>

using namespace shell;
using namespace testing;

namespace {

// Counts the top-level screen windows with this name, hidden ones included, so a page that was
// hidden and shown again still counts once and only a second live instance makes the count 2.
int windowsNamed(const QString &name)
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && qobject_cast<ScreenWindow *>(w)) ++n;
    return n;
}

// Takes the list by value, drops repeats and sorts it, so an expected set has a fixed order; a row
// whose page is its own opener lists frmGlossary1 twice and ends up with one entry.
QStringList sorted(QStringList l)
{
    l.removeDuplicates();
    l.sort();
    return l;
}

// The client area's top-left corner on the screen.
QPoint clientCorner(ScreenWindow *w) { return w->canvas()->mapToGlobal(QPoint(0, 0)); }

// Sets the entry and then emits activated by hand, because setCurrentIndex alone does not emit
// activated, and activated is the signal a user's pick sends.
void pick(SizeList *l, int index)
{
    l->setCurrentIndex(index);
    emit l->activated(index);
}

// Clears the edit first so the typed text replaces the list's text instead of joining it, then
// types it key by key so the list reacts as it does to typing.
void retype(SizeList *l, const QString &text)
{
    l->lineEdit()->clear();
    QTest::keyClicks(l->lineEdit(), text);
}

// "menu:item" chooses a menu item, anything else clicks that control.
bool use(Screens &s, const QString &screen, const QString &what)
{
    // The prefix "menu:" is five characters, so "menu:mnuWarning" chooses the item mnuWarning; any
    // other text is taken as a control name on that screen.
    if (what.startsWith("menu:")) return choose(s, qPrintable(screen), qPrintable(what.mid(5)));
    return click(s, qPrintable(screen), qPrintable(what));
}

} // namespace

// Each test starts from the screens the GuideTest base provides; glossaryList looks the list up
// again on every call because the close box deletes the glossary window and a later show builds a
// new one.
class Pages : public GuideTest {
    Q_OBJECT

    SizeList *glossaryList() { return control<SizeList>(*s_, "frmGlossary1", "cmbInjury"); }

private slots:
    // Each way in opens its page beside the start screen, once however often
    // it is used; the page stays when the wizard moves on.
    void openersOnTheStartScreen_data()
    {
        // A trigger is either "menu:" plus a menu item or the name of a control on the start
        // screen; page is the window it must open.
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("page");
        QTest::newRow("Warning") << "menu:mnuWarning" << "frmAttention";
        QTest::newRow("Duvuror Company") << "menu:mnuDuvurorCompany" << "frmDuvurorCompany";
        QTest::newRow("A-B Nonrepairable Area") << "menu:mnuABnonrepairablearea" << "frmABnonrepair";
        QTest::newRow("Vozoruz Repair Unit") << "menu:mnuVozoruzrepairunit" << "frmVozoruzRepairUnit";
        QTest::newRow("Radial Sidewall Injury") << "menu:mnuRadialSidewallInjury" << "frmSideWallInjury";
        QTest::newRow("List of Terms") << "menu:mnuListofTerms" << "frmGlossary1";
        QTest::newRow("banner") << "Label1" << "frmABnonrepair";
        QTest::newRow("!") << "cmdWarning" << "frmAttention";
    }
    void openersOnTheStartScreen()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, page);
        // The trigger is used twice, so the checks below prove that a second use neither opens a
        // second window nor hides the first.
        QVERIFY(use(*s_, "frmTypeofrepair", trigger));
        QVERIFY(use(*s_, "frmTypeofrepair", trigger));
        QCOMPARE(visibleScreens(), sorted({"frmTypeofrepair", page}));
        QCOMPARE(windowsNamed(page), 1);
        // Moving the wizard on replaces frmTypeofrepair with frmTypeoftire, while the page opened
        // beside it stays visible.
        QVERIFY(click(*s_, "frmTypeofrepair", "cmdPunctureRepair"));
        QCOMPARE(visibleScreens(), sorted({"frmTypeoftire", page}));
    }

    // Pages that open pages: the opener stays, nothing else changes.
    void openersOnPages_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("page");
        QTest::newRow("A-B !") << "frmABnonrepair" << "cmdWarning" << "frmAttention";
        QTest::newRow("Sidewall !") << "frmSideWallInjury" << "cmdWarning" << "frmAttention";
        QTest::newRow("Vozoruz !") << "frmVozoruzRepairUnit" << "cmdWarning" << "frmAttention";
        QTest::newRow("glossary !") << "frmGlossary1" << "cmdWarning" << "frmAttention";
        QTest::newRow("glossary Warning") << "frmGlossary1" << "menu:mnuWarning" << "frmAttention";
        QTest::newRow("glossary A-B") << "frmGlossary1" << "menu:mnuABNonrepairablearea" << "frmABnonrepair";
        QTest::newRow("glossary Vozoruz") << "frmGlossary1" << "menu:mnuVozoruzrepairunit" << "frmVozoruzRepairUnit";
        QTest::newRow("glossary Sidewall") << "frmGlossary1" << "menu:mnuRadialsidewallinjury" << "frmSideWallInjury";
        QTest::newRow("glossary Company") << "frmGlossary1" << "menu:mnuDuvurorCompany" << "frmDuvurorCompany";
        QTest::newRow("glossary List of Terms") << "frmGlossary1" << "menu:mnuListofTerms" << "frmGlossary1";
    }
    void openersOnPages()
    {
        QFETCH(QString, opener);
        QFETCH(QString, trigger);
        QFETCH(QString, page);
        // The opener is shown straight away beside the start screen; when opener and page are the
        // same, sorted merges them and exactly two windows are expected.
        s_->show(opener.toStdString());
        QVERIFY(use(*s_, opener, trigger));
        QCOMPARE(visibleScreens(), sorted({"frmTypeofrepair", opener, page}));
        QCOMPARE(windowsNamed(page), 1);
    }

    // GO! reads the number at the start of the text, opens that term beside
    // the glossary and leaves the list exactly as it was.
    void glossaryConfirm_data()
    {
        // pickIndex counts from zero, so the row "pick 1" picks index 0, which opens term 1.
        QTest::addColumn<int>("pickIndex"); // -1: none
        QTest::addColumn<QString>("typed"); // empty: keep the list's text
        QTest::addColumn<QString>("page");  // empty: nothing opens
        QTest::newRow("design text") << -1 << "" << "";
        QTest::newRow("pick 1") << 0 << "" << "frmAdhesion";
        QTest::newRow("pick 3, trailing blank") << 2 << "" << "frmAwl";
        QTest::newRow("pick 22") << 21 << "" << "frmFillerPlug";
        QTest::newRow("pick 45") << 44 << "" << "frmVulcanizingCement";
        QTest::newRow("45") << -1 << "45" << "frmVulcanizingCement";
        QTest::newRow("4 5") << -1 << "4 5" << "frmVulcanizingCement";
        // The halves go to the even neighbour: 2.5 opens term 2 and 3.5 opens term 4.
        QTest::newRow("2.5 is 2") << -1 << "2.5" << "frmAdhesive";
        QTest::newRow("3.5 is 4") << -1 << "3.5" << "frmBacking";
        QTest::newRow("13 Carbbide") << -1 << "13. Carbbide Burr" << "frmCarbbide";
        QTest::newRow("46") << -1 << "46" << "";
        QTest::newRow("0") << -1 << "0" << "";
        QTest::newRow("-3") << -1 << "-3" << "";
        QTest::newRow("word") << -1 << "Tubeless" << "";
        // Numbers outside the glossary's 1 to 47 range open nothing; 65537 must not wrap around to
        // term 1.
        QTest::newRow("99999") << -1 << "99999" << "";
        QTest::newRow("65537 is no 1") << -1 << "65537" << "";
    }
    void glossaryConfirm()
    {
        QFETCH(int, pickIndex);
        QFETCH(QString, typed);
        QFETCH(QString, page);
        QVERIFY(choose(*s_, "frmTypeofrepair", "mnuListofTerms"));
        SizeList *l = glossaryList();
        if (pickIndex >= 0) pick(l, pickIndex);
        if (!typed.isEmpty()) retype(l, typed);
        // The text and pick are recorded before GO! so the last two checks prove that confirming
        // left the list untouched.
        const QString text = l->text();
        const int picked = l->pick();
        // Image2 is the GO! picture; it opens the term beside the glossary and the start screen,
        // or nothing when the text names no term.
        QVERIFY(click(*s_, "frmGlossary1", "Image2"));
        QStringList expected{"frmTypeofrepair", "frmGlossary1"};
        if (!page.isEmpty()) expected << page;
        QCOMPARE(visibleScreens(), sorted(expected));
        QCOMPARE(l->text(), text);
        QCOMPARE(l->pick(), picked);
    }

    void glossaryOpensOneTermAfterAnother()
    {
        QVERIFY(choose(*s_, "frmTypeofrepair", "mnuListofTerms"));
        auto *g = win(*s_, "frmGlossary1");
        // The glossary opens at its stored client corner (5010, 1515), the same position that
        // closeWindowAndCloseBox expects for it.
        QCOMPARE(clientCorner(g), QPoint(px(5010), px(1515)));
        QApplication::setActiveWindow(g);
        // Activating the glossary gives the focus to cmdClose, not to the list.
        QCOMPARE(QApplication::focusWidget(), control(*s_, "frmGlossary1", "cmdClose"));

        pick(glossaryList(), 0);
        // GO! is clicked twice on term 1 so that windowsNamed below can prove frmAdhesion exists
        // only once.
        QVERIFY(click(*s_, "frmGlossary1", "Image2"));
        QVERIFY(click(*s_, "frmGlossary1", "Image2"));
        // Index 41 is "42. Tubeless"; its page opens beside frmAdhesion, which stays open, and the
        // list keeps showing the picked entry.
        pick(glossaryList(), 41);
        QVERIFY(click(*s_, "frmGlossary1", "Image2"));
        QCOMPARE(visibleScreens(), sorted({"frmTypeofrepair", "frmGlossary1", "frmAdhesion", "frmTubeless"}));
        QCOMPARE(windowsNamed("frmAdhesion"), 1);
        QCOMPARE(glossaryList()->text(), QString("42. Tubeless"));
    }

    // Close Window hides only its own page, which comes back where the user
    // left it; the close box ends the window, which comes back as designed.
    void closeWindowAndCloseBox_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("closeButton");
        // A stored point of (-1,-1) skips both position checks, because the system places those
        // term pages.
        QTest::addColumn<QPoint>("stored"); // client corner in twips; (-1,-1): placed by the system
        const QPoint placed(-1, -1);
        QTest::newRow("warning") << "frmAttention" << "cmdCloseWindow" << QPoint(5340, 825);
        QTest::newRow("A-B") << "frmABnonrepair" << "cmdClose" << QPoint(540, 825);
        QTest::newRow("sidewall") << "frmSideWallInjury" << "cmdCloseWindow" << QPoint(2460, 2265);
        QTest::newRow("units") << "frmVozoruzRepairUnit" << "cmdCloseWindow" << QPoint(1500, 1305);
        QTest::newRow("company") << "frmDuvurorCompany" << "Command1" << QPoint(240, 1050);
        QTest::newRow("glossary") << "frmGlossary1" << "cmdClose" << QPoint(5010, 1515);
        QTest::newRow("term") << "frmAdhesion" << "Command1" << placed;
        QTest::newRow("term Backing") << "frmBacking" << "cmdClose" << placed;
        QTest::newRow("term Solvent, off the screen") << "frmSolvent" << "Command1" << QPoint(6240, 8145);
    }
    void closeWindowAndCloseBox()
    {
        QFETCH(QString, page);
        QFETCH(QString, closeButton);
        QFETCH(QPoint, stored);
        const std::string name = page.toStdString();
        // A second page is shown first so the checks can prove that closing one page leaves the
        // other alone; for the glossary row frmCord plays that part.
        const QString other = page == "frmGlossary1" ? "frmCord" : "frmGlossary1";
        s_->show(other.toStdString());
        s_->show(name);
        ScreenWindow *w = s_->existing(name);
        if (stored.x() >= 0) QCOMPARE(clientCorner(w), QPoint(px(stored.x()), px(stored.y())));
        SizeList *list = w->sizeList();
        // Typing "7" marks the list, so after the page is hidden and shown again its text proves
        // that the window kept its state.
        if (list) retype(list, "7");

        // The window is moved by (37, 23) so that the position check after showing it again proves
        // it came back where the user left it, not at its stored place.
        w->move(w->pos() + QPoint(37, 23));
        const QPoint moved = w->pos();
        QVERIFY(click(*s_, qPrintable(page), qPrintable(closeButton)));
        QCOMPARE(visibleScreens(), sorted({"frmTypeofrepair", other}));
        s_->show(name);
        // Close Window only hides the page: showing it again gives back the very same object.
        QCOMPARE(s_->existing(name), w);
        QCOMPARE(w->pos(), moved);
        if (list) QCOMPARE(list->text(), QString("7"));

        // A QPointer is used because the close box deletes the window later, through a deferred
        // delete, and QTRY_VERIFY waits in the event loop until that has happened.
        QPointer<ScreenWindow> old = w;
        w->close();
        QCOMPARE(visibleScreens(), sorted({"frmTypeofrepair", other}));
        QTRY_VERIFY(old.isNull());
        // Showing the page after its deletion builds a new window, with the stored position and
        // the design text "Select a Term" in its list.
        s_->show(name);
        w = s_->existing(name);
        QVERIFY(w && w->isVisible());
        if (stored.x() >= 0) QCOMPARE(clientCorner(w), QPoint(px(stored.x()), px(stored.y())));
        if (w->sizeList()) QCOMPARE(w->sizeList()->text(), QString("Select a Term"));
    }

    // Every numbered item reads as its own number and opens a term page;
    // every term page can only close itself and keeps its button in view.
    void glossaryTableAndTermPagesFit()
    {
        const auto &c = catalogue();
        const Design *g = c.find("frmGlossary1");
        QVERIFY(g && g->confirm && g->list());
        const auto &entries = g->list()->entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Entry i carries the number i+1, so the first entry must read as 1 and map to confirm
            // row 1.
            const int number = int(i) + 1;
            QCOMPARE(leadingNumber(fromDesign(entries[i])), std::optional<int>(number));
            const ConfirmRow *row = g->confirm->row(number);
            QVERIFY2(row, entries[i].c_str());
            const Design *t = c.find(row->target);
            QVERIFY2(t && t->kind == WindowKind::TermPage, row->target.c_str());
        }
        int termPages = 0;
        for (const Design &d : c.all()) {
            if (d.kind != WindowKind::TermPage) continue;
            ++termPages;
            int buttons = 0;
            for (const Control &ctl : d.controls) {
                if (ctl.kind != ControlKind::Button) continue;
                ++buttons;
                QVERIFY2(std::holds_alternative<HideSelf>(ctl.onClick), d.name.c_str());
                // The button must fit inside the client area on both axes, right edge and bottom
                // edge included.
                QVERIFY2(ctl.geom.left + ctl.geom.width <= d.clientWidth, d.name.c_str());
                QVERIFY2(ctl.geom.top + ctl.geom.height <= d.clientHeight, d.name.c_str());
                const Control &definition = *d.find("Label2");
                // The button must not start above the bottom of Label2, with an overlap of at most
                // 15 allowed.
                QVERIFY2(ctl.geom.top >= definition.geom.top + definition.geom.height - 15, d.name.c_str());
            }
            QCOMPARE(buttons, 1);
        }
        // The catalogue declares 47 term pages, and each one has exactly one button, which hides
        // its own page.
        QCOMPARE(termPages, 47);
    }
};

// QTEST_MAIN creates a full QApplication, which these tests need because they make real windows.
QTEST_MAIN(Pages)
#include "test_pages.moc"
