// Timing harness: start-up to the first shown window against a bare Qt
// window, the first go-to to a never-created screen, and creating every
// declared screen once. Prints medians in milliseconds.
#include "app.h"
#include "catalogue.h"
#include "screen_window.h"
#include "screens.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The samples are taken by value, so sorting leaves the caller's vector untouched. With 21 samples
// the index 21 / 2 = 10 is the exact middle; with 5 it is 2. An empty vector would be indexed out
// of range.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Wall time of one call of f in milliseconds: the nanosecond count divided by 1e6, so 2 500 000 ns
// comes out as 2.50.
double timeIt(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    shell::setUpApplication(app);
    const int runs = 21;

    // Timed once, before any Screens object is built here, and printed later beside the number of
    // names the catalogue holds.
    const double catalogueMs = timeIt([] { shell::catalogue(); });
    // The first go-to into a guide also declares the guides (once a process).
    double firstGuideMs = 0;
    {
        shell::Screens screens;
        screens.show("frmSectionRepair");
        // Measured a single time, outside the loop below, because a repeat in the same process
        // would no longer include declaring the guides. The exposure wait makes the span end only
        // when the target window is on screen.
        firstGuideMs = timeIt([&] {
            screens.goTo(*screens.existing("frmSectionRepair"), "frmSectionTruckRadialorBias",
                         shell::Order::HideFirst);
            (void)QTest::qWaitForWindowExposed(screens.existing("frmSectionTruckRadialorBias"));
        });
    }

    std::vector<double> bare, start, firstGoTo, everyScreen;
    // Each run builds a fresh Screens, so in it frmSectionRepair has never been created and the
    // go-to times its creation as well as its showing.
    for (int i = 0; i < runs; ++i) {
        // The baseline is an empty main window of the same 362 by 170 size. It is waited on until
        // exposed, the same way the start screen is timed.
        bare.push_back(timeIt([] {
            QMainWindow w;
            w.resize(362, 170);
            w.show();
            (void)QTest::qWaitForWindowExposed(&w);
        }));
        shell::Screens screens;
        start.push_back(timeIt([&] {
            screens.show("frmTypeofrepair");
            (void)QTest::qWaitForWindowExposed(screens.existing("frmTypeofrepair"));
        }));
        firstGoTo.push_back(timeIt([&] {
            screens.goTo(*screens.existing("frmTypeofrepair"), "frmSectionRepair", shell::Order::HideFirst);
            (void)QTest::qWaitForWindowExposed(screens.existing("frmSectionRepair"));
        }));
    }
    // Five runs. Each creates, through ensure, every name the catalogue lists in a fresh Screens,
    // without showing any of them.
    for (int i = 0; i < 5; ++i) {
        shell::Screens screens;
        everyScreen.push_back(timeIt([&] {
            for (const auto &name : screens.catalogue().names()) screens.ensure(name);
        }));
    }

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("catalogue declared at start (%zu windows in all): %.2f ms\n", shell::catalogue().names().size(), catalogueMs);
    std::printf("bare Qt window shown:                 %.2f ms (median of %d)\n", median(bare), runs);
    std::printf("start screen shown:                   %.2f ms (median of %d)\n", median(start), runs);
    std::printf("first go-to to a never-created screen: %.2f ms (median of %d)\n", median(firstGoTo), runs);
    std::printf("first go-to into a guide (declares them): %.2f ms (once)\n", firstGuideMs);
    std::printf("every declared screen created once:   %.2f ms (median of 5)\n", median(everyScreen));
    return 0;
}
