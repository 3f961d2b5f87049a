#pragma once

#include <deque>
#include <string>
#include <vector>

namespace vorlan::platform {

// The answer of a Yes/No/Cancel confirmation box; closing the box counts as Cancel.
enum class ConfirmationAnswer { Yes, No, Cancel };

// Message boxes of the front-end. A message may hold carriage returns ("\r") where the
// system breaks it into lines; the implementation shows each as a line break. The caption
// is the box's title (the application's title when empty).
class MessageService {
public:
    virtual ~MessageService() = default;

    // Information box with an information icon and an OK button.
    virtual void ShowInformation(const std::string& message, const std::string& caption = {}) = 0;
    // Confirmation box with Yes, No and Cancel.
    virtual ConfirmationAnswer AskYesNoCancel(const std::string& message,
                                              const std::string& caption = {}) = 0;
    // A question whose buttons carry their own words ("Overwrite", "Reload", "Cancel"); the
    // last choice is the one of Escape and of closing the box. Returns the index of the
    // choice. Without buttons of its own a service asks Yes, No, Cancel for the first, the
    // second and the last choice.
    virtual int AskChoice(const std::string& message, const std::vector<std::string>& choices,
                          const std::string& caption = {});
};

// One box as it was shown.
struct ShownMessage {
    enum class Kind { Information, Confirmation, Choice };
    Kind kind = Kind::Information;
    std::string message;
    std::string caption;
};

// In-memory message boxes for tests: records every box and answers confirmations from a
// script, in order. With the script used up, a confirmation is answered Cancel, as when the
// user closes the box.
class ScriptedMessageService : public MessageService {
public:
    void ShowInformation(const std::string& message, const std::string& caption = {}) override;
    ConfirmationAnswer AskYesNoCancel(const std::string& message,
                                      const std::string& caption = {}) override;

    // Answers AskChoice from its own script (the index of a choice); with the script used
    // up, the last choice, as when the user closes the box.
    int AskChoice(const std::string& message, const std::vector<std::string>& choices,
                  const std::string& caption = {}) override;

    void QueueAnswer(ConfirmationAnswer answer) { answers_.push_back(answer); }
    void QueueChoice(int choice) { choices_.push_back(choice); }
    const std::vector<ShownMessage>& Shown() const { return shown_; }
    void Clear() { shown_.clear(); }

private:
    std::deque<ConfirmationAnswer> answers_;
    std::deque<int> choices_;
    std::vector<ShownMessage> shown_;
};

} // namespace vorlan::platform
