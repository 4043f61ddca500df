/*
 * Resolves per-user folders by the XDG base directory convention: the config, cache and state
 * folders come from their environment variable when it holds an absolute path, else from the home
 * folder plus the standard subfolder, and end in a slash or are empty. ProgramDir asks Qt once an
 * application object exists, else OwnExecutableFolder, else "./".
 */
#include "platform/AppDirs.h"

#include "platform/Process.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {

// Adds a slash only when one is missing, so "/x" and "/x/" both give "/x/"; an empty path gives
// "/".
std::string WithTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

// HOME wins when set and non-empty, then the password entry of the real user; "" when neither has
// one.
std::string HomeDir() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return {};
}

} // namespace

std::string ConfigHomeDir() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') // a relative path is not valid there and is ignored
        return WithTrailingSlash(xdg);
    const std::string home = HomeDir();
    if (home.empty())
        return {};
    return WithTrailingSlash(home) + ".config/";
}

std::string CacheHomeDir() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return WithTrailingSlash(xdg);
    const std::string home = HomeDir();
    if (home.empty())
        return {};
    return WithTrailingSlash(home) + ".cache/";
}

std::string StateHomeDir() {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return WithTrailingSlash(xdg);
    const std::string home = HomeDir();
    if (home.empty())
        return {};
    return WithTrailingSlash(home) + ".local/state/";
}

// Qt reports the program's folder only while an application object exists.
std::string ProgramDir() {
    if (QCoreApplication::instance() != nullptr)
        return WithTrailingSlash(
            QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    const std::string folder = OwnExecutableFolder();
    return folder.empty() ? "./" : folder;
}

} // namespace platform
