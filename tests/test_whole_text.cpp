// What the user reads is whole: no label's words are cut by its window's
// right edge, a picked entry is shown from its start (its number in sight),
// and the opened list highlights the entry picked, or none while the field
// holds text that is no pick.
#include "support.h"

#include "look.h"

#include <QAbstractItemView>
#include <QImage>

using namespace shell;
using namespace testing;

namespace {

// Opens the real drop-down and clicks an entry with the mouse.
void pickWithMouse(SizeList *list, int row)
{
    list->showPopup();
    QAbstractItemView *view = list->view();
    const QModelIndex index = view->model()->index(row, list->modelColumn(), view->rootIndex());
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The cursor's place in a field as it paints; `before` is the width of the
// text left of the cursor.
int cursorPlace(QLineEdit *edit, int &before)
{
    edit->grab(); // a field settles its scroll when it paints
    before = edit->fontMetrics().horizontalAdvance(edit->text().left(edit->cursorPosition()));
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

// How far the field is scrolled past its text's start: 0 when the text is
// shown from its start. Measured against an empty field of the same make.
int scrolledPastStart(SizeList *list)
{
    QLineEdit *edit = list->lineEdit();
    QLineEdit empty;
    empty.setFrame(false);
    empty.setFont(edit->font());
    empty.setTextMargins(edit->textMargins());
    empty.resize(edit->size());
    int before = 0, none = 0;
    const int place = cursorPlace(edit, before);
    return cursorPlace(&empty, none) - (place - before);
}

// The row the opened drop-down highlights, -1 for none; closes it again.
int highlighted(SizeList *list)
{
    list->showPopup();
    const QModelIndex current = list->view()->currentIndex();
    const bool selected = list->view()->selectionModel()->isSelected(current);
    list->hidePopup();
    return current.isValid() && selected ? current.row() : -1;
}

} // namespace

class WholeText : public GuideTest {
    Q_OBJECT

private slots:
    // Every label whose box reaches its window's last column: its painted
    // words keep clear of that column, and wrapping them shorter loses no line
    // at the bottom of the box.
    void noLabelReachesTheLastColumn()
    {
        int atTheEdge = 0;
        for (const std::string &name : catalogue().names()) {
            ScreenWindow *w = s_->ensure(name);
            QVERIFY(w);
            const int lastColumn = px(w->design().clientWidth) - 1;
            for (ClickLabel *l : w->findChildren<ClickLabel *>()) {
                if (l->text().isEmpty() || l->geometry().right() < lastColumn) continue;
                const QString where = QString::fromStdString(name) + "/" + l->objectName();
                ++atTheEdge;
                const QImage shown = l->grab().toImage();
                const QRgb back = l->palette().color(QPalette::Window).rgb();
                for (int x = lastColumn - l->x(); x < shown.width(); ++x)
                    for (int y = 0; y < shown.height(); ++y)
                        QVERIFY2(shown.pixel(x, y) == back, qPrintable(where));
                const int bottom = qMin(l->height(), px(w->design().clientHeight) - l->y());
                const int wrapped = l->heightForWidth(l->width());
                const int asDesigned = l->heightForWidth(l->width() + l->contentsMargins().right());
                QVERIFY2(wrapped <= qMax(bottom, asDesigned), qPrintable(where));
            }
        }
        QVERIFY(atTheEdge > 0); // the warning's text is among them
    }

    // Every entry of every list, picked with the mouse, is shown from its
    // start; so it stays after the focus comes back to the field with Tab.
    void everyPickIsShownFromItsStart()
    {
        for (const std::string &name : catalogue().names()) {
            const Design &d = *catalogue().find(name);
            if (!d.list()) continue;
            Screens s;
            for (int row = 0; row < int(d.list()->entries.size()); ++row) {
                const QString where = QString("%1 entry %2").arg(QString::fromStdString(name)).arg(row);
                QVERIFY2(s.show(name), qPrintable(where));
                ScreenWindow *w = s.existing(name);
                SizeList *list = w->sizeList();
                pickWithMouse(list, row);
                QVERIFY2(list->pick() == row, qPrintable(where));
                QVERIFY2(list->text() == list->itemText(row), qPrintable(where));
                QVERIFY2(scrolledPastStart(list) == 0, qPrintable(where));

                if (!w->isVisible()) s.show(name); // the pick moved on; the user comes back
                QApplication::setActiveWindow(w);
                list->clearFocus();
                list->setFocus(Qt::TabFocusReason);
                QVERIFY2(list->hasFocus(), qPrintable(where));
                QVERIFY2(list->lineEdit()->selectedText() == list->text(), qPrintable(where));
                QVERIFY2(scrolledPastStart(list) == 0, qPrintable(where));
            }
        }
    }

    // The crown list of the truck radial guide: the highlight follows the
    // pick, and the prompt, typed text or the load text highlight nothing.
    void openedListHighlightsOnlyThePick()
    {
        const QStringList road{"frmTypeofrepair/cmdSectionRepair", "frmSectionRepair/cmdTruck",
                               "frmSectionTruckRadialorBias/cmdRadial", "frmSectionTruckRadialLocation/Command2"};
        for (const QString &st : road) QVERIFY2(step(*s_, st), qPrintable(st));
        ScreenWindow *w = s_->existing("frmSectionTruckRadialCrown");
        SizeList *list = w->sizeList();
        QCOMPARE(highlighted(list), -1); // the design text

        pickWithMouse(list, 4); // "3.   1/2" waits for GO!
        QCOMPARE(highlighted(list), 4);

        QVERIFY(click(*s_, "frmSectionTruckRadialCrown", "Image2"));
        QVERIFY(click(*s_, "frmSTRCrown3", "cmdBack"));
        QCOMPARE(list->text(), QString("Crown injury size.")); // the prompt
        QCOMPARE(highlighted(list), -1);

        // In the open list the keys still pick: from the top, with none highlighted.
        list->showPopup();
        QTest::keyClick(list->view(), Qt::Key_Down);
        QTest::keyClick(list->view(), Qt::Key_Down);
        QTest::keyClick(list->view(), Qt::Key_Return);
        QCOMPARE(list->pick(), 1);
        QCOMPARE(highlighted(list), 1);

        // Typed text: no highlight, and opening the list leaves the text and
        // the cursor where the user left them; an arrow key then picks from
        // the top.
        QApplication::setActiveWindow(w);
        list->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, "3/8 or so");
        list->lineEdit()->setCursorPosition(3);
        QCOMPARE(highlighted(list), -1);
        QCOMPARE(list->text(), QString("3/8 or so"));
        QCOMPARE(list->lineEdit()->cursorPosition(), 3);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->pick(), 0);

        // A load text.
        QVERIFY(s_->show("frmSectionTruckRadialShoulder"));
        QCOMPARE(highlighted(s_->existing("frmSectionTruckRadialShoulder")->sizeList()), -1);
    }
};

QTEST_MAIN(WholeText)
#include "test_whole_text.moc"
