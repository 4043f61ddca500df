#pragma once

// The application object: a QApplication whose event dispatch catches every exception that no
// handler of the program caught and shows it in the default error box; the program keeps running.

#include "platform/SingleInstance.h"

#include <QApplication>
#include <QString>

#include <functional>

namespace platform {

// The text of the default error box: the message, with "." appended when its last character
// sorts after "." (an empty message stays empty).
QString DefaultErrorBoxText(const QString& message);

// The caption of the default error box: the program's title in the user's language. Until it is
// set, the application's display name.
void SetErrorBoxCaption(const QString& caption);

// Shows the default error box: the text above, an error icon, the application title as caption.
void ShowDefaultErrorBox(const QString& message);
// The same box without waiting for it (OpenMessage): done runs once it has been closed.
void OpenDefaultErrorBox(const QString& message, QObject* context, std::function<void()> done);

// Brings a window to the front and gives it the keyboard. Under Wayland the compositor lets a
// window come forward only with a token that the desktop gave for it: tokens holds those a later
// start was launched with; the one for this window system is used, once.
void RaiseWindow(QWidget* window, const LaunchTokens& tokens = {});

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
