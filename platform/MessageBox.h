#pragma once

// Message boxes. Every box of the program goes through ShowMessage, so a test (or the terminal
// front-end) can answer it through a hook instead of a window.

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace platform {

enum class MessageButtons { Ok, OkCancel, YesNo, OkRetry };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    QWidget* owner = nullptr; // nullptr: the active window of the program, if any
    QString text;             // shown as plain text: a file name never reads as markup
    QString caption;
    // Shown under "Show Details..." when not empty.
    QString detailedText;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

using MessageBoxHook = std::function<MessageAnswer(const MessageRequest&)>;

// Shows a modal box and returns the button pressed. Closing the box counts as its
// cancelling button (No for Yes/No, Ok for Ok/Retry). With a hook set, the hook answers instead.
// Without a hook and without a GUI application the box cannot be shown: the text goes to standard
// error and the cancelling answer is returned.
MessageAnswer ShowMessage(const MessageRequest& request);

// The same box shown without waiting: it is modal to the whole program, but no event loop runs
// inside the caller. done gets the answer later from the event loop, in context's thread, unless
// context (when given) is gone by then. With a hook set, the hook answers from the event loop as
// well.
void OpenMessage(const MessageRequest& request, QObject* context,
                 std::function<void(MessageAnswer)> done = {});

// From now on no box is shown: each is answered at once with its cancelling button (the program
// is ending on a signal and nobody is there to answer).
void SuppressMessages();

// Sets the hook (an empty function restores the real boxes); returns the previous one.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

} // namespace platform
