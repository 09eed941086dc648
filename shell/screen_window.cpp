/*
 * Builds one top-level window from a Design: a canvas in the design's back colour carries one
 * widget per control, placed in pixels converted from twips, with a menu bar above when the design
 * has one. Every click, pick, change and menu choice is handed as the control's Action, with this
 * window, to Screens::run. The constructor builds controls, then the focus chain, then the menu,
 * and only then sizes and places the window, since the size includes the menu bar. A close that is
 * accepted emits closing, and the window then deletes itself.
 */
#include "screen_window.h"

#include "look.h"
#include "screens.h"
#include "widgets.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace shell {

namespace {

// The system's "icon" mouse pointer: a small square in a square.
QCursor iconPointer()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 13, 13);
    p.setBrush(Qt::black);
    p.drawRect(5, 5, 5, 5);
    // The painter must finish before the pixmap is turned into a cursor.
    p.end();
    // Hot spot at (7, 7), near the middle of the outer square, which runs from 1 to 14.
    return QCursor(pm, 7, 7);
}

void setColours(QWidget *w, QPalette::ColorRole backRole, QPalette::ColorRole foreRole,
                std::optional<Colour> back, std::optional<Colour> fore)
{
    // Starts from the widget's own palette, so an absent colour leaves its role unchanged, and
    // system colours are resolved against this palette.
    QPalette pal = w->palette();
    if (back) pal.setColor(backRole, qtColour(*back, pal));
    if (fore) pal.setColor(foreRole, qtColour(*fore, pal));
    w->setPalette(pal);
}

Qt::WindowFlags flagsOf(const Design &d)
{
    // With CustomizeWindowHint only the listed hints count: every window has a title, system menu
    // and close box, and minimise or maximise boxes only where the design asks.
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (d.minButton) f |= Qt::WindowMinimizeButtonHint;
    if (d.maxButton) f |= Qt::WindowMaximizeButtonHint;
    return f;
}

} // namespace

ScreenWindow::ScreenWindow(const Design &design, Screens &screens)
    : QMainWindow(nullptr, flagsOf(design)), design_(design), screens_(screens)
{
    setObjectName(fromDesign(design.name));
    // Once deleted, the window's QPointer in Screens turns null, and the next show builds a fresh
    // window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(fromDesign(design.caption));
    if (design.icon) setWindowIcon(companyIcon());

    canvas_ = new QWidget(this);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setAutoFillBackground(true);
    // Only the back colour is set; the window's text colour stays the palette's.
    setColours(canvas_, QPalette::Window, QPalette::WindowText, design.back, std::nullopt);
    canvas_->setFont(qtFont(design.font.value_or(fonts::MsSans)));
    setCentralWidget(canvas_);

    // Later siblings lie on top, so the first control of the design is built last.
    std::vector<std::pair<const Control *, QWidget *>> built;
    // Each control is paired with its widget by address, so the focus chain below can find the
    // widget; the pointers point into design_, which must outlive the window.
    for (auto it = design.controls.rbegin(); it != design.controls.rend(); ++it)
        built.emplace_back(&*it, build(*it));

    // Focus order: buttons and lists by tab index, design order breaking ties.
    std::vector<std::pair<int, std::size_t>> order;
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const auto k = design.controls[i].kind;
        // Only buttons and lists take part; labels and pictures never enter the chain.
        if (k == ControlKind::Button || k == ControlKind::List) order.emplace_back(design.controls[i].tabIndex, i);
    }
    // Pairs sort by tab index, then by design position: (2, 5) before (3, 0) before (3, 4).
    std::sort(order.begin(), order.end());
    for (auto [tab, i] : order) {
        const Control &c = design.controls[i];
        // A control with tabStop false keeps its sorted place but is left out, so it can never
        // take the first focus.
        if (!c.tabStop) continue;
        for (auto &[ctl, w] : built)
            if (ctl == &c) tabChain_.push_back(w);
    }
    // Links each widget to the next; with fewer than two widgets no order is set.
    for (std::size_t i = 1; i < tabChain_.size(); ++i) setTabOrder(tabChain_[i - 1], tabChain_[i]);

    if (design.menu) buildMenu(*design.menu);

    // The window grows by the bar's height so the canvas keeps the design's client size: 2820 by
    // 2265 twips with a 20-pixel bar gives 188 by 171 pixels.
    const int menuHeight = menuBar() && design.menu ? menuBar()->sizeHint().height() : 0;
    resize(px(design.clientWidth), px(design.clientHeight) + menuHeight);
    placeAtStart();

    if (list_) {
        // Runs after build() loaded the list, so loadText replaces the design text; unlike load(),
        // write() clears the pick and emits changed.
        if (design.loadText) list_->write(fromDesign(*design.loadText));
    }
}

QWidget *ScreenWindow::build(const Control &c)
{
    // Every rectangle is converted from twips: a left of 840 becomes 56 pixels.
    const QRect r(px(c.geom.left), px(c.geom.top), px(c.geom.width), px(c.geom.height));
    QWidget *w = nullptr;
    switch (c.kind) {
    case ControlKind::Label: {
        auto *l = new ClickLabel(canvas_);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignTop | (c.centred ? Qt::AlignHCenter : Qt::AlignLeft));
        l->setText(labelText(c.text));
        l->setAutoFillBackground(true);
        // A label with no colours of its own takes the system button face and text colours, not
        // the window's back.
        setColours(l, QPalette::Window, QPalette::WindowText, c.back.value_or(colour::SysButtonFace),
                   c.fore.value_or(colour::SysButtonText));
        l->setGeometry(r);
        // A box that reaches the window's right edge keeps its size, but its
        // words wrap short of the edge, so that none is cut there.
        const int clear = r.x() + r.width() - (px(design_.clientWidth) - 1);
        if (clear > 0) l->setContentsMargins(0, 0, clear, 0);
        bind(l, c.onClick);
        w = l;
        break;
    }
    case ControlKind::Button: {
        auto *b = new Button(QString(), canvas_);
        b->setText(fromDesign(c.text));
        b->setAutoDefault(false);
        b->setDefault(false);
        // A button off the Tab chain can still take focus by a click.
        b->setFocusPolicy(c.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        // Only graphical buttons get a back colour, which Button paints itself; others keep the
        // style's look.
        if (c.graphical) {
            setColours(b, QPalette::Button, QPalette::ButtonText, c.back.value_or(colour::SysButtonFace),
                       std::nullopt);
            b->setGraphical(true);
        }
        if (c.flat) b->setFlat(true);
        if (c.iconPointer) b->setCursor(iconPointer());
        b->setGeometry(r);
        bind(b, c.onClick);
        w = b;
        break;
    }
    case ControlKind::Picture: {
        auto *p = new ClickLabel(canvas_);
        const QPixmap pm = pixmap(c.picture);
        p->setPixmap(pm);
        // The label takes the pixmap's size; the design's width and height are not used.
        p->setGeometry(QRect(r.topLeft(), pm.size()));
        bind(p, c.onClick);
        w = p;
        break;
    }
    case ControlKind::List: {
        auto *l = new SizeList(canvas_);
        QStringList entries;
        for (const auto &e : c.entries) entries << fromDesign(e);
        l->load(fromDesign(c.text), entries);
        l->setFocusPolicy(c.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        setColours(l, QPalette::Base, QPalette::Text, std::nullopt, c.fore);
        const Face face = (c.font ? *c.font : design_.font.value_or(fonts::MsSans)).face;
        // Height depends on the face alone: 330 twips (22 pixels) for Arial, otherwise 315 (21),
        // whatever height the design gives.
        l->setGeometry(r.x(), r.y(), r.width(), face == Face::Arial ? px(330) : px(315));
        if (hasAction(c.onClick)) {
            const Action a = c.onClick;
            connect(l, &SizeList::picked, this, [this, a] { screens_.run(a, *this); });
        }
        if (hasAction(c.onChange)) {
            const Action a = c.onChange;
            connect(l, &SizeList::changed, this, [this, a] { screens_.run(a, *this); });
        }
        // Only one list is kept; as controls are built in reverse, with several lists this is the
        // first in design order.
        list_ = l;
        w = l;
        break;
    }
    }
    w->setObjectName(fromDesign(c.name));
    // A control font overrides the one inherited from the canvas.
    if (c.font) w->setFont(qtFont(*c.font));
    return w;
}

void ScreenWindow::bind(QObject *sender, const Action &action)
{
    // A control with no action gets no connection, so clicking it does nothing.
    if (!hasAction(action)) return;
    const Action a = action;
    const auto run = [this, a] { screens_.run(a, *this); };
    // Buttons are matched as QPushButton first; a sender that is neither type is left unconnected.
    if (auto *b = qobject_cast<QPushButton *>(sender)) connect(b, &QPushButton::clicked, this, run);
    else if (auto *l = qobject_cast<ClickLabel *>(sender)) connect(l, &ClickLabel::clicked, this, run);
}

void ScreenWindow::buildMenu(const MenuBar &bar)
{
    QMenuBar *mb = menuBar();
    // The bar stays inside the window on every platform, so the height added in the constructor is
    // really there.
    mb->setNativeMenuBar(false);
    for (const auto &t : bar) {
        QMenu *m = mb->addMenu(fromDesign(t.caption));
        m->setObjectName(fromDesign(t.name));
        if (hasAction(t.action)) {
            const Action a = t.action;
            // A title's action runs as its menu is about to open.
            connect(m, &QMenu::aboutToShow, this, [this, a] { screens_.run(a, *this); });
        }
        for (const auto &i : t.items) {
            QAction *act = m->addAction(fromDesign(i.caption));
            act->setObjectName(fromDesign(i.name));
            if (hasAction(i.action)) {
                const Action a = i.action;
                connect(act, &QAction::triggered, this, [this, a] { screens_.run(a, *this); });
            }
        }
    }
}

void ScreenWindow::placeAtStart()
{
    // The constructor has already resized, so the difference is the menu bar's height, zero
    // without one.
    const int menuHeight = size().height() - px(design_.clientHeight);
    switch (design_.start) {
    case StartPosition::CentreScreen:
    case StartPosition::CentreOwner: { // shows have no owner: centred on the screen
        const QScreen *s = QGuiApplication::primaryScreen();
        // With no primary screen the window keeps the system's placement.
        if (!s) break;
        QRect r(QPoint(0, 0), size());
        r.moveCenter(s->availableGeometry().center());
        setGeometry(r);
        break;
    }
    case StartPosition::Stored:
        // Stored 5340, 825 puts the canvas at 356, 55 pixels; the window is raised by the menu
        // height so the bar sits above that point.
        setGeometry(px(design_.storedLeft), px(design_.storedTop) - menuHeight, width(), height());
        break;
    case StartPosition::SystemDefault:
        break;
    }
}

void ScreenWindow::focusFirst()
{
    // With an empty chain focus is left to Qt.
    if (!tabChain_.empty()) tabChain_.front()->setFocus(Qt::OtherFocusReason);
}

void ScreenWindow::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // Runs on every show, so each time a screen reappears focus goes back to its first control.
    focusFirst();
}

void ScreenWindow::closeEvent(QCloseEvent *e)
{
    QMainWindow::closeEvent(e);
    // Only an accepted close is reported, so Screens drops a window only when it really closes.
    if (e->isAccepted()) emit closing(this);
}

} // namespace shell
