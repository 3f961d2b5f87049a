/*
 * Adapts the program's platform services to Qt dialogs, settings and desktop calls. Texts cross
 * into Qt in one of two ways: program texts (messages, titles, filters) go through the
 * Windows-1252 helpers, and paths, captions and stored setting values go through the local 8-bit
 * encoding. The message and file-dialog services run modal dialogs over the parent widget given at
 * construction or through SetParent. The settings service keeps one QSettings object for its whole
 * life and keeps every value under the group kSettingsGroup. The desktop service, the busy cursor
 * and DroppedFiles only call static Qt functions.
 */
#include "QtServices.h"

#include "QtCanvas.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include <stdexcept>

namespace vorlan::platform {

// The conversion itself is left to fromWindows1252; this and ToProgramText are the only way
// program texts reach the widgets here.
QString FromProgramText(const std::string& text) {
    return fromWindows1252(text);
}

std::string ToProgramText(const QString& text) {
    return toWindows1252(text);
}

// The length is passed explicitly, so the string's size bounds the text rather than a terminating
// zero.
QString FromFileName(const std::string& name) {
    return QString::fromLocal8Bit(name.data(), static_cast<qsizetype>(name.size()));
}

std::string ToFileName(const QString& name) {
    const QByteArray bytes = name.toLocal8Bit();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// "\r\n" is replaced before a lone '\r', so a Windows line end gives one break, not two:
// "a\r\nb\rc" becomes "a\nb\nc".
QString MessageBoxText(const std::string& message) {
    QString text = FromProgramText(message);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

namespace {
// An empty caption falls back to the application's display name; a given caption is converted as a
// file name, not as program text.
QString boxCaption(const std::string& caption) {
    return caption.empty() ? QApplication::applicationDisplayName() : FromFileName(caption);
}
} // namespace

void QtMessageService::ShowInformation(const std::string& message, const std::string& caption) {
    QMessageBox box(QMessageBox::Information, boxCaption(caption), MessageBoxText(message),
                    QMessageBox::Ok, parent_);
    box.exec();
}

ConfirmationAnswer QtMessageService::AskYesNoCancel(const std::string& message,
                                                    const std::string& caption) {
    QMessageBox box(QMessageBox::Question, boxCaption(caption), MessageBoxText(message),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    // Escape and the title bar's close button answer Cancel, and so does any exec result other
    // than Yes or No through the default branch.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return ConfirmationAnswer::Yes;
    case QMessageBox::No:
        return ConfirmationAnswer::No;
    default:
        return ConfirmationAnswer::Cancel;
    }
}

// An empty list returns -1 without showing a box. The first choice is the default button, and the
// last is both the escape button and the only one with RejectRole. With {"Show Run Notes", "OK"},
// Enter gives 0 and Escape gives 1.
int QtMessageService::AskChoice(const std::string& message, const std::vector<std::string>& choices,
                                const std::string& caption) {
    if (choices.empty()) return -1;
    QMessageBox box(QMessageBox::Question, boxCaption(caption), MessageBoxText(message),
                    QMessageBox::NoButton, parent_);
    std::vector<QAbstractButton*> buttons;
    for (std::size_t i = 0; i < choices.size(); ++i)
        buttons.push_back(box.addButton(FromProgramText(choices[i]),
                                        i + 1 == choices.size() ? QMessageBox::RejectRole
                                                                : QMessageBox::AcceptRole));
    // addButton with a text and a role creates a QPushButton, so this downcast matches the object
    // it made.
    box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
    box.setEscapeButton(buttons.back());
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
    // If no recorded button was clicked, the answer is the last choice, the same as Escape.
    return static_cast<int>(choices.size()) - 1;
}

// Each pair from SplitFileFilter becomes one Qt filter. ("Vorlan 2012(*.vrd)", "*.vrd") stays
// "Vorlan 2012(*.vrd)", and ("Data", "*.csv;*.txt") becomes "Data (*.csv *.txt)".
QStringList QtNameFilters(const std::string& filter) {
    QStringList filters;
    for (const auto& [description, pattern] : SplitFileFilter(filter)) {
        QString name = FromProgramText(description);
        // Qt reads the patterns from the last parentheses of the description, separated by
        // blanks; the Windows filter separates them by semicolons ("*.csv;*.txt"), which Qt
        // takes as one pattern that matches no file.
        const QString patterns = FromProgramText(pattern).replace(';', ' ');
        const auto open = name.lastIndexOf('(');
        // Only a description ending in ')' has its last parentheses replaced; "Text (a) files"
        // keeps them and gets the patterns appended.
        if (open >= 0 && name.endsWith(')'))
            name = name.left(open) + "(" + patterns + ")";
        else
            name += " (" + patterns + ")";
        filters << name;
    }
    return filters;
}

std::optional<std::string> QtFileDialogService::ChooseFileToOpen(const FileDialogOptions& options,
                                                                 int& filterIndex) {
    return run(false, options, filterIndex);
}

std::optional<std::string> QtFileDialogService::ChooseFileToSave(const FileDialogOptions& options,
                                                                 int& filterIndex) {
    return run(true, options, filterIndex);
}

// filterIndex is 1-based on the way in and on the way out. An out-of-range value leaves Qt's first
// filter selected. A cancelled dialog returns nullopt and leaves filterIndex unchanged.
std::optional<std::string> QtFileDialogService::run(bool save, const FileDialogOptions& options,
                                                    int& filterIndex) {
    QFileDialog dialog(parent_, FromProgramText(options.title));
    const QStringList filters = QtNameFilters(options.filter);
    dialog.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dialog.selectNameFilter(filters[filterIndex - 1]);
    // Qt adds this suffix to a typed name that has no extension.
    dialog.setDefaultSuffix(FromProgramText(options.defaultExtension));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet; opening insists on one existing file, so only
    // the first selected file is ever returned.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!options.initialFolder.empty()) dialog.setDirectory(FromFileName(options.initialFolder));
    if (!options.initialFile.empty()) dialog.selectFile(FromFileName(options.initialFile));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const auto chosen = filters.indexOf(dialog.selectedNameFilter());
    // A selected filter that is not in the list leaves the caller's index as it was.
    if (chosen >= 0) filterIndex = static_cast<int>(chosen) + 1;
    return ToFileName(dialog.selectedFiles().front());
}

QtSettingsService::QtSettingsService()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            kSettingsOrganisation, kSettingsApplication)) {}

QtSettingsService::QtSettingsService(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

QtSettingsService::~QtSettingsService() = default;

namespace {
// Every key lies under the version group: a name "X" is stored as kSettingsGroup + "/X".
QString settingsKey(const std::string& name) {
    return QString(kSettingsGroup) + "/" + QString::fromStdString(name);
}
} // namespace

// The sync reloads changes made by other processes or QSettings objects. The answer only says
// whether the group holds anything, not whether a given key does.
bool QtSettingsService::Exists() const {
    settings_->sync();
    return settings_->childGroups().contains(kSettingsGroup);
}

std::optional<std::string> QtSettingsService::ReadString(const std::string& name) const {
    // A file Qt could not parse throws and names the file, while a missing key only gives nullopt.
    if (settings_->status() == QSettings::FormatError)
        throw std::runtime_error("The settings file " + ToFileName(settings_->fileName()) +
                                 " cannot be read.");
    const QVariant value = settings_->value(settingsKey(name));
    if (!value.isValid()) return std::nullopt;
    // Values are written through FromFileName, so they are read back through the same local
    // encoding.
    return ToFileName(value.toString());
}

bool QtSettingsService::WriteString(const std::string& name, const std::string& value) {
    settings_->setValue(settingsKey(name), FromFileName(value));
    // Syncing now lets the returned status report a write failure to the caller instead of losing
    // it at destruction.
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

bool QtDesktopService::StartProgram(const std::string& program,
                                    const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments)
        list << FromFileName(argument);
    // The program is started detached and outlives this process; the result only says whether it
    // could be started.
    return QProcess::startDetached(FromFileName(program), list);
}

bool QtDesktopService::OpenFile(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(FromFileName(path)));
}

bool QtDesktopService::OpenUrl(const std::string& url) {
    // A URL is taken as UTF-8 text, while OpenFile turns a local path into a file URL.
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

// Qt stacks override cursors, so each Begin needs its own End, and nested pairs keep the wait
// cursor until the outer End.
void QtBusyCursor::Begin() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtBusyCursor::End() {
    QApplication::restoreOverrideCursor();
}

std::vector<std::string> DroppedFiles(const QMimeData* data) {
    std::vector<std::string> files;
    // Null data, or data without URLs, gives an empty list; non-local URLs are skipped, not
    // reported.
    if (data == nullptr || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.push_back(ToFileName(url.toLocalFile()));
    return files;
}

} // namespace vorlan::platform
