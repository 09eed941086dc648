#include "widgets.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>
#include <QSignalBlocker>

namespace shell {

void ClickLabel::mousePressEvent(QMouseEvent *e)
{
    pressed_ = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(e);
    if (click) emit clicked();
}

bool Button::event(QEvent *e)
{
    // QPushButton answers its access key with a click a moment later, when
    // another answer may already have hidden its window; press it now.
    if (e->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(e)->isAmbiguous()) {
        click();
        return true;
    }
    return QPushButton::event(e);
}

void Button::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void Button::setGraphical(bool on)
{
    graphical_ = on;
    update();
}

void Button::paintEvent(QPaintEvent *e)
{
    if (!graphical_) {
        QPushButton::paintEvent(e);
        return;
    }
    // Drawn in its own back colour with a 3-D edge (none when flat).
    QPainter p(this);
    const QPalette &pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Button));
    if (!isFlat()) qDrawWinButton(&p, rect(), pal, isDown());
    const int shift = isDown() ? 1 : 0;
    const QRect textRect = rect().adjusted(3 + shift, 3 + shift, -3 + shift, -3 + shift);
    style()->drawItemText(&p, textRect, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, pal,
                          isEnabled(), text(), QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        opt.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
    }
}

SizeList::SizeList(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);      // typing must change nothing but the text
    setDuplicatesEnabled(true);
    setMaxVisibleItems(8);
    lineEdit()->installEventFilter(this);
    // QComboBox picks the entry whose text the field holds when an edit is
    // finished (focus leaving the field); typed text is never a pick here.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

    connect(this, &QComboBox::activated, this, [this](int index) {
        // Picking the entry already current leaves a text the user edited
        // since; the pick always shows the entry's text, from its start.
        setTextQuietly(itemText(index));
        pick_ = index;
        emit picked(index);
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        pick_ = -1;
        emit changed();
    });
}

void SizeList::load(const QString &designText, const QStringList &entries)
{
    const QSignalBlocker block(this);
    clear();
    addItems(entries);
    setCurrentIndex(-1);
    setTextQuietly(designText);
    pick_ = -1;
}

QString SizeList::text() const { return lineEdit()->text(); }

void SizeList::write(const QString &text)
{
    pick_ = -1;
    dropStaleCurrent();
    setTextQuietly(text);
    emit changed();
}

void SizeList::setTextQuietly(const QString &text)
{
    const QSignalBlocker block(this);
    const QSignalBlocker blockEdit(lineEdit());
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(0); // shown from its start, not scrolled to its end
}

// QComboBox's current entry is what its drop-down highlights and where its
// arrow keys start; it follows the pick, so with no entry picked there is
// none. Dropping it empties the field, so the field is put back as it was.
void SizeList::dropStaleCurrent()
{
    if (pick_ >= 0 || currentIndex() < 0) return;
    QLineEdit *edit = lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const int start = edit->selectionStart();
    const int length = edit->selectionLength();
    const bool modified = edit->isModified();
    const QSignalBlocker block(this);
    const QSignalBlocker blockEdit(edit);
    setCurrentIndex(-1);
    edit->setText(text);
    if (length > 0) edit->setSelection(cursor == start ? start + length : start, cursor == start ? -length : length);
    else edit->setCursorPosition(cursor);
    edit->setModified(modified);
}

void SizeList::showPopup()
{
    QComboBox::showPopup();
    // A text the user typed leaves the last pick current; the list shows no
    // highlight for it. (Dropping the current entry here would lose the
    // field's undo.)
    if (pick_ < 0) {
        view()->selectionModel()->clear();
        view()->scrollToTop();
    }
}

void SizeList::keyPressEvent(QKeyEvent *e)
{
    // The arrow keys in the closed field pick from the entry picked, or from
    // the top while none is.
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        dropStaleCurrent();
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(e);
}

void SizeList::focusInEvent(QFocusEvent *e)
{
    QComboBox::focusInEvent(e);
    // Tabbing in selects the whole text and so scrolls to its end; a text the
    // program put there (not one the user edited) stays shown from its start,
    // still wholly selected.
    QLineEdit *edit = lineEdit();
    const int length = int(edit->text().size());
    if (!edit->isModified() && length > 0 && edit->selectionLength() == length && edit->cursorPosition() == length)
        edit->setSelection(length, -length);
}

bool SizeList::eventFilter(QObject *o, QEvent *e)
{
    // Enter in the text field is no pick, even where the text spells an entry.
    if (o == lineEdit() && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return true;
    }
    return QComboBox::eventFilter(o, e);
}

void SizeList::wheelEvent(QWheelEvent *e)
{
    // The wheel scrolls nothing into the list's text.
    e->ignore();
}

} // namespace shell
