/*
 * Window geometry in plain rectangles: the overlap of two rectangles, a search for the
 * least-covered place for a new window, the smallest readable graph size, the saved text of the
 * main window, and moving a window back onto a screen.
 */
#include "WindowPlacement.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace vorlan::app {

long long OverlapArea(const WindowRect& a, const WindowRect& b) {
    // The product is taken in long long. Example: {0,0,10,10} and {5,5,10,10} give 5 by 5, so 25;
    // rectangles that only touch give 0.
    const long long w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const long long h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

WindowRect PlaceNewWindow(const WindowRect& area, const std::vector<WindowRect>& others,
                          int width, int height) {
    // The size is kept between 1 and the area's own size, so when the area has room, lastX and
    // lastY are no less than the area's corner.
    width = std::clamp(width, 1, std::max(1, area.width));
    height = std::clamp(height, 1, std::max(1, area.height));
    const int lastX = area.right() - width;
    const int lastY = area.bottom() - height;
    // The best places lie against the area's edges or the others' edges; a coarse grid
    // covers the room between them.
    std::set<int> xs{area.x, lastX};
    std::set<int> ys{area.y, lastY};
    for (const WindowRect& other : others) {
        // The candidates are the spot just right of another window and the spot ending at its left
        // edge. Each is kept only when the new window stays inside the area.
        for (int x : {other.right(), other.x - width})
            if (x >= area.x && x <= lastX) xs.insert(x);
        for (int y : {other.bottom(), other.y - height})
            if (y >= area.y && y <= lastY) ys.insert(y);
    }
    constexpr int kGrid = 24;
    for (int x = area.x; x <= lastX; x += kGrid)
        xs.insert(x);
    for (int y = area.y; y <= lastY; y += kGrid)
        ys.insert(y);

    WindowRect best{area.x, area.y, width, height};
    long long bestCover = -1;
    for (int y : ys)     // top to bottom,
        for (int x : xs) { // then left to right: the first of equal places wins
            const WindowRect place{x, y, width, height};
            long long cover = 0;
            for (const WindowRect& other : others)
                cover += OverlapArea(place, other);
            // Only a strictly smaller cover replaces the best, and std::set yields ascending
            // values, so ties go to the highest, then leftmost, place. bestCover -1 makes the
            // first candidate count. Example: area {0,0,1000,800}, one window {0,0,500,400}, new
            // 400x300: at y 0, x 480 still covers 6000, while x 500 covers 0 and wins.
            if (bestCover < 0 || cover < bestCover) {
                best = place;
                bestCover = cover;
            }
        }
    return best;
}

WindowSize ReadableGraphSize(const WindowRect& area) {
    return {std::min(kReadableGraphSize.width, std::max(1, area.width)),
            std::min(kReadableGraphSize.height, std::max(1, area.height))};
}

std::string SavedWindowText(const SavedWindow& window) {
    const WindowRect& r = window.normal;
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height) + "," + (window.maximised ? "1" : "0");
}

std::optional<SavedWindow> ParseSavedWindow(const std::string& text) {
    std::istringstream in(text);
    long long values[5];
    for (int i = 0; i < 5; ++i) {
        // Values must be separated by single commas. The range check keeps each value within int
        // before the casts below.
        if (i > 0 && in.get() != ',') return std::nullopt;
        if (!(in >> values[i])) return std::nullopt;
        if (values[i] < -100000 || values[i] > 100000) return std::nullopt;
    }
    // Any text after the fifth number rejects the whole setting.
    if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    if (values[2] < 100 || values[3] < 100 || (values[4] != 0 && values[4] != 1))
        return std::nullopt;
    return SavedWindow{{int(values[0]), int(values[1]), int(values[2]), int(values[3])},
                       values[4] == 1};
}

WindowRect FitOnScreen(const WindowRect& window, const WindowRect& screen) {
    WindowRect fitted = window;
    // The size is cut first so the clamp ranges below are never inverted. Example:
    // {3000,100,800,600} on screen {0,0,1920,1080} moves to x 1120.
    fitted.width = std::min(window.width, screen.width);
    fitted.height = std::min(window.height, screen.height);
    fitted.x = std::clamp(window.x, screen.x, screen.right() - fitted.width);
    fitted.y = std::clamp(window.y, screen.y, screen.bottom() - fitted.height);
    return fitted;
}

} // namespace vorlan::app
