#pragma once
// Message boxes of a program without windows: each message goes to standard error, its
// caption (a file name, when there is one) first.
#include "MessageService.h"

#include <ostream>

namespace vorlan::app {

class ConsoleMessageService : public platform::MessageService {
public:
    ConsoleMessageService(std::ostream& out, std::string programName)
        : out_(out), programName_(std::move(programName)) {}

    void ShowInformation(const std::string& message, const std::string& caption = {}) override;
    // Nobody is there to answer: Cancel, as when the box is closed.
    platform::ConfirmationAnswer AskYesNoCancel(const std::string& message,
                                                const std::string& caption = {}) override;

private:
    std::ostream& out_;
    std::string programName_;
};

} // namespace vorlan::app
