#include "platform/ProgramRun.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// Our environment with entries ("NAME=value") in place of ours of the same name.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& entries) {
    auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> result;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        bool replaced = false;
        for (const std::string& entry : entries)
            replaced = replaced || nameOf(entry) == nameOf(*e);
        if (!replaced)
            result.emplace_back(*e);
    }
    result.insert(result.end(), entries.begin(), entries.end());
    return result;
}

// One run under way: its child and the read ends of its two pipes.
struct Running {
    ProgramRun* run = nullptr;
    ChildProcess child;
    UniqueFd pipes[2];  // output, error
    bool ended = false; // the child has ended (it is reaped at the end)

    std::string& Text(int which) { return which == 0 ? run->out : run->err; }
    bool Over() const { return ended && pipes[0].Get() < 0 && pipes[1].Get() < 0; }
};

// Starts run's program with its output and error on new pipes; false when it cannot start
// (run->startError then says why).
bool Start(Running& running) {
    ProgramRun& run = *running.run;
    int readEnds[2] = {-1, -1};
    int writeEnds[2] = {-1, -1};
    for (int i = 0; i < 2 && run.startError == 0; ++i)
        run.startError = CreatePipe(readEnds[i], writeEnds[i]);
    UniqueFd out(readEnds[0]), err(readEnds[1]);
    UniqueFd outWrite(writeEnds[0]), errWrite(writeEnds[1]);
    if (run.startError != 0)
        return false;
    // Numbered 3 or above, as SpawnChild needs, also when our own standard input is closed.
    UniqueFd opened(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    int copy = -1;
    if (opened.Get() < 0)
        run.startError = errno;
    else
        run.startError = DuplicateDescriptor(opened.Get(), copy);
    UniqueFd nothing(copy);
    opened.Reset();
    if (run.startError != 0)
        return false;
    std::vector<std::string> environment;
    if (!run.environment.empty())
        environment = EnvironmentWith(run.environment);
    run.startError =
        SpawnChild(run.program, run.argv, nothing.Get(), outWrite.Get(), errWrite.Get(),
                   running.child, run.environment.empty() ? nullptr : &environment);
    if (run.startError != 0)
        return false;
    // Non-blocking, so that what is left in a pipe after the child has ended can be taken
    // without waiting for a grandchild that holds its other end.
    SetNonBlocking(out.Get());
    SetNonBlocking(err.Get());
    running.pipes[0] = std::move(out);
    running.pipes[1] = std::move(err);
    return true;
}

// Takes what the pipe holds now; closes it at its end or on an error.
void Drain(Running& running, int which) {
    UniqueFd& pipe = running.pipes[which];
    std::string& text = running.Text(which);
    char buffer[65536];
    while (pipe.Get() >= 0) {
        const ssize_t got = ::read(pipe.Get(), buffer, sizeof buffer);
        if (got > 0) {
            const std::size_t room = kRunOutputLimit - std::min(text.size(), kRunOutputLimit);
            text.append(buffer, std::min(static_cast<std::size_t>(got), room));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        } else {
            pipe.Reset();
        }
    }
}

} // namespace

void RunPrograms(std::span<ProgramRun> runs, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::vector<Running> running(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        ProgramRun& run = runs[i];
        run.startError = 0;
        run.timedOut = false;
        run.status = ExitStatus{};
        run.out.clear();
        run.err.clear();
        running[i].run = &runs[i];
        if (!Start(running[i]))
            running[i].ended = true;
    }

    enum Source { kOut, kErr, kEnd };
    std::vector<pollfd> polled;
    std::vector<std::pair<Running*, Source>> owners;
    for (;;) {
        polled.clear();
        owners.clear();
        bool lookForEnds = false; // a child without a pidfd whose pipes have closed
        for (Running& r : running) {
            if (r.Over())
                continue;
            for (int which = 0; which < 2; ++which) {
                if (r.pipes[which].Get() >= 0) {
                    polled.push_back({r.pipes[which].Get(), POLLIN, 0});
                    owners.emplace_back(&r, which == 0 ? kOut : kErr);
                }
            }
            if (!r.ended && r.child.pidFd >= 0) {
                polled.push_back({r.child.pidFd, POLLIN, 0});
                owners.emplace_back(&r, kEnd);
            } else if (!r.ended && r.pipes[0].Get() < 0 && r.pipes[1].Get() < 0) {
                lookForEnds = true;
            }
        }
        if (polled.empty() && !lookForEnds)
            break;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        // Only a kernel without pidfds (before Linux 5.3) has no way to wake us when a child
        // ends; there a child whose pipes have closed is looked at every few milliseconds.
        const int wait = lookForEnds ? static_cast<int>(std::min<long long>(left.count(), 5))
                                     : static_cast<int>(left.count());
        const int ready = ::poll(polled.data(), polled.size(), wait);
        if (ready < 0 && errno != EINTR)
            break;
        for (std::size_t i = 0; ready > 0 && i < polled.size(); ++i) {
            if (polled[i].revents == 0)
                continue;
            auto [r, source] = owners[i];
            if (source == kEnd)
                r->ended = true;
            else
                Drain(*r, source == kOut ? 0 : 1);
        }
        for (Running& r : running) {
            if (!r.ended && r.child.pidFd < 0 && r.pipes[0].Get() < 0 && r.pipes[1].Get() < 0)
                r.ended = HasEnded(r.child);
            // What the child wrote before it ended is in its pipes now; anything later comes
            // from a child of its own and is not waited for.
            if (r.ended) {
                for (int which = 0; which < 2; ++which) {
                    Drain(r, which);
                    r.pipes[which].Reset();
                }
            }
        }
    }

    for (Running& r : running) {
        if (r.child.pid <= 0)
            continue;
        if (!r.ended && !HasEnded(r.child)) {
            r.run->timedOut = true;
            KillChild(r.child);
        }
        r.run->status = ReapChild(r.child);
    }
}

ProgramRun RunProgram(const std::string& program, std::vector<std::string> argv,
                      std::chrono::milliseconds timeout) {
    ProgramRun run;
    run.program = program;
    run.argv = std::move(argv);
    RunPrograms(std::span<ProgramRun>(&run, 1), timeout);
    return run;
}

} // namespace platform
