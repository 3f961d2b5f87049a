/*
 * Reads a numeric text file whole into memory and splits it into lines, each split into tokens.
 * TWordReader walks those tokens forward, across line ends, through nextToken. ReadFloat and
 * ReadInteger parse each token and raise EInOutError naming the 1-based line and item of the first
 * token that is missing or of the wrong kind. ReadLine takes a whole line instead and moves on to
 * the next one.
 */
#include "WordRead.h"

#include "DecimalSeparator.h"
#include "NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vorlan::model {
namespace {

bool isBlankOrControl(char c) {
    // The byte is compared unsigned, so blanks, tabs, CR and other control bytes count as blank,
    // while bytes above 127 do not.
    return static_cast<unsigned char>(c) <= 32;
}

std::string trimmed(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlankOrControl(text[first]))
        ++first;
    while (last > first && isBlankOrControl(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// A token of the file read as a number; the files may carry an explicit "+".
toolkit::NumberRead readToken(const std::string& token) {
    // A leading "+" is dropped before parsing, but not when another sign follows it. In that case
    // "+-3" or "++3" reach ReadNumber whole, as does a lone "+".
    if (token.size() > 1 && token[0] == '+' && token[1] != '-' && token[1] != '+')
        return toolkit::ReadNumber(token.substr(1));
    return toolkit::ReadNumber(token);
}

struct FileCloser {
    // The deleter closes the file on every way out of the constructor, throws included.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string systemMessage(int error) {
    // An errno of 0 gives a generic text instead of the system's "no error".
    return error != 0 ? std::strerror(error) : "I/O error";
}

} // namespace

std::string TokenErrorMessage(int line, int item, const std::string& fault) {
    return "Error on Line " + std::to_string(line) + " Item " + std::to_string(item) + "\r" + fault;
}

TWordContainer::TWordContainer(std::string lineText) : lineText_(std::move(lineText)) {
    // After a blank or tab, the whole run of blanks and control bytes is skipped, so repeated
    // separators make no empty tokens. For example, "  1.5\t 2 " gives "1.5" and "2".
    std::string rest = trimmed(lineText_);
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of(" \t");
        tokens_.push_back(rest.substr(0, end));
        if (end == std::string::npos) break;
        std::size_t next = end + 1;
        while (next < rest.size() && isBlankOrControl(rest[next]))
            ++next;
        rest.erase(0, next);
    }
}

const std::string& TWordContainer::Strings(int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("Index out of bounds");
    return tokens_[static_cast<std::size_t>(index)];
}

TWordReader::TWordReader(const std::string& fileName) {
    // errno is cleared so that a failure is not reported with the reason of an earlier error.
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    if (!file) throw EInOutError("Cannot open file \"" + fileName + "\". " + systemMessage(errno));
    std::string text;
    char buffer[65536];
    std::size_t count = 0;
    // The file is read in 64 KiB chunks until fread returns 0, and ferror then tells a read
    // failure apart from the end of the file.
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, count);
    if (std::ferror(file.get()))
        throw EInOutError("Cannot read file \"" + fileName + "\". " + systemMessage(errno));
    addText(text);
}

TWordReader TWordReader::FromText(const std::string& text) {
    TWordReader reader;
    reader.addText(text);
    return reader;
}

// Lines end with CR LF or LF; a last line without a line end still counts, and an empty
// file gives one empty line.
void TWordReader::addText(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A final line end opens no extra line: "1 2\r\n" gives the single line "1 2".
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        if (end == std::string::npos) end = text.size();
        std::size_t lineEnd = end;
        // Only a CR just before the LF is removed. Other CRs stay in the line text and are trimmed
        // as control bytes when the tokens are split.
        if (lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
        lines_.emplace_back(text.substr(start, lineEnd - start));
        start = next;
    }
    if (lines_.empty()) lines_.emplace_back(std::string());
}

bool TWordReader::AtEnd() const {
    return currentLine_ == LineCount();
}

int TWordReader::TokenCount() const {
    return AtEnd() ? 0 : lines_[static_cast<std::size_t>(currentLine_)].Count();
}

const TWordContainer& TWordReader::Lines(int index) const {
    if (index < 0 || index >= LineCount()) throw std::out_of_range("Index out of bounds");
    return lines_[static_cast<std::size_t>(index)];
}

std::string TWordReader::ReadLine() {
    // Past the last line there is nothing to give: the file is incomplete.
    if (AtEnd()) throw EInOutError(kIncompleteFileMessage);
    // The whole line is returned, even when some of its tokens were already taken.
    std::string text = lines_[static_cast<std::size_t>(currentLine_)].LineText();
    ++currentLine_;
    currentItem_ = 0;
    return text;
}

const std::string& TWordReader::nextToken() {
    // A finished line is left for the next one. A blank line at the start, or right after
    // ReadLine, has 0 tokens and item 0, so it is passed here silently. Only a blank line met just
    // after the tokens of another line raises the error below.
    if (!AtEnd() && currentItem_ == TokenCount()) {
        ++currentLine_;
        currentItem_ = 0;
    }
    if (AtEnd()) throw EInOutError(kIncompleteFileMessage);
    const TWordContainer& line = lines_[static_cast<std::size_t>(currentLine_)];
    // A token asked of a blank line met in the middle of the data: the value is missing
    // here. The reader stays at the start of that line, so the next request passes it.
    if (currentItem_ >= line.Count())
        throw EInOutError(
            TokenErrorMessage(currentLine_ + 1, currentItem_ + 1, kIncompleteFileMessage),
            currentLine_ + 1, currentItem_ + 1);
    // The post-increment leaves currentItem_ equal to the 1-based item of the returned token,
    // which is why the parse errors below report it without adding one.
    return line.Strings(currentItem_++);
}

double TWordReader::ReadFloat() {
    const std::string& token = nextToken();
    toolkit::NumberRead number;
    {
        // The scope restores the user's separator even when parsing throws.
        platform::ScopedDecimalSeparator point('.');
        number = readToken(token);
    }
    if (number.status != toolkit::NumberReadStatus::Ok)
        throw EInOutError(TokenErrorMessage(currentLine_ + 1, currentItem_, kFloatExpectedMessage),
                          currentLine_ + 1, currentItem_);
    return number.value;
}

int TWordReader::ReadInteger() {
    const std::string& token = nextToken();
    const toolkit::NumberRead number = readToken(token);
    // The value must lie in the 32-bit range and have no fraction: "7E0" gives 7, while "7.5" and
    // "3E9" are refused.
    const bool whole = number.status == toolkit::NumberReadStatus::Ok &&
                       number.value >= -2147483648.0 && number.value <= 2147483647.0 &&
                       number.value == std::trunc(number.value);
    if (!whole)
        throw EInOutError(
            TokenErrorMessage(currentLine_ + 1, currentItem_, kIntegerExpectedMessage),
            currentLine_ + 1, currentItem_);
    return static_cast<int>(number.value);
}

} // namespace vorlan::model
