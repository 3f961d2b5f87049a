/*
 * Finds the accelerator of a caption and builds the numbered or lettered captions of menu items
 * made from a list.
 */
#include "MenuAccelerators.h"

#include <cctype>

namespace vorlan::platform {

char AcceleratorOf(const std::string& caption) {
    // Stopping one character short of the end ignores a trailing lone "&". For "a&&b" the pair is
    // skipped and 0 is returned.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i; // a plain "&"
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

std::string ListItemCaption(std::size_t index, const std::string& text,
                            const std::string& usedLetters) {
    std::string shown;
    for (char c : text) {
        shown += c;
        // Doubling each "&" keeps the text from gaining an accelerator, so "R&D" becomes "R&&D".
        if (c == '&') shown += '&';
    }
    if (index < 9) return "&" + std::to_string(index + 1) + " " + shown;
    if (index == 9) return "1&0 " + shown;
    // Index 10 takes the first free letter. With usedLetters "AF", index 11 skips A, counts B, and
    // returns "&C".
    std::size_t letters = index - 10; // the how-many-th free letter
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (usedLetters.find(letter) != std::string::npos) continue;
        if (letters == 0) return std::string("&") + letter + " " + shown;
        --letters;
    }
    return shown;
}

} // namespace vorlan::platform
