// Where a new child window opens, and the least size of a graph window.
#include "WindowPlacement.h"

#include <gtest/gtest.h>

namespace vorlan::app {
namespace {

TEST(WindowPlacement, OverlapIsTheSharedArea) {
    EXPECT_EQ(OverlapArea({0, 0, 100, 100}, {50, 60, 100, 100}), 50 * 40);
    EXPECT_EQ(OverlapArea({0, 0, 100, 100}, {100, 0, 50, 50}), 0); // touching edges
    EXPECT_EQ(OverlapArea({0, 0, 10, 10}, {20, 20, 5, 5}), 0);
}

TEST(WindowPlacement, ANewWindowGoesWhereItCoversTheFewestOthers) {
    const WindowRect area{0, 0, 1000, 700};
    // nothing open: the top-left corner
    EXPECT_EQ(PlaceNewWindow(area, {}, 400, 300), (WindowRect{0, 0, 400, 300}));
    // the table window on the left: beside it, at the top
    EXPECT_EQ(PlaceNewWindow(area, {{0, 0, 500, 400}}, 400, 300), (WindowRect{500, 0, 400, 300}));
    // the top is taken across the whole width: below, at the left
    EXPECT_EQ(PlaceNewWindow(area, {{0, 0, 1000, 400}}, 400, 300),
              (WindowRect{0, 400, 400, 300}));
    // no free place: the least covered one. A window 600 wide over the full height and a
    // band on the right above 200: a 500 x 300 window can cover as little as 100 x 300 of
    // the tall one, at the right edge below the band
    const WindowRect left{0, 0, 600, 700};
    const WindowRect band{600, 0, 400, 200};
    EXPECT_EQ(PlaceNewWindow(area, {left, band}, 500, 300), (WindowRect{500, 200, 500, 300}));
    // always inside the area
    for (const WindowRect& placed :
         {PlaceNewWindow(area, {{0, 0, 990, 690}}, 400, 300),
          PlaceNewWindow({10, 20, 300, 200}, {{0, 0, 50, 50}}, 100, 100)}) {
        EXPECT_GE(placed.x, 0);
        EXPECT_GE(placed.y, 0);
    }
    const WindowRect inside = PlaceNewWindow({10, 20, 300, 200}, {}, 100, 100);
    EXPECT_EQ(inside, (WindowRect{10, 20, 100, 100}));
}

TEST(WindowPlacement, AWindowLargerThanTheAreaIsShortenedToIt) {
    EXPECT_EQ(PlaceNewWindow({0, 0, 800, 500}, {{0, 0, 100, 100}}, 1200, 900),
              (WindowRect{0, 0, 800, 500}));
    EXPECT_EQ(PlaceNewWindow({0, 0, 800, 500}, {}, 900, 200), (WindowRect{0, 0, 800, 200}));
}

TEST(WindowPlacement, AGraphStaysReadableWithinTheArea) {
    EXPECT_EQ(ReadableGraphSize({0, 0, 1400, 900}), kReadableGraphSize);
    EXPECT_EQ(ReadableGraphSize({0, 0, 400, 300}), (WindowSize{400, 300}));
}

TEST(WindowPlacement, TheMainWindowIsKeptAsOneSettingAndComesBackOnTheScreen) {
    const SavedWindow left{{120, 80, 1280, 860}, true};
    EXPECT_EQ(SavedWindowText(left), "120,80,1280,860,1");
    EXPECT_EQ(ParseSavedWindow("120,80,1280,860,1"), left);
    EXPECT_EQ(ParseSavedWindow("-20,0,800,600,0"), (SavedWindow{{-20, 0, 800, 600}, false}));
    for (const char* broken : {"", "1,2,3", "120,80,1280,860,1,9", "a,b,c,d,e", "0,0,50,50,0",
                               "0,0,800,600,2", "0;0;800;600;0", "0,0,800,600,0 "})
        EXPECT_FALSE(ParseSavedWindow(broken).has_value()) << broken;
    const WindowRect screen{0, 0, 1920, 1050};
    EXPECT_EQ(FitOnScreen({100, 100, 1000, 700}, screen), (WindowRect{100, 100, 1000, 700}));
    // left on a second screen to the right: back on this one, same size
    EXPECT_EQ(FitOnScreen({2500, 300, 1000, 700}, screen), (WindowRect{920, 300, 1000, 700}));
    // larger than the screen: shortened to it
    EXPECT_EQ(FitOnScreen({-50, -50, 2400, 1400}, screen), screen);
}

} // namespace
} // namespace vorlan::app
