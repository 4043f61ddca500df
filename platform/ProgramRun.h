#pragma once

// Running a program to read what it says: started by SpawnChild (no shell, its input on
// /dev/null, our signal settings and other descriptors kept from it, killed if we end), its
// standard output and error collected until it ends, and killed and reaped when it outlives its
// deadline. Several programs may run at once under one deadline.

#include "platform/Process.h"

#include <chrono>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The most bytes kept of each of a run's two outputs; the rest is read and dropped.
inline constexpr std::size_t kRunOutputLimit = 16u << 20;

struct ProgramRun {
    // What to run: program is a path (not searched), argv its whole argument list, argv[0]
    // included. environment holds "NAME=value" entries put in place of ours of the same name;
    // the rest of our environment goes with them.
    std::string program;
    std::vector<std::string> argv;
    std::vector<std::string> environment;

    // What came of it.
    int startError = 0;    // the errno of a start that failed (ENOENT: no such program)
    bool timedOut = false; // still running at the deadline: killed and reaped
    ExitStatus status;     // how it ended
    std::string out;       // standard output
    std::string err;       // standard error

    // It ran and ended by itself within the deadline with an exit status (not by a signal).
    bool Exited() const { return startError == 0 && !timedOut && status.exitCode >= 0; }
};

// Starts every run at once and collects their outputs until each has ended, at most timeout;
// those still running then are killed and reaped. A run is over when its program has ended: a
// child of it that keeps the pipes open is not waited for. Returns with every program reaped.
// Starting from the calling thread ties the programs' lives to it (see SpawnChild), which is
// why this waits for them.
void RunPrograms(std::span<ProgramRun> runs, std::chrono::milliseconds timeout);

// One program, argv its whole argument list; see RunPrograms.
ProgramRun RunProgram(const std::string& program, std::vector<std::string> argv,
                      std::chrono::milliseconds timeout);

} // namespace platform
