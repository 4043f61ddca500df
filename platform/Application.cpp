/*
 * Builds the program's default error box and the application object whose event dispatch turns
 * uncaught exceptions into that box. The blocking and non-blocking boxes share one request, built
 * from the message and a caption kept in a function-local static that SetErrorBoxCaption sets.
 * RaiseWindow brings a window forward, and under Wayland it hands Qt an activation token through
 * the environment for that one call.
 */
#include "platform/Application.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <exception>

namespace platform {

QString DefaultErrorBoxText(const QString& message) {
    // This compares one UTF-16 unit with '.'. "Disk full" ends in 'l', which sorts after it, so it
    // becomes "Disk full."; "Done!" and "Done." stay as they are.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

namespace {

QString& ErrorBoxCaption() {
    static QString caption;
    return caption;
}

MessageRequest DefaultErrorBox(const QString& message) {
    MessageRequest request;
    request.text = DefaultErrorBoxText(message);
    // An empty caption means none was set, so the display name is read afresh for each box.
    request.caption =
        ErrorBoxCaption().isEmpty() ? QApplication::applicationDisplayName() : ErrorBoxCaption();
    request.buttons = MessageButtons::Ok;
    request.icon = MessageIcon::Error;
    return request;
}

} // namespace

void SetErrorBoxCaption(const QString& caption) {
    ErrorBoxCaption() = caption;
}

void ShowDefaultErrorBox(const QString& message) {
    ShowMessage(DefaultErrorBox(message));
}

void OpenDefaultErrorBox(const QString& message, QObject* context, std::function<void()> done) {
    OpenMessage(DefaultErrorBox(message), context, [done = std::move(done)](MessageAnswer) {
        if (done)
            done();
    });
}

void RaiseWindow(QWidget* window, const LaunchTokens& tokens) {
    // Qt's Wayland plugin activates a window with the token in this variable and then clears it.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (wayland && !tokens.xdgActivation.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", tokens.xdgActivation);
    window->raise();
    window->activateWindow();
    // The variable is unset under Wayland even when no token was given, so no token, whether ours
    // or inherited, is used by a later raise.
    if (wayland)
        qunsetenv("XDG_ACTIVATION_TOKEN");
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowDefaultErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowDefaultErrorBox(QCoreApplication::translate("platform::Application", "Unknown error"));
    }
    // This is reached only after an exception, and the event counts as not handled.
    return false;
}

} // namespace platform
