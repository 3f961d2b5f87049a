#pragma once
// Accelerator letters of menu items ("&" before the letter, "&&" a plain "&"), and the
// captions of items made from a list (recent files, curves, windows): numbered 1 to 9 and
// 0 with the digit as accelerator, then lettered with the letters the menu's fixed items
// leave free.
#include <cstddef>
#include <string>

namespace vorlan::platform {

// The accelerator of a caption in upper case ("Save &As..." gives 'A'); 0 when it has none.
char AcceleratorOf(const std::string& caption);

// "&1 pier4.vrd" ... "&9 ...", "1&0 ...", then "&B ..." with the first letter from A to Z
// that `usedLetters` (upper case) does not hold, then the text alone when none is left. An
// "&" in the text is shown as it is.
std::string ListItemCaption(std::size_t index, const std::string& text,
                            const std::string& usedLetters = "");

} // namespace vorlan::platform
