#pragma once
// Where a new child window opens, and how small a graph window may become, without windows:
// plain rectangles in the pixels of the main window's work area.
#include <optional>
#include <string>
#include <vector>

namespace vorlan::app {

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// The area two rectangles share (0 when they do not meet).
long long OverlapArea(const WindowRect& a, const WindowRect& b);

// The place of a new window of `width` x `height` inside the visible `area`, where it covers
// the least of the `others` (the windows already open), summed; among equal places the
// highest, then the leftmost. A window larger than the area is shortened to it (the result's
// size says so) and placed at the area's corner.
WindowRect PlaceNewWindow(const WindowRect& area, const std::vector<WindowRect>& others,
                          int width, int height);

// The smallest size a graph window is given by Cascade, Tile or the user: the plot with its
// axes and legend stays readable (480 x 360), within the area when that is smaller.
struct WindowSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};
inline constexpr WindowSize kReadableGraphSize{480, 360};
WindowSize ReadableGraphSize(const WindowRect& area);

// The main window as it was left: its place and size when not maximised, and whether it was
// maximised. Kept as one setting, "x,y,width,height,maximised" ("120,80,1280,860,1").
struct SavedWindow {
    WindowRect normal;
    bool maximised = false;
    friend bool operator==(const SavedWindow&, const SavedWindow&) = default;
};
inline constexpr const char* kMainWindowSetting = "Main Window";
std::string SavedWindowText(const SavedWindow& window);
// Nothing for a text that is not five whole numbers, or a size below 100 x 100.
std::optional<SavedWindow> ParseSavedWindow(const std::string& text);

// The window moved (and, where it must, shortened) to lie within the screen's available
// area: a window left on a screen that is no longer there comes back.
WindowRect FitOnScreen(const WindowRect& window, const WindowRect& screen);

} // namespace vorlan::app
