/*
 * Wraps the platform layer's folder, folder-chooser and shell calls for the forms. Paths travel as
 * std::string in the file-name encoding and are converted to QString only at the platform
 * boundary. Opening a folder or page routes any failure into one error box.
 */
#include "ui/Global.h"

#include "platform/AppDirs.h"
#include "platform/FileInUse.h"
#include "platform/FolderDialog.h"
#include "platform/Shell.h"
#include "ui/Messages.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <QFile>

#include <filesystem>
#include <system_error>

namespace kestrine {

std::string GetAppDataDir() {
    return platform::ConfigHomeDir();
}

bool ForceDirectories(const std::string& path) {
    if (path.empty())
        return false;
    // The error_code overload keeps a failure from throwing; success is judged by the folder
    // existing afterwards, so a folder already there also yields true.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return DirectoryExists(path);
}

bool BrowseForFolder(const std::string& title, const std::string& root, std::string& folder) {
    if (!DirectoryExists(folder))
        folder.clear();
    platform::FolderRequest request;
    request.title = QString::fromStdString(title);
    // Paths go through QFile's file-name decoding, while the title is read as UTF-8 text.
    request.root = QFile::decodeName(QByteArray::fromStdString(root));
    request.startFolder = QFile::decodeName(QByteArray::fromStdString(folder));
    const auto picked = platform::ChooseFolder(request);
    if (!picked)
        return false;
    folder = QFile::encodeName(*picked).toStdString();
    return true;
}

namespace {

platform::ShellFailed SayWhy(QWidget* owner, const QString& what) {
    // The owner is held by QPointer so that a failure reported after the window is gone passes
    // null, not a dangling pointer.
    return [owner = QPointer<QWidget>(owner), what](const QString& why) {
        ShowAppMessage(
            owner,
            QCoreApplication::translate("kestrine::Global", "%1 could not be opened: %2.")
                .arg(what, why),
            platform::MessageIcon::Error);
    };
}

} // namespace

void OpenFolderOrSay(QWidget* owner, const std::string& folder) {
    const QString path = PathToQt(folder);
    platform::OpenFolder(path, owner, SayWhy(owner, path));
}

void OpenPageOrSay(QWidget* owner, const QString& address) {
    platform::OpenUrl(address, owner, SayWhy(owner, address));
}

} // namespace kestrine
