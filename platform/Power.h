#pragma once

// Keeping the computer awake while a batch runs, and suspending or powering it off after one.
// Through logind on the system bus (org.freedesktop.login1); inside a sandbox (Flatpak), or
// where logind does not answer, the lock through the desktop portal on the session bus
// (org.freedesktop.portal.Inhibit). Where neither answers, nothing happens and nothing is said.
// No call waits on the caller's thread: answers come through its event loop.

#include <QObject>
#include <QString>

#include <functional>

namespace platform {

// An inhibitor lock against sleeping and idling: what "sleep:idle", who "Kestrine", mode
// "block". logind hands over a file descriptor that holds the lock while it is open, so the
// lock also goes when the program dies.
class SleepInhibitor : public QObject {
    Q_OBJECT
public:
    explicit SleepInhibitor(QObject* parent = nullptr);
    ~SleepInhibitor() override; // releases
    SleepInhibitor(const SleepInhibitor&) = delete;
    SleepInhibitor& operator=(const SleepInhibitor&) = delete;

    // Asks for the lock, why being what the desktop shows ("Converting 3 files"). Returns at
    // once; the lock is held from the answer on. A lock held already is released first.
    void Acquire(const QString& why);
    // Gives the lock back, or drops the answer still on its way.
    void Release();
    // The lock is in hand.
    bool Held() const { return fd_ >= 0 || !portalHandle_.isEmpty(); }

private:
    void AskLogind(const QString& why);
    void AskPortal(const QString& why);

    quint64 generation_ = 0; // answers of an earlier Acquire are dropped
    int fd_ = -1;            // logind's lock
    QString portalHandle_;   // the portal's request object
};

enum class PowerAction { None, Suspend, PowerOff };

// Asks logind to suspend or to power off the computer, interactive (polkit may ask for a
// password). Returns at once; done runs later, in context's thread, with "" when logind took
// the request and otherwise its refusal in words ("Access denied", no logind...).
void RequestPowerAction(PowerAction action, QObject* context,
                        std::function<void(const QString& error)> done);

// The program runs in a sandbox: /.flatpak-info is there. A test may decide instead (1 or 0;
// -1 goes back to looking).
bool InSandbox();
void SetSandboxedForTests(int sandboxed);

} // namespace platform
