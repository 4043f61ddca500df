#pragma once

// The forms' message boxes (caption "Kestrine with FFmpeg", through platform::ShowMessage) and
// the text conversions at the Qt boundary.

#include "platform/Application.h"
#include "platform/MessageBox.h"

#include <QString>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace kestrine {

// UTF-8 text to and from Qt.
QString ToQt(std::string_view text);
std::string FromQt(const QString& text);

// A category or caption of the profile catalogue (one of its literals) in the user's language.
QString CatalogueText(std::string_view text);
// What the profile panel shows of a profile text: a catalogue caption in the user's language,
// any other text (a manual profile, a text the catalogue does not hold) as it is.
QString ProfileShown(const std::string& profileText);

// A path in its file-system bytes to and from Qt.
QString PathToQt(const std::string& path);
std::string PathFromQt(const QString& path);

// Shows a box with the program's caption, modal to the whole program; details, when given, under
// "Show Details...".
platform::MessageAnswer
ShowAppMessage(QWidget* owner, const QString& text, platform::MessageIcon icon,
               platform::MessageButtons buttons = platform::MessageButtons::Ok,
               const QString& details = {});

// The same box without waiting for it (platform::OpenMessage): modal to the whole program, no
// event loop in the caller; done gets the answer later, unless owner is gone by then.
void OpenAppMessage(QWidget* owner, const QString& text, platform::MessageIcon icon,
                    platform::MessageButtons buttons = platform::MessageButtons::Ok,
                    const QString& details = {},
                    std::function<void(platform::MessageAnswer)> done = {});

// Runs the work of a handler. What it raises ends that work and is shown in the default error box
// with its reason; nothing is swallowed, and the program goes on.
template <class Work>
void ShowingFailures(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        platform::ShowDefaultErrorBox(ToQt(error.what()));
    }
}

} // namespace kestrine
