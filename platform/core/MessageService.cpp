#include "MessageService.h"

namespace vorlan::platform {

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
