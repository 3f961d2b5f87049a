/*
 * Gives MessageService a default AskChoice built on the Yes/No/Cancel box, and implements the
 * scripted test service. The test service appends each box to shown_ before taking its scripted
 * answer.
 */
#include "MessageService.h"

namespace vorlan::platform {

int MessageService::AskChoice(const std::string& message, const std::vector<std::string>& choices,
                              const std::string& caption) {
    const int last = static_cast<int>(choices.size()) - 1;
    switch (AskYesNoCancel(message, caption)) {
    case ConfirmationAnswer::Yes:
        return 0;
    case ConfirmationAnswer::No:
        // No maps to the second choice only when there are three or more choices. With two
        // choices, No gives the last; with one, the only one.
        return last >= 2 ? 1 : last;
    case ConfirmationAnswer::Cancel:
        break;
    }
    // Cancel, like closing the box, gives the last choice.
    return last;
}

int ScriptedMessageService::AskChoice(const std::string& message,
                                      const std::vector<std::string>& choices,
                                      const std::string& caption) {
    shown_.push_back({ShownMessage::Kind::Choice, message, caption});
    const int last = static_cast<int>(choices.size()) - 1;
    if (choices_.empty()) return last;
    const int choice = choices_.front();
    choices_.pop_front();
    // A scripted index outside the choices is answered as the last choice.
    return choice >= 0 && choice <= last ? choice : last;
}

void ScriptedMessageService::ShowInformation(const std::string& message,
                                             const std::string& caption) {
    shown_.push_back({ShownMessage::Kind::Information, message, caption});
}

ConfirmationAnswer ScriptedMessageService::AskYesNoCancel(const std::string& message,
                                                          const std::string& caption) {
    shown_.push_back({ShownMessage::Kind::Confirmation, message, caption});
    if (answers_.empty()) return ConfirmationAnswer::Cancel;
    const ConfirmationAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

} // namespace vorlan::platform
