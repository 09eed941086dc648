// Application-wide set-up shared by the program, its tests and benchmarks,
// and the program's end.
#pragma once

#include <QObject>

class QApplication;

namespace shell {

// Ends the program once none of its windows is visible any more, however the
// last one went: its close box, a page's Close Window, or a go-to that hid
// it. Every hide or close of a window asks for a look once the handler at
// work has run to its end, so the moment inside a hide-first go-to when no
// window is visible does not end anything.
class ProgramEnd : public QObject {
    Q_OBJECT
public:
    explicit ProgramEnd(QObject *parent = nullptr);

    // Whether any window of the program (not a menu or drop-down) is visible.
    static bool anyWindowVisible();

signals:
    // Raised as the program asks its event loop to end.
    void ending();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void look();
    bool asked_ = false;
};

// Style, default font, menu bar behaviour and the program's end; call once
// after QApplication. Returns the application's one ProgramEnd.
ProgramEnd &setUpApplication(QApplication &app);

} // namespace shell
