// The few widget kinds a window is built of.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace shell {

// A label or picture that reports a mouse click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();
protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
private:
    bool pressed_ = false;
};

// A command button: a click, Enter or the space bar while it has the focus,
// or its access key press it, each at once. No button is a default button.
class Button : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    void setGraphical(bool on);
protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
private:
    bool graphical_ = false;
};

// The size list: an editable drop-down whose text and picked entry are kept
// here, not in QComboBox's current index. A pick (mouse or arrow keys) raises
// picked() and no change; every edit by the user and every write() by a
// handler raise changed() and leave no entry picked.
//
// What the field shows matches what the guide will read: a text the program
// put there (a pick, a write, the design text) is shown from its start, so an
// entry's number stays in sight however wide the entry; while no entry is
// picked, the opened list highlights none and the arrow keys start from the
// top. Typed text is left as the user typed it.
class SizeList : public QComboBox {
    Q_OBJECT
public:
    explicit SizeList(QWidget *parent = nullptr);

    void load(const QString &designText, const QStringList &entries);
    QString text() const;
    int pick() const { return pick_; }   // -1: none
    void write(const QString &text);     // a handler's write
    void showPopup() override;

signals:
    void picked(int index);
    void changed();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;

private:
    void setTextQuietly(const QString &text);
    void dropStaleCurrent();
    int pick_ = -1;
};

} // namespace shell
