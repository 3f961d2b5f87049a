#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace vorlan::model {

// The input/output error of the front-end's file readers: a file that cannot be opened or
// read, a file that ends too early, or a token of the wrong kind. The readers of the input
// data file and of the plot data file catch this type only. Line and item are 1-based and
// 0 when the error is not tied to a token.
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(const std::string& message, int line = 0, int item = 0)
        : std::runtime_error(message), line_(line), item_(item) {}
    int Line() const { return line_; }
    int Item() const { return item_; }

private:
    int line_;
    int item_;
};

inline constexpr const char* kIncompleteFileMessage = "This file is either invalid or incomplete.";
inline constexpr const char* kFloatExpectedMessage =
    "A floating point number was expected but not found.";
inline constexpr const char* kIntegerExpectedMessage = "An integer was expected but not found.";

// "Error on Line n Item m" and a carriage return before the kind of the fault.
std::string TokenErrorMessage(int line, int item, const std::string& fault);

// One line of a file: its tokens in order (blank- or tab-separated, after the line's
// leading and trailing blanks and control characters are removed) and the line as read.
class TWordContainer {
public:
    explicit TWordContainer(std::string lineText);

    const std::string& LineText() const { return lineText_; }
    int Count() const { return static_cast<int>(tokens_.size()); }
    const std::string& Strings(int index) const;

private:
    std::string lineText_;
    std::vector<std::string> tokens_;
};

// Reads a whole numeric text file into memory and hands out its tokens in order, reading
// across line ends; the first token that does not fit is reported with its line and item.
// The reader only moves forward. A failing read leaves it after the failing token.
class TWordReader {
public:
    // Reads the file whole; it is not kept open. Raises EInOutError naming the file when it
    // cannot be opened or read.
    explicit TWordReader(const std::string& fileName);
    // The same over text already in memory.
    static TWordReader FromText(const std::string& text);

    bool AtEnd() const;
    // Tokens of the current line (0 at the end of the file).
    int TokenCount() const;
    // The current line as read, then on to the next line.
    std::string ReadLine();
    // The next token as a real, "." as the decimal separator whatever the user's setting.
    double ReadFloat();
    // The next token as a whole 32-bit value written in any real form (7, 7.0, 7E0), read
    // with the decimal separator in force.
    int ReadInteger();

    int CurrentLine() const { return currentLine_; }
    int CurrentItem() const { return currentItem_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    const TWordContainer& Lines(int index) const;

private:
    TWordReader() = default;
    void addText(const std::string& text);
    const std::string& nextToken();

    std::vector<TWordContainer> lines_;
    int currentLine_ = 0;
    int currentItem_ = 0;
};

} // namespace vorlan::model
