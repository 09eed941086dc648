// The one window class: it builds itself from a Design and hands every
// handler to the registry of screens.
#pragma once

#include "design.h"

#include <QMainWindow>

#include <vector>

namespace shell {

class Screens;
class SizeList;

class ScreenWindow : public QMainWindow {
    Q_OBJECT
public:
    ScreenWindow(const Design &design, Screens &screens);

    const Design &design() const { return design_; }
    SizeList *sizeList() const { return list_; }
    QWidget *canvas() const { return canvas_; }

    // Focus to the first control in tab order that the Tab key reaches.
    void focusFirst();

signals:
    void closing(ScreenWindow *self);

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QWidget *build(const Control &c);
    void buildMenu(const MenuBar &bar);
    void placeAtStart();
    void bind(QObject *sender, const Action &action);

    const Design &design_;
    Screens &screens_;
    QWidget *canvas_ = nullptr;
    SizeList *list_ = nullptr;
    std::vector<QWidget *> tabChain_;
};

} // namespace shell
