/*
 * Each request gets exactly one of four answers, tried in a fixed order: a suppressed program gets
 * the cancelling answer, a set hook answers itself, a process without a widget application prints
 * to standard error and gets the cancelling answer, and otherwise a real QMessageBox is shown.
 * ShowMessage waits for the box inside its own event loop; OpenMessage shows an application-modal
 * box that deletes itself and reports through its finished signal. OpenMessage delivers answers
 * given without a window through a queued call, so done never runs before OpenMessage returns. The
 * hook and the suppression flag are function-local statics that both paths share.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTextEdit>

#include <cstdio>
#include <memory>
#include <utility>

namespace platform {

namespace {

// Built on first use, so a hook set while another file's statics are being initialised is still
// found here.
MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

// The answer for a box closed without pressing a button: Ok for Ok and OkRetry, Cancel for
// OkCancel, No for YesNo. MakeBox sets the escape buttons to match.
MessageAnswer CancelAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkRetry:
        return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    }
    return MessageAnswer::Cancel;
}

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::OkRetry:
        return QMessageBox::Ok | QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

// Nothing ever sets the flag back to false; once set, it holds for the rest of the process.
bool& Suppressed() {
    static bool suppressed = false;
    return suppressed;
}

// No box can be shown: the text goes to standard error.
bool Headless(const MessageRequest& request) {
    // qobject_cast fails both for a plain QCoreApplication and when no application object exists,
    // so both count as headless.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        return false;
    std::fprintf(stderr, "%s: %s\n", request.caption.toLocal8Bit().constData(),
                 request.text.toLocal8Bit().constData());
    if (!request.detailedText.isEmpty())
        std::fprintf(stderr, "%s\n", request.detailedText.toLocal8Bit().constData());
    return true;
}

// The box of request, owned by its owner (or the program's front window).
QMessageBox* MakeBox(const MessageRequest& request) {
    // The active modal widget comes first, so a box opened while a dialog is up is owned by that
    // dialog and not by the window behind it.
    QWidget* owner = request.owner;
    if (owner == nullptr)
        owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                  : QApplication::activeWindow();
    auto* box = new QMessageBox(ToQt(request.icon), request.caption, request.text,
                                ToQt(request.buttons), owner);
    // Texts hold file names, and "<b>x.avi" is a name, not markup.
    box->setTextFormat(Qt::PlainText);
    if (!request.detailedText.isEmpty()) {
        box->setDetailedText(request.detailedText);
        // The details, once shown, are read and reached with Tab like the rest of the box.
        if (auto* details = box->findChild<QTextEdit*>()) {
            details->setAccessibleName(
                QCoreApplication::translate("platform::MessageBox", "Details"));
            details->setFocusPolicy(Qt::StrongFocus);
        }
    }
    // Esc and the close button then give No, which matches CancelAnswer for YesNo.
    if (request.buttons == MessageButtons::YesNo)
        box->setEscapeButton(QMessageBox::No);
    // Enter and Esc both give Ok, so Retry is taken only when it is pressed; Ok also matches
    // CancelAnswer for OkRetry.
    if (request.buttons == MessageButtons::OkRetry) {
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
    }
    return box;
}

// result is the StandardButton value that exec or finished reports. Any other value, Cancel
// included, falls back to the cancelling answer, so Cancel in an OkCancel box gives
// MessageAnswer::Cancel.
MessageAnswer AnswerOf(int result, MessageButtons buttons) {
    switch (result) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Retry:
        return MessageAnswer::Retry;
    default:
        return CancelAnswer(buttons);
    }
}

} // namespace

void SuppressMessages() {
    Suppressed() = true;
}

// Suppression is checked before the hook and the hook before the headless check, so a hook answers
// even in a process with no widget application.
MessageAnswer ShowMessage(const MessageRequest& request) {
    if (Suppressed())
        return CancelAnswer(request.buttons);
    if (const auto& hook = Hook())
        return hook(request);
    if (Headless(request))
        return CancelAnswer(request.buttons);
    // The box is deleted as soon as exec returns, rather than living on as a child of its owner.
    std::unique_ptr<QMessageBox> box(MakeBox(request));
    return AnswerOf(box->exec(), request.buttons);
}

void OpenMessage(const MessageRequest& request, QObject* context,
                 std::function<void(MessageAnswer)> done) {
    // The QPointer turns null when context is destroyed. bound tells "no context given", where
    // done always runs, apart from "context gone", where it is skipped.
    const QPointer<QObject> receiver(context);
    auto answer = [receiver, bound = context != nullptr,
                   done = std::move(done)](MessageAnswer given) {
        if (done && (!bound || receiver))
            done(given);
    };
    // Answered without a window: the answer still comes from the event loop.
    auto later = [context](std::function<void()> fn) {
        QMetaObject::invokeMethod(context != nullptr ? context : QCoreApplication::instance(),
                                  std::move(fn), Qt::QueuedConnection);
    };
    if (Suppressed()) {
        later([answer, given = CancelAnswer(request.buttons)] { answer(given); });
        return;
    }
    if (Hook()) {
        // request is copied into the lambda because the caller's request may be gone by the time
        // the event loop runs it.
        later([answer, request] {
            // The hook may have been taken away meanwhile.
            const MessageAnswer given = Hook() ? Hook()(request) : CancelAnswer(request.buttons);
            answer(given);
        });
        return;
    }
    if (Headless(request)) {
        later([answer, given = CancelAnswer(request.buttons)] { answer(given); });
        return;
    }
    QMessageBox* box = MakeBox(request);
    // The box frees itself once closed. The slot uses box as its context, so it goes away together
    // with the box.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, box, [answer, buttons = request.buttons](int result) {
        answer(AnswerOf(result, buttons));
    });
    box->show();
}

// The previous hook is handed back so that a test can put it back afterwards.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

} // namespace platform
