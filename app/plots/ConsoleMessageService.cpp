/*
 * Implements a message service for programs without windows. It writes each message as one line to
 * the stream it was given, with '\r' line breaks turned into '\n'. Questions are never answered:
 * the message is shown and the answer is Cancel.
 */
#include "ConsoleMessageService.h"

namespace vorlan::app {
namespace {

// Box messages break lines with carriage returns; a terminal wants line feeds.
std::string terminalLines(std::string text) {
    // Each '\r' becomes '\n', so a "\r\n" pair turns into two line feeds.
    for (char& c : text)
        if (c == '\r') c = '\n';
    return text;
}

} // namespace

void ConsoleMessageService::ShowInformation(const std::string& message,
                                            const std::string& caption) {
    // Each line has the form "program: caption: message", and the caption part is left out when
    // the caption is empty.
    out_ << programName_ << ": ";
    if (!caption.empty()) out_ << caption << ": ";
    out_ << terminalLines(message) << "\n";
}

platform::ConfirmationAnswer ConsoleMessageService::AskYesNoCancel(const std::string& message,
                                                                   const std::string& caption) {
    ShowInformation(message, caption);
    return platform::ConfirmationAnswer::Cancel;
}

} // namespace vorlan::app
