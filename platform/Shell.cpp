#include "platform/Shell.h"

#include "platform/Process.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <fcntl.h>
#include <utility>

namespace platform {

namespace {

// xdg-open fails at once when nothing can open its target; a failure after this long is that of
// a program the user has been working with (a file manager closed with an error), not news.
constexpr std::chrono::seconds kFailureWindow{10};
// Where the system offers no process descriptor, how often an opener is looked at.
constexpr int kPollMs = 200;

ShellHook& Hook() {
    static ShellHook hook;
    return hook;
}

// A started opener, until it has ended: reports a failure in time, then reaps it. Parented to
// the application; an opener still running when the program ends is left to the system (its
// own children, the browser or file manager, are not ours to end).
class OpenerWatch : public QObject {
public:
    OpenerWatch(ChildProcess child, QObject* context, ShellFailed failed)
        : QObject(QCoreApplication::instance()), child_(child), context_(context),
          hasContext_(context != nullptr), failed_(std::move(failed)),
          reportUntil_(std::chrono::steady_clock::now() + kFailureWindow) {
        if (child_.pidFd >= 0) {
            notifier_ = new QSocketNotifier(child_.pidFd, QSocketNotifier::Read, this);
            connect(notifier_, &QSocketNotifier::activated, this, &OpenerWatch::Check);
        } else {
            timer_ = new QTimer(this);
            connect(timer_, &QTimer::timeout, this, &OpenerWatch::Check);
            timer_->start(kPollMs);
        }
    }
    ~OpenerWatch() override { CloseDescriptor(child_.pidFd); }
    OpenerWatch(const OpenerWatch&) = delete;
    OpenerWatch& operator=(const OpenerWatch&) = delete;

private:
    void Check() {
        if (child_.pid <= 0 || !HasEnded(child_))
            return;
        // Quiet before the descriptor goes: the report below may wait in a box.
        if (notifier_ != nullptr)
            notifier_->setEnabled(false);
        if (timer_ != nullptr)
            timer_->stop();
        const ExitStatus status = ReapChild(child_);
        const bool inTime = std::chrono::steady_clock::now() <= reportUntil_;
        const QString why =
            status.exitCode >= 0
                ? OpenerFailure(status.exitCode)
                : QCoreApplication::translate("platform::Shell",
                                              "the program that opens it was ended by signal %1")
                      .arg(status.signal);
        if (inTime && !why.isEmpty() && failed_ && (!hasContext_ || !context_.isNull()))
            failed_(why);
        deleteLater();
    }

    ChildProcess child_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* timer_ = nullptr;
    QPointer<QObject> context_;
    bool hasContext_;
    ShellFailed failed_;
    std::chrono::steady_clock::time_point reportUntil_;
};

// A descriptor numbered 3 or above for the opener's standard handle: a copy of ours, else
// /dev/null.
UniqueFd HandleFor(int ours, int flags) {
    int copy = -1;
    if (ours >= 0 && fcntl(ours, F_GETFD) >= 0 && DuplicateDescriptor(ours, copy) == 0)
        return UniqueFd(copy);
    UniqueFd null(::open("/dev/null", flags | O_CLOEXEC));
    if (null.Get() >= 0 && DuplicateDescriptor(null.Get(), copy) == 0)
        return UniqueFd(copy);
    return {};
}

// Starts xdg-open on the target; false when there is none or it cannot be started.
bool StartOpener(const QString& target, QObject* context, const ShellFailed& failed) {
    const std::string opener = FindProgram("xdg-open", "", ProgramSearchPath());
    if (opener.empty())
        return false;
    UniqueFd in = HandleFor(-1, O_RDONLY);
    UniqueFd out = HandleFor(-1, O_WRONLY);
    UniqueFd err = HandleFor(2, O_WRONLY);
    if (in.Get() < 0 || out.Get() < 0 || err.Get() < 0)
        return false;
    ChildProcess child;
    const std::string argument = QFile::encodeName(target).toStdString();
    if (SpawnChild(opener, {opener, argument}, in.Get(), out.Get(), err.Get(), child) != 0)
        return false;
    new OpenerWatch(child, context, failed);
    return true;
}

bool Open(const ShellRequest& request, QObject* context, const ShellFailed& failed) {
    bool taken = false;
    if (const auto& hook = Hook()) {
        taken = hook(request);
    } else {
        const QUrl url = request.kind == ShellTarget::Folder ? QUrl::fromLocalFile(request.target)
                                                             : QUrl(request.target);
        const QString target =
            request.kind == ShellTarget::Folder ? request.target : url.toString(QUrl::FullyEncoded);
        taken = StartOpener(target, context, failed) || QDesktopServices::openUrl(url);
    }
    if (!taken && failed)
        failed(QCoreApplication::translate("platform::Shell", "no program is set to open it"));
    return taken;
}

} // namespace

QString OpenerFailure(int exitCode) {
    switch (exitCode) {
    case 0:
        return {};
    case 2:
        return QCoreApplication::translate("platform::Shell", "it does not exist");
    case 3:
        return QCoreApplication::translate("platform::Shell", "no program is set to open it");
    case 4:
        return QCoreApplication::translate("platform::Shell", "the program that opens it failed");
    default:
        return QCoreApplication::translate("platform::Shell",
                                           "the program that opens it ended with status %1")
            .arg(exitCode);
    }
}

bool OpenFolder(const QString& folder, QObject* context, ShellFailed failed) {
    return Open({ShellTarget::Folder, folder}, context, failed);
}

bool OpenUrl(const QString& url, QObject* context, ShellFailed failed) {
    return Open({ShellTarget::Url, url}, context, failed);
}

ShellHook SetShellHook(ShellHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

} // namespace platform
