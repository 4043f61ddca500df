#pragma once

// Opening a folder in the desktop's file manager or a page in the default web browser. Both go
// through one hook so a test can record them instead of starting another program.
//
// The desktop's opener, xdg-open, is run as a child of ours and watched: when it ends at once
// with a failure (no program is set for the folder or page, or the program failed), the caller
// hears why, so that a click that opens nothing does not pass in silence. Where there is no
// xdg-open, Qt's own search for a browser or file manager is asked.

#include <QObject>
#include <QString>

#include <functional>

namespace platform {

enum class ShellTarget { Folder, Url };

struct ShellRequest {
    ShellTarget kind = ShellTarget::Folder;
    QString target; // a folder path or a web address
};

// Returns whether the desktop took the request.
using ShellHook = std::function<bool(const ShellRequest&)>;

// Told, on the GUI thread, that a request could not be carried out, with why in a few words
// ("no program is set to open it").
using ShellFailed = std::function<void(const QString& why)>;

// Asks the desktop to open the folder or the page. Returns false when it could not be asked at
// all; failed (when given) then runs before the return. A failure that the opener reports within
// a few seconds runs failed later, unless context (when given) has been destroyed by then.
bool OpenFolder(const QString& folder, QObject* context = nullptr, ShellFailed failed = {});
bool OpenUrl(const QString& url, QObject* context = nullptr, ShellFailed failed = {});

// Sets the hook (an empty function restores the desktop); returns the previous one. A hook that
// returns false stands for a desktop that could not open the target.
ShellHook SetShellHook(ShellHook hook);

// What an exit status of xdg-open says went wrong, or "" for success.
QString OpenerFailure(int exitCode);

} // namespace platform
