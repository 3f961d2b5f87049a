// A fault in a file the engine reads: it names the file, the line and the item, so the
// engineer can find and mend the entry.
#pragma once

#include <stdexcept>
#include <string>

namespace vorlan::engine {

class InputError : public std::runtime_error {
public:
    InputError(std::string fileName, int line, std::string item, std::string problem);

    const std::string& fileName() const { return fileName_; }
    int line() const { return line_; }
    const std::string& item() const { return item_; }
    const std::string& problem() const { return problem_; }

private:
    std::string fileName_;
    int line_;
    std::string item_;
    std::string problem_;
};

} // namespace vorlan::engine
