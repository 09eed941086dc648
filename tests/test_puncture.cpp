// Roads through the puncture guide on the real catalogue: from the start
// screen through the real windows to a verdict, with the odd turns of the
// guide (Back targets that skip screens, show-first Start Over and Section
// Repair, the list that moves on at a pick, menus that act when opened, and
// focus orders that put "!" or "<" first).
#include "support.h"

#include "app.h"

#include <QLineEdit>
#include <QMenu>

using namespace shell;
using namespace testing;

namespace {

// The verdict shared by the Q and V results; the V 1/8 row and the row where Enter presses "!" on
// frmQpatch both compare their label against this one string.
const QString kVozoruz10 = "Duvuror suggests you use a Vozoruz 10 Repair Unit.";
// Advice shown on frmSsorry; the H 3/8 row ends on frmSsorry with this text, so the H size
// question reaches the same advice screen as the S one.
const QString kTrySection = "The information you've provided suggests you try a Section Repair.";

} // namespace

// Puncture relies on GuideTest for s_ and checkRoad; init replaces s_ with a new Screens before
// every row, so no row works on the Screens object of the row before it.
class Puncture : public GuideTest {
    Q_OBJECT

private slots:
    // Each road starts where its first step says.
    void init() { s_ = std::make_unique<Screens>(); }

    // Each row is one road: its steps in the form step() reads, the wizard screen expected at the
    // end with one label's text, the final shows and hides when their order is the point, and the
    // pages left open beside the screen.
    void roads_data()
    {
        QTest::addColumn<QStringList>("steps");
        // roads() removes this name from the visible screens before comparing the rest with pages,
        // so it must be the only wizard screen left showing.
        QTest::addColumn<QString>("shown");     // the one visible wizard screen at the end
        QTest::addColumn<QString>("label");     // a control of it ...
        QTest::addColumn<QString>("text");      // ... and its text
        // An empty list means order is not checked; for example "show frmTypeofrepair" before
        // "hide frmQpatch" pins Start Over as show-first.
        QTest::addColumn<QStringList>("last");  // the last shows and hides, where the order matters
        QTest::addColumn<QStringList>("pages"); // the pages open at the end

        // Passenger and truck roads share a start (Puncture Repair, then the tire type), and
        // radial or bias extends it, so each row spells out only the steps after the split.
        const QStringList passenger{"frmTypeofrepair/cmdPunctureRepair", "frmTypeoftire/cmdPassenger"};
        const QStringList radial = passenger + QStringList{"frmRadialorBias/cmdRadial"};
        const QStringList bias = passenger + QStringList{"frmRadialorBias/cmdBias"};
        const QStringList truck{"frmTypeofrepair/cmdPunctureRepair", "frmTypeoftire/cmdTruck"};
        const QStringList truckRadial = truck + QStringList{"frmTruckRadialorBias/cmdRadial"};
        const QStringList truckBias = truck + QStringList{"frmTruckRadialorBias/cmdBias"};

        // Passenger radial.
        QTest::newRow("Q, 1/4, Back skips the size question")
            << radial + QStringList{"frmSizeofTire/cmdQ", "frmHowBigQ/item:mnuRadialSidewallInjury",
                                    "frmHowBigQ/cmdOnefourth", "frmQpatch/cmdBack"}
            << "frmSizeofTire" << "lblQuestion" << "What is the tire speed rating?"
            << QStringList{"hide frmQpatch", "show frmSizeofTire"} << QStringList{"frmSidewall"};
        // Here Start Over shows the start screen before hiding frmQpatch, the reverse of the Back
        // order in the row above.
        QTest::newRow("Q result, Start Over shows first")
            << radial + QStringList{"frmSizeofTire/cmdQ", "frmHowBigQ/cmdOneeight", "frmQpatch/cmdStartover"}
            << "frmTypeofrepair" << "Question" << "What type of repair do you have?"
            << QStringList{"show frmTypeofrepair", "hide frmQpatch"} << QStringList{};
        // Opening the Attention menu title acts by itself, with no item chosen: frmAttention opens
        // as a page and frmVpatch stays the shown screen.
        QTest::newRow("V, 1/8, Attention menu acts when opened")
            << radial + QStringList{"frmSizeofTire/cmdV", "frmHowBigV/cmdOne", "frmVpatch/menu:mnuAttention"}
            << "frmVpatch" << "lblSuggession" << kVozoruz10 << QStringList{} << QStringList{"frmAttention"};
        // The H road lands on frmSsorry, the screen the S road uses for the same advice.
        QTest::newRow("H, 3/8 shares the S advice")
            << radial + QStringList{"frmSizeofTire/cmdH", "frmHowBigH/cmdThree"}
            << "frmSsorry" << "lblSorry" << kTrySection << QStringList{} << QStringList{};
        // Section Repair from frmSsorry hides first, while the Z row below shows first; together
        // they pin both orders.
        QTest::newRow("3/8 advice, Section Repair hides first")
            << radial + QStringList{"frmSizeofTire/cmdS", "frmHowBigS/cmdThreeeight", "frmSsorry/cmdSectionRepair"}
            << "frmSectionRepair" << "Question" << "What type of tire do you have?"
            << QStringList{"hide frmSsorry", "show frmSectionRepair"} << QStringList{};
        // The Glossary menu opens frmGlossary1, which stays listed in pages after Section Repair
        // has moved on.
        QTest::newRow("Z, 1/4 advice, Glossary menu, Section Repair shows first")
            << radial + QStringList{"frmSizeofTire/cmdZ", "frmHowBigZ/cmdTwo", "frmZsorry/menu:mnuGlossary",
                                    "frmZsorry/cmdSectionRepair"}
            << "frmSectionRepair" << "Question" << "What type of tire do you have?"
            << QStringList{"show frmSectionRepair", "hide frmZsorry"} << QStringList{"frmGlossary1"};

        // Enter presses the control that comes first in the screen's own focus
        // order, which on some screens is "!" or "<".
        QTest::newRow("Q size question, Enter presses \"!\"")
            << radial + QStringList{"frmSizeofTire/cmdQ", "frmHowBigQ/enter"} << "frmHowBigQ" << "lblQuestion"
            << "What size is the injury?" << QStringList{} << QStringList{"frmAttention"};
        // "!" comes first in frmQpatch's focus order, so Enter opens frmAttention and frmQpatch
        // remains the shown screen.
        QTest::newRow("Q result, Enter presses \"!\"")
            << radial + QStringList{"frmSizeofTire/cmdQ", "frmHowBigQ/cmdOnefourth", "frmQpatch/enter"}
            << "frmQpatch" << "lblSuggestion" << kVozoruz10 << QStringList{} << QStringList{"frmAttention"};
        // Two Enters: on frmHowBigS the first one leads to frmSpatch, and there the second presses
        // Start Over, which hides first on this screen.
        QTest::newRow("S result, Enter presses Start Over")
            << radial + QStringList{"frmSizeofTire/cmdS", "frmHowBigS/enter", "frmSpatch/enter"}
            << "frmTypeofrepair" << "Question" << "What type of repair do you have?"
            << QStringList{"hide frmSpatch", "show frmTypeofrepair"} << QStringList{};

        // Passenger bias.
        QTest::newRow("bias 20-24 ply")
            << bias + QStringList{"frmBiasInjury/cmdOneFourth", "frmBias/cmd20ply"}
            << "frm20ply" << "lblSuggestion" << "Duvuror suggests a ZV 4-2 pRepair Unit." << QStringList{}
            << QStringList{};
        // Back on frm16ply lands on frmBias, the ply question, not on frmBiasInjury, the size
        // question the road passed through.
        QTest::newRow("bias 16 ply, Back skips the size question")
            << bias + QStringList{"frmBiasInjury/cmdOneFourth", "frmBias/cmd16ply", "frm16ply/cmdBack"}
            << "frmBias" << "lblQuestion" << "What is the tire ply rating?" << QStringList{} << QStringList{};
        // The text is compared exactly, spelling included, so the expected string must match the
        // design character for character.
        QTest::newRow("bias other size refused")
            << bias + QStringList{"frmBiasInjury/cmdOther"} << "frmOther" << "lblSuggestion"
            << "Do not try to perform a puncture repair on a injury larger then 1/4\", we recommend a section repair."
            << QStringList{} << QStringList{};
        // The expected text ends in a space; the comparison is exact, so that space has to stay.
        QTest::newRow("bias 6 ply result, Enter presses \"!\"")
            << bias + QStringList{"frmBiasInjury/cmdOneFourth", "frmBias/cmd6ply", "frm6ply/enter"} << "frm6ply"
            << "lblSuggestion" << "Duvuror suggests a ZV 2 Repair Unit. " << QStringList{}
            << QStringList{"frmAttention"};

        // Truck radial: any pick moves on; typing does not.
        QTest::newRow("truck radial, group III, 3/8")
            << truckRadial + QStringList{"frmTruckRadialSizeofTire/pick:2", "frmTruckHowBig/cmdThree"}
            << "frmTruckUnit12" << "lblSuggestion" << "Duvuror suggests you use a Vozoruz 12 Repair Unit."
            << QStringList{} << QStringList{};
        // pick:0 moves on to frmTruckHowBig at once, with no confirm step, and Start Over from
        // frmTruckUnit10 shows first.
        QTest::newRow("truck radial, pick moves on first, Start Over shows first")
            << truckRadial + QStringList{"frmTruckRadialSizeofTire/pick:0", "frmTruckHowBig/cmdTwo",
                                         "frmTruckUnit10/cmdStartOver"}
            << "frmTypeofrepair" << "Question" << "What type of repair do you have?"
            << QStringList{"show frmTypeofrepair", "hide frmTruckUnit10"} << QStringList{};
        // After Back, Combo1 still shows the text of entry 1, the group picked on the way in.
        QTest::newRow("truck radial, Back keeps the picked group")
            << truckRadial + QStringList{"frmTruckRadialSizeofTire/pick:1", "frmTruckHowBig/cmdBack"}
            << "frmTruckRadialSizeofTire" << "Combo1" << "Group II - 8.25 - 10.00,  9R - 11R,  235/ - 285/"
            << QStringList{"hide frmTruckHowBig", "show frmTruckRadialSizeofTire"} << QStringList{};
        // Typing an entry's text without picking leaves the screen in place, and Combo1 keeps the
        // typed text.
        QTest::newRow("truck radial, typing an entry does not move on")
            << truckRadial
                   + QStringList{"frmTruckRadialSizeofTire/type:Group I - 6.00 - 7.50,  7R - 8.5R,  205/ - 225/"}
            << "frmTruckRadialSizeofTire" << "Combo1" << "Group I - 6.00 - 7.50,  7R - 8.5R,  205/ - 225/"
            << QStringList{} << QStringList{};
        // "<" comes first in this screen's focus order, and its go-to shows the ply screen before
        // hiding the size list.
        QTest::newRow("truck tire size list, Enter presses \"<\", which shows first")
            << truckRadial + QStringList{"frmTruckRadialSizeofTire/enter"} << "frmTruckRadialorBias" << "lblQuestion"
            << "Chose the type of tire ply."
            << QStringList{"show frmTruckRadialorBias", "hide frmTruckRadialSizeofTire"} << QStringList{};

        // Truck bias.
        QTest::newRow("truck bias 16 ply, 3/8")
            << truckBias + QStringList{"frmTruckBias/cmd16ply", "frmTruckInjury16ply/cmdThreeEight"}
            << "frmTruck16plyZV4" << "lblSuggestion" << "Duvuror suggests a ZV 4-2 Repair Unit." << QStringList{}
            << QStringList{};
        // Back from frmTruck20ply73 skips frmTruckInjury20ply and returns to the ply question.
        QTest::newRow("truck bias 20-24 ply, 3/8, Back skips the size question")
            << truckBias + QStringList{"frmTruckBias/cmd20ply", "frmTruckInjury20ply/cmdThreeEight",
                                       "frmTruck20ply73/cmdBack"}
            << "frmTruckBias" << "lblQuestion" << "What is the tire ply rating?"
            << QStringList{"hide frmTruck20ply73", "show frmTruckBias"} << QStringList{};
        // From frmTruckOther, Section Repair shows first, the reverse of frmSsorry's Section
        // Repair.
        QTest::newRow("truck bias 4 ply other sizes, Section Repair shows first")
            << truckBias + QStringList{"frmTruckBias/cmd4ply", "frmTruckInjury4ply/cmdOther",
                                       "frmTruckOther/cmdSectionRepair"}
            << "frmSectionRepair" << "Question" << "What type of tire do you have?"
            << QStringList{"show frmSectionRepair", "hide frmTruckOther"} << QStringList{};
        // The go-to from frmTruckInjury18ply to frmTruckOther shows first, so last is checked even
        // without a Back or Start Over.
        QTest::newRow("truck bias 18 ply other size refused")
            << truckBias + QStringList{"frmTruckBias/cmd18ply", "frmTruckInjury18ply/cmdOther"}
            << "frmTruckOther" << "lblSuggestion"
            << "Do not try to perform a puncture repair on a injury larger then 3/8\", we recommend a section repair."
            << QStringList{"show frmTruckOther", "hide frmTruckInjury18ply"} << QStringList{};
        // Enter presses "<" here too, but this "<" hides first, unlike the one on the truck size
        // list.
        QTest::newRow("truck bias 4 ply, Enter presses \"<\"")
            << truckBias + QStringList{"frmTruckBias/cmd4ply", "frmTruckInjury4ply/enter"} << "frmTruckBias"
            << "lblQuestion" << "What is the tire ply rating?"
            << QStringList{"hide frmTruckInjury4ply", "show frmTruckBias"} << QStringList{};
    }

    void roads()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QStringList, last);
        QFETCH(QStringList, pages);
        // A road whose first step begins with "show:" opens its own first screen; every other road
        // begins on the start screen.
        if (!steps.first().startsWith("show:")) s_->show("frmTypeofrepair");
        checkRoad(*s_, steps, shown, label, text, last);
        // Once checkRoad has recorded a failure, the page comparison is skipped so a road that
        // went astray reports only its first fault.
        if (QTest::currentTestFailed()) return;
        // Whatever is still visible besides the shown screen must equal pages, in the same order,
        // since QCOMPARE on lists compares position by position.
        QStringList open = visibleScreens();
        open.removeAll(shown);
        QCOMPARE(open, pages);
    }

    // The two ply questions: Tab walks the buttons in an order of their own,
    // and "20-24 ply" comes only after "<" and "!".
    void plyFocusOrder_data()
    {
        QTest::addColumn<QString>("screen");
        // The walk wraps: each list ends with its first entry again, showing that one Tab after
        // cmd20ply returns to the start.
        QTest::addColumn<QStringList>("order"); // from the focus at show, one Tab at a time
        QTest::newRow("passenger") << "frmBias"
                                   << QStringList{"cmd4ply",  "cmd6ply",    "cmd8ply",  "cmd10ply",
                                                  "cmd12ply", "cmd14ply",   "cmd16ply", "cmd18ply",
                                                  "cmdBack",  "cmdWarning", "cmd20ply", "cmd4ply"};
        QTest::newRow("truck") << "frmTruckBias"
                               << QStringList{"cmd18ply", "cmd16ply",   "cmd14ply", "cmd12ply",
                                              "cmd10ply", "cmd8ply",    "cmd6ply",  "cmd4ply",
                                              "cmdBack",  "cmdWarning", "cmd20ply", "cmd18ply"};
    }

    void plyFocusOrder()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, order);
        QVERIFY(s_->show(screen.toStdString()));
        // focusWidget() reports focus only within the active window, so the screen is made active
        // before its first focused control is read.
        QApplication::setActiveWindow(s_->existing(screen.toStdString()));
        QStringList walked{QApplication::focusWidget()->objectName()};
        // One Tab per entry after the first: twelve entries take eleven Tabs.
        while (walked.size() < order.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, order);
    }

    // Three screens are built but no handler of any screen leads to them.
    void unreachableScreensStayUnreachable()
    {
        // Each of the three must exist in the catalogue, and no design's go-to targets may name
        // it.
        for (const char *screen : {"frmVsorry", "frmHsorry", "frmTruckBiasInjury"}) {
            QVERIFY(catalogue().find(screen));
            for (const Design &d : catalogue().all())
                for (const auto &t : targetsOf(d))
                    QVERIFY2(t != screen, qPrintable(QString::fromStdString(d.name) + " shows " + screen));
        }
    }
};

// QTEST_MAIN creates the application and runs every private slot, with each _data slot feeding
// rows to the test of the same name.
QTEST_MAIN(Puncture)
#include "test_puncture.moc"
