#pragma once
// The page setup of a graph window: options, margins and least margins with their rules, and
// the drawing area of a printed page within the margins. The system dialog itself is run by
// the window through its printer service.
#include "Canvas.h"

#include <cstdint>

namespace vorlan::toolkit {

enum class TPageSetupFlag : std::uint16_t {
    poDefaultMinMargins = 1 << 0,
    poDisableMargins = 1 << 1,
    poMargins = 1 << 2,
    poMinMargins = 1 << 3,
    poDisableOrientation = 1 << 4,
    poDisablePaper = 1 << 5,
    poDisablePrinter = 1 << 6,
    poHundredthsOfMillimeters = 1 << 7,
    poThousandthsOfInches = 1 << 8,
};

// A set of TPageSetupFlag values.
class TPageSetupFlags {
public:
    TPageSetupFlags() = default;
    TPageSetupFlags(std::initializer_list<TPageSetupFlag> flags) {
        for (TPageSetupFlag flag : flags)
            bits_ |= static_cast<std::uint16_t>(flag);
    }
    bool has(TPageSetupFlag flag) const { return (bits_ & static_cast<std::uint16_t>(flag)) != 0; }
    void add(TPageSetupFlag flag) { bits_ |= static_cast<std::uint16_t>(flag); }
    void remove(TPageSetupFlag flag) {
        bits_ &= static_cast<std::uint16_t>(~static_cast<std::uint16_t>(flag));
    }
    friend bool operator==(const TPageSetupFlags&, const TPageSetupFlags&) = default;

private:
    std::uint16_t bits_ = 0;
};

// The flags of the system page-setup dialog for a set of options.
std::uint32_t PageSetupSystemFlags(const TPageSetupFlags& options);

enum class PageOrientation { Portrait, Landscape };

class TPageSetupDialog {
public:
    const TPageSetupFlags& Options() const { return options_; }
    // An option being added wins over its opposite: default least margins against given least
    // margins, hundredths of millimetres against thousandths of inches.
    void SetOptions(const TPageSetupFlags& options);
    std::uint32_t SystemFlags() const { return PageSetupSystemFlags(options_); }

    int MarginLeft() const { return marginLeft_; }
    int MarginTop() const { return marginTop_; }
    int MarginRight() const { return marginRight_; }
    int MarginBottom() const { return marginBottom_; }
    // A margin is never smaller than its least margin.
    void SetMarginLeft(int value);
    void SetMarginTop(int value);
    void SetMarginRight(int value);
    void SetMarginBottom(int value);

    int MinMarginLeft() const { return minMarginLeft_; }
    int MinMarginTop() const { return minMarginTop_; }
    int MinMarginRight() const { return minMarginRight_; }
    int MinMarginBottom() const { return minMarginBottom_; }
    // A least margin is never larger than its margin.
    void SetMinMarginLeft(int value);
    void SetMinMarginTop(int value);
    void SetMinMarginRight(int value);
    void SetMinMarginBottom(int value);

    // Paper size returned by the dialog (in the unit of the options), and the orientation;
    // both are applied to the printer before a print.
    int PaperWidth() const { return paperWidth_; }
    int PaperLength() const { return paperLength_; }
    void SetPaperSize(int width, int length) {
        paperWidth_ = width;
        paperLength_ = length;
    }
    PageOrientation Orientation() const { return orientation_; }
    void SetOrientation(PageOrientation orientation) { orientation_ = orientation; }

private:
    TPageSetupFlags options_{TPageSetupFlag::poDefaultMinMargins,
                             TPageSetupFlag::poHundredthsOfMillimeters};
    int marginLeft_ = 0, marginTop_ = 0, marginRight_ = 0, marginBottom_ = 0;
    int minMarginLeft_ = 0, minMarginTop_ = 0, minMarginRight_ = 0, minMarginBottom_ = 0;
    int paperWidth_ = 0, paperLength_ = 0;
    PageOrientation orientation_ = PageOrientation::Portrait;
};

// The page setup of a new graph window: thousandths of an inch, least margins 0, an inch on
// every side.
void SetGraphWindowPageDefaults(TPageSetupDialog& pageSetup);

// A printer page as the print sees it: pixels per inch, the unprintable left and top edges
// (physical offsets) and the printable area's size, all in printer pixels.
struct PrinterPage {
    int pixelsPerInchX = 600;
    int pixelsPerInchY = 600;
    int offsetX = 0;
    int offsetY = 0;
    int width = 0; // printable area
    int height = 0;
};

// The drawing area of a printed graph in printable-area coordinates: the margins (thousandths
// of an inch) converted to pixels, never less than the unprintable edge.
platform::Rect PrintDrawingArea(const TPageSetupDialog& margins, const PrinterPage& page);

} // namespace vorlan::toolkit
