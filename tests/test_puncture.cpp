// Roads through the puncture guide on the real catalogue: from the start
// screen through the real windows to a verdict, with the odd turns of the
// guide (Back targets that skip screens, show-first Start Over and Section
// Repair, the list that moves on at a pick, menus that act when opened).
#include "support.h"

#include "app.h"

#include <QLineEdit>
#include <QMenu>

using namespace shell;
using namespace testing;

namespace {

const QString kVozoruz10 = "Duvuror suggests you use a Vozoruz 10 Repair Unit.";
const QString kTrySection = "The information you've provided suggests you try a Section Repair.";

} // namespace

class Puncture : public QObject {
    Q_OBJECT
    std::unique_ptr<Screens> s_;

private slots:
    void initTestCase()
    {
        quietOffscreen();
        setUpApplication(*qApp);
    }
    void init() { s_ = std::make_unique<Screens>(); }
    void cleanup() { s_.reset(); }

    void roads_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");     // the one visible wizard screen at the end
        QTest::addColumn<QString>("label");     // a control of it ...
        QTest::addColumn<QString>("text");      // ... and its text
        QTest::addColumn<QStringList>("last");  // the last shows and hides, where the order matters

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
            << QStringList{"hide frmQpatch", "show frmSizeofTire"};
        QTest::newRow("Q result, Start Over shows first")
            << radial + QStringList{"frmSizeofTire/cmdQ", "frmHowBigQ/cmdOneeight", "frmQpatch/cmdStartover"}
            << "frmTypeofrepair" << "Question" << "What type of repair do you have?"
            << QStringList{"show frmTypeofrepair", "hide frmQpatch"};
        QTest::newRow("V, 1/8, Attention menu acts when opened")
            << radial + QStringList{"frmSizeofTire/cmdV", "frmHowBigV/cmdOne", "frmVpatch/menu:mnuAttention"}
            << "frmVpatch" << "lblSuggession" << kVozoruz10 << QStringList{};
        QTest::newRow("H, 3/8 shares the S advice")
            << radial + QStringList{"frmSizeofTire/cmdH", "frmHowBigH/cmdThree"}
            << "frmSsorry" << "lblSorry" << kTrySection << QStringList{};
        QTest::newRow("3/8 advice, Section Repair hides first")
            << radial + QStringList{"frmSizeofTire/cmdS", "frmHowBigS/cmdThreeeight", "frmSsorry/cmdSectionRepair"}
            << "frmSectionRepair" << "Question" << "What type of tire do you have?"
            << QStringList{"hide frmSsorry", "show frmSectionRepair"};
        QTest::newRow("Z, 1/4 advice, Glossary menu, Section Repair shows first")
            << radial + QStringList{"frmSizeofTire/cmdZ", "frmHowBigZ/cmdTwo", "frmZsorry/menu:mnuGlossary",
                                    "frmZsorry/cmdSectionRepair"}
            << "frmSectionRepair" << "Question" << "What type of tire do you have?"
            << QStringList{"show frmSectionRepair", "hide frmZsorry"};

        // Passenger bias.
        QTest::newRow("bias 20-24 ply")
            << bias + QStringList{"frmBiasInjury/cmdOneFourth", "frmBias/cmd20ply"}
            << "frm20ply" << "lblSuggestion" << "Duvuror suggests a ZV 4-2 pRepair Unit." << QStringList{};
        QTest::newRow("bias 16 ply, Back skips the size question")
            << bias + QStringList{"frmBiasInjury/cmdOneFourth", "frmBias/cmd16ply", "frm16ply/cmdBack"}
            << "frmBias" << "lblQuestion" << "What is the tire ply rating?" << QStringList{};
        QTest::newRow("bias other size refused")
            << bias + QStringList{"frmBiasInjury/cmdOther"} << "frmOther" << "lblSuggestion"
            << "Do not try to perform a puncture repair on a injury larger then 1/4\", we recommend a section repair."
            << QStringList{};

        // Truck radial: any pick moves on; typing does not.
        QTest::newRow("truck radial, group III, 3/8")
            << truckRadial + QStringList{"frmTruckRadialSizeofTire/pick:2", "frmTruckHowBig/cmdThree"}
            << "frmTruckUnit12" << "lblSuggestion" << "Duvuror suggests you use a Vozoruz 12 Repair Unit."
            << QStringList{};
        QTest::newRow("truck radial, pick moves on first, Start Over shows first")
            << truckRadial + QStringList{"frmTruckRadialSizeofTire/pick:0", "frmTruckHowBig/cmdTwo",
                                         "frmTruckUnit10/cmdStartOver"}
            << "frmTypeofrepair" << "Question" << "What type of repair do you have?"
            << QStringList{"show frmTypeofrepair", "hide frmTruckUnit10"};
        QTest::newRow("truck radial, Back keeps the picked group")
            << truckRadial + QStringList{"frmTruckRadialSizeofTire/pick:1", "frmTruckHowBig/cmdBack"}
            << "frmTruckRadialSizeofTire" << "Combo1" << "Group II - 8.25 - 10.00,  9R - 11R,  235/ - 285/"
            << QStringList{"hide frmTruckHowBig", "show frmTruckRadialSizeofTire"};
        QTest::newRow("truck radial, typing an entry does not move on")
            << truckRadial
                   + QStringList{"frmTruckRadialSizeofTire/type:Group I - 6.00 - 7.50,  7R - 8.5R,  205/ - 225/"}
            << "frmTruckRadialSizeofTire" << "Combo1" << "Group I - 6.00 - 7.50,  7R - 8.5R,  205/ - 225/"
            << QStringList{};

        // Truck bias.
        QTest::newRow("truck bias 16 ply, 3/8")
            << truckBias + QStringList{"frmTruckBias/cmd16ply", "frmTruckInjury16ply/cmdThreeEight"}
            << "frmTruck16plyZV4" << "lblSuggestion" << "Duvuror suggests a ZV 4-2 Repair Unit." << QStringList{};
        QTest::newRow("truck bias 20-24 ply, 3/8, Back skips the size question")
            << truckBias + QStringList{"frmTruckBias/cmd20ply", "frmTruckInjury20ply/cmdThreeEight",
                                       "frmTruck20ply73/cmdBack"}
            << "frmTruckBias" << "lblQuestion" << "What is the tire ply rating?"
            << QStringList{"hide frmTruck20ply73", "show frmTruckBias"};
        QTest::newRow("truck bias 4 ply other sizes, Section Repair shows first")
            << truckBias + QStringList{"frmTruckBias/cmd4ply", "frmTruckInjury4ply/cmdOther",
                                       "frmTruckOther/cmdSectionRepair"}
            << "frmSectionRepair" << "Question" << "What type of tire do you have?"
            << QStringList{"show frmSectionRepair", "hide frmTruckOther"};
        QTest::newRow("truck bias 18 ply other size refused")
            << truckBias + QStringList{"frmTruckBias/cmd18ply", "frmTruckInjury18ply/cmdOther"}
            << "frmTruckOther" << "lblSuggestion"
            << "Do not try to perform a puncture repair on a injury larger then 3/8\", we recommend a section repair."
            << QStringList{"show frmTruckOther", "hide frmTruckInjury18ply"};
    }

    void roads()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QStringList, last);
        if (!steps.first().startsWith("show:")) s_->show("frmTypeofrepair");
        ShowHideLog log;
        for (const QString &st : steps) QVERIFY2(step(*s_, st), qPrintable(st));
        QCOMPARE(visibleWizardScreens(), QStringList{shown});
        QCOMPARE(textOf(*s_, shown, label), text);
        if (!last.isEmpty()) QCOMPARE(log.events.mid(log.events.size() - last.size()), last);
    }

    // Three screens are built but no handler of any screen leads to them.
    void unreachableScreensStayUnreachable()
    {
        for (const char *screen : {"frmVsorry", "frmHsorry", "frmTruckBiasInjury"}) {
            QVERIFY(catalogue().find(screen));
            for (const auto &d : catalogue().all())
                for (const auto &t : targetsOf(d))
                    QVERIFY2(t != screen, qPrintable(QString::fromStdString(d.name) + " shows " + screen));
        }
    }
};

QTEST_MAIN(Puncture)
#include "test_puncture.moc"
