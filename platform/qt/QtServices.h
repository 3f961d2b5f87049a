#pragma once
// The platform services of the desktop program over Qt: message boxes, file dialogs, the
// user's settings, starting programs and opening files, the busy cursor and dropped files.
#include "BusyIndicator.h"
#include "DesktopService.h"
#include "FileDialogService.h"
#include "MessageService.h"
#include "SettingsService.h"
#include "VorlanVersion.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class QMimeData;
class QSettings;
class QWidget;

namespace vorlan::platform {

// Texts of the program are Windows-1252 bytes ("·", "²"); Qt strings are Unicode.
QString FromProgramText(const std::string& text);
std::string ToProgramText(const QString& text);
// A file name as the operating system spells it (UTF-8 here) to and from Qt.
QString FromFileName(const std::string& name);
std::string ToFileName(const QString& name);

// Message boxes over QMessageBox, owned by `parent`; "\r" in a message is a line break.
class QtMessageService : public MessageService {
public:
    explicit QtMessageService(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    void ShowInformation(const std::string& message, const std::string& caption = {}) override;
    ConfirmationAnswer AskYesNoCancel(const std::string& message,
                                      const std::string& caption = {}) override;
    int AskChoice(const std::string& message, const std::vector<std::string>& choices,
                  const std::string& caption = {}) override;

private:
    QWidget* parent_;
};

// The message text as a box shows it: each "\r" (and "\r\n") a line break.
QString MessageBoxText(const std::string& message);

class QtFileDialogService : public FileDialogService {
public:
    explicit QtFileDialogService(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    std::optional<std::string> ChooseFileToOpen(const FileDialogOptions& options,
                                                int& filterIndex) override;
    std::optional<std::string> ChooseFileToSave(const FileDialogOptions& options,
                                                int& filterIndex) override;

private:
    std::optional<std::string> run(bool save, const FileDialogOptions& options, int& filterIndex);
    QWidget* parent_;
};

// The Qt name filters of a "|" separated filter ("Vorlan 2012(*.vrd)").
QStringList QtNameFilters(const std::string& filter);

// Settings in QSettings: organisation "Kelmor", application "Vorlan", group "2012.7.7" in
// the user's configuration, or an INI file of its own (tests).
class QtSettingsService : public SettingsService {
public:
    QtSettingsService();                                // the user's settings
    explicit QtSettingsService(const QString& iniFile); // a file of its own
    ~QtSettingsService() override;
    bool Exists() const override;
    std::optional<std::string> ReadString(const std::string& name) const override;
    bool WriteString(const std::string& name, const std::string& value) override;

private:
    std::unique_ptr<QSettings> settings_;
};

inline constexpr const char* kSettingsOrganisation = "Kelmor";
inline constexpr const char* kSettingsApplication = "Vorlan";
inline constexpr const char* kSettingsGroup = VORLAN_VERSION;

class QtDesktopService : public DesktopService {
public:
    bool StartProgram(const std::string& program,
                      const std::vector<std::string>& arguments) override;
    bool OpenFile(const std::string& path) override;
    bool OpenUrl(const std::string& url) override;
};

// The hourglass: Qt's wait cursor over the whole application.
class QtBusyCursor : public BusyIndicator {
public:
    void Begin() override;
    void End() override;
};

// The local files of a drop, in the order given (other URLs left out).
std::vector<std::string> DroppedFiles(const QMimeData* data);

} // namespace vorlan::platform
