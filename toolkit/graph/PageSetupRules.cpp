/*
 * Page setup of graph windows: an option set in which the newly added one of two opposites wins,
 * margins and least margins that keep each other in order, the system dialog's flags, and margins
 * in thousandths of an inch turned into a printer-pixel drawing area.
 */
#include "PageSetupRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vorlan::toolkit {
namespace {

// Each option and the flag of the system dialog it sets.
constexpr std::array<std::pair<TPageSetupFlag, std::uint32_t>, 9> kSystemFlags{{
    {TPageSetupFlag::poDefaultMinMargins, 0x0},
    {TPageSetupFlag::poDisableMargins, 0x10},
    {TPageSetupFlag::poMargins, 0x2},
    {TPageSetupFlag::poMinMargins, 0x1},
    {TPageSetupFlag::poDisableOrientation, 0x100},
    {TPageSetupFlag::poDisablePaper, 0x200},
    {TPageSetupFlag::poDisablePrinter, 0x20},
    {TPageSetupFlag::poHundredthsOfMillimeters, 0x8},
    {TPageSetupFlag::poThousandthsOfInches, 0x4},
}};

// Of two options that exclude each other, the one being added wins.
void keepAdded(const TPageSetupFlags& before, TPageSetupFlags& after, TPageSetupFlag one,
               TPageSetupFlag other) {
    // With before {A} and after {A, B}, B is the new option and A is removed. When both are new at
    // once, the first named option is kept.
    if (after.has(one) && !before.has(one))
        after.remove(other);
    else if (after.has(other) && !before.has(other))
        after.remove(one);
}

int toPixels(int thousandthsOfInch, int pixelsPerInch) {
    // 1000 thousandths of an inch at 600 pixels per inch is 600 pixels; lround rounds halves away
    // from zero.
    return static_cast<int>(
        std::lround(static_cast<double>(thousandthsOfInch) * pixelsPerInch / 1000.0));
}

} // namespace

std::uint32_t PageSetupSystemFlags(const TPageSetupFlags& options) {
    std::uint32_t flags = 0;
    for (const auto& [option, flag] : kSystemFlags)
        if (options.has(option)) flags |= flag;
    return flags;
}

void TPageSetupDialog::SetOptions(const TPageSetupFlags& options) {
    TPageSetupFlags result = options;
    keepAdded(options_, result, TPageSetupFlag::poDefaultMinMargins, TPageSetupFlag::poMinMargins);
    keepAdded(options_, result, TPageSetupFlag::poHundredthsOfMillimeters,
              TPageSetupFlag::poThousandthsOfInches);
    options_ = result;
}

void TPageSetupDialog::SetMarginLeft(int value) {
    // The margin setters raise a value to its least margin, while the least-margin setters lower
    // theirs to the margin, so each pair stays ordered whichever is set.
    marginLeft_ = std::max(value, minMarginLeft_);
}
void TPageSetupDialog::SetMarginTop(int value) {
    marginTop_ = std::max(value, minMarginTop_);
}
void TPageSetupDialog::SetMarginRight(int value) {
    marginRight_ = std::max(value, minMarginRight_);
}
void TPageSetupDialog::SetMarginBottom(int value) {
    marginBottom_ = std::max(value, minMarginBottom_);
}
void TPageSetupDialog::SetMinMarginLeft(int value) {
    minMarginLeft_ = std::min(value, marginLeft_);
}
void TPageSetupDialog::SetMinMarginTop(int value) {
    minMarginTop_ = std::min(value, marginTop_);
}
void TPageSetupDialog::SetMinMarginRight(int value) {
    minMarginRight_ = std::min(value, marginRight_);
}
void TPageSetupDialog::SetMinMarginBottom(int value) {
    minMarginBottom_ = std::min(value, marginBottom_);
}

void SetGraphWindowPageDefaults(TPageSetupDialog& pageSetup) {
    // A new dialog starts in hundredths of millimetres, so thousandths of inches is the added
    // option here and replaces it.
    pageSetup.SetOptions(
        {TPageSetupFlag::poDefaultMinMargins, TPageSetupFlag::poThousandthsOfInches});
    // Least margins go to 0 first so that an earlier least margin cannot lift the one-inch margins
    // set next.
    pageSetup.SetMinMarginLeft(0);
    pageSetup.SetMinMarginTop(0);
    pageSetup.SetMinMarginRight(0);
    pageSetup.SetMinMarginBottom(0);
    pageSetup.SetMarginLeft(1000);
    pageSetup.SetMarginTop(1000);
    pageSetup.SetMarginRight(1000);
    pageSetup.SetMarginBottom(1000);
}

platform::Rect PrintDrawingArea(const TPageSetupDialog& margins, const PrinterPage& page) {
    // At 600 pixels per inch, with offsets of 100 and a printable width of 4800, a one-inch left
    // margin is 600 pixels. That gives left 500 and right 4800 + 100 - 600 = 4300.
    const int left = std::max(toPixels(margins.MarginLeft(), page.pixelsPerInchX), page.offsetX);
    const int top = std::max(toPixels(margins.MarginTop(), page.pixelsPerInchY), page.offsetY);
    const int right = std::max(toPixels(margins.MarginRight(), page.pixelsPerInchX), page.offsetX);
    const int bottom =
        std::max(toPixels(margins.MarginBottom(), page.pixelsPerInchY), page.offsetY);
    return {left - page.offsetX, top - page.offsetY, page.width + page.offsetX - right,
            page.height + page.offsetY - bottom};
}

} // namespace vorlan::toolkit
