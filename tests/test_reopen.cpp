// Every declared window, closed with its close box and named again, comes
// back as designed: its list's design or load text with no entry picked, at
// its start position, as a new instance in the screen's slot.
#include "support.h"

#include "look.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

using namespace shell;
using namespace testing;

namespace {

QPoint clientCorner(ScreenWindow *w) { return w->canvas()->mapToGlobal(QPoint(0, 0)); }

} // namespace

class Reopen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        quietOffscreen();
        setUpApplication(*qApp);
    }

    void everyWindowComesBackAsDesigned()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        for (const std::string &name : catalogue().names()) {
            const QString where = QString::fromStdString(name);
            const Design &d = *catalogue().find(name);
            Screens s;
            QVERIFY2(s.show(name), qPrintable(where));
            QPointer<ScreenWindow> w = s.existing(name);

            // First load: at its start position.
            const QRect start = w->geometry();
            if (d.start == StartPosition::Stored)
                QVERIFY2(clientCorner(w) == QPoint(px(d.storedLeft), px(d.storedTop)), qPrintable(where));
            if (d.start == StartPosition::CentreScreen || d.start == StartPosition::CentreOwner)
                QVERIFY2((start.center() - screen.center()).manhattanLength() <= 2, qPrintable(where));

            // Change what a user can change: the list's text and pick, the place.
            SizeList *list = w->sizeList();
            if (list) {
                list->lineEdit()->setFocus();
                list->lineEdit()->selectAll();
                QTest::keyClicks(list->lineEdit(), "zz");
                list->setFocus();
                QTest::keyClick(list, Qt::Key_Down); // an arrow key picks
                if (!w->isVisible()) s.show(name); // the pick moved on; the user comes back
                QVERIFY2(list->pick() >= 0, qPrintable(where));
            }
            w->move(w->pos() + QPoint(37, 23));

            QVERIFY2(w->close(), qPrintable(where));
            QVERIFY2(!s.existing(name), qPrintable(where));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(w.isNull(), qPrintable(where));

            QVERIFY2(s.show(name), qPrintable(where));
            ScreenWindow *again = s.existing(name);
            QVERIFY2(again && again->isVisible(), qPrintable(where));
            QVERIFY2(again->geometry() == start, qPrintable(where));
            if (const Control *designed = d.list()) {
                SizeList *l = again->sizeList();
                const QString text = fromDesign(d.loadText.value_or(designed->text));
                QVERIFY2(l->text() == text, qPrintable(where + ": " + l->text()));
                QVERIFY2(l->pick() == -1, qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(Reopen)
#include "test_reopen.moc"
