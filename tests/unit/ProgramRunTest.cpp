/*
 * Tests running child programs through ProgramRun records. The caller fills program, argv and
 * environment; RunPrograms or RunProgram then fills out, err, status, timedOut and startError. The
 * cases check several things: runs go side by side and each ending is told apart; a run past its
 * deadline is killed and reaped; a grandchild holding the pipes is not waited for. They also check
 * that the child gets default signal state and the asked environment on top of the parent's, and
 * that output past kRunOutputLimit is cut.
 */
#include "platform/ProgramRun.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

using namespace platform;
using namespace std::chrono_literals;

namespace {

// argv is passed whole, so argv[0] is given separately from the program path.
ProgramRun Program(std::string program, std::vector<std::string> argv,
                   std::vector<std::string> environment = {}) {
    ProgramRun run;
    run.program = std::move(program);
    run.argv = std::move(argv);
    run.environment = std::move(environment);
    return run;
}

ProgramRun Shell(const std::string& script) {
    return Program("/bin/sh", {"sh", "-c", script});
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Signal 0 only probes the process; EPERM still means it exists, so only ESRCH counts as gone, and
// a zombie still counts as present.
bool Exists(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

} // namespace

TEST(ProgramRun, RunsSeveralAtOnceAndTellsHowEachEnded) {
    ProgramRun runs[] = {
        Shell("sleep 0.4; echo out; echo err >&2; exit 3"),
        Shell("sleep 0.4; kill -SEGV $$"),
        Shell("sleep 0.4; printf 'no line end'"),
        Program("/nonexistent/program", {"program"}),
    };
    const auto start = std::chrono::steady_clock::now();
    RunPrograms(runs, 10s);
    // Each of the first three runs sleeps 0.4 s, so under one second in total shows they ran at
    // once.
    EXPECT_LT(SecondsSince(start), 1.0); // side by side, not one after another

    EXPECT_TRUE(runs[0].Exited());
    EXPECT_EQ(runs[0].status.exitCode, 3);
    EXPECT_EQ(runs[0].out, "out\n");
    EXPECT_EQ(runs[0].err, "err\n");

    // A death by signal is neither an exit nor a timeout.
    EXPECT_FALSE(runs[1].Exited());
    EXPECT_FALSE(runs[1].timedOut);
    EXPECT_EQ(runs[1].status.signal, SIGSEGV);

    EXPECT_TRUE(runs[2].Exited());
    EXPECT_EQ(runs[2].status.exitCode, 0);
    EXPECT_EQ(runs[2].out, "no line end");

    // A program that cannot start has no exit status; startError holds the errno, here ENOENT.
    EXPECT_FALSE(runs[3].Exited());
    EXPECT_EQ(runs[3].startError, ENOENT);
}

TEST(ProgramRun, AProgramPastItsDeadlineIsKilledAndReaped) {
    const auto start = std::chrono::steady_clock::now();
    // exec replaces the shell with sleep, so the printed pid is the very process the deadline
    // kills.
    const ProgramRun run = RunProgram("/bin/sh", {"sh", "-c", "echo $$; exec sleep 30"}, 300ms);
    EXPECT_LT(SecondsSince(start), 5.0);
    EXPECT_TRUE(run.timedOut);
    EXPECT_FALSE(run.Exited());
    EXPECT_EQ(run.status.signal, SIGKILL);
    const pid_t pid = std::atoi(run.out.c_str()); // what it said before the deadline is kept
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(Exists(pid)); // killed and reaped: no process, no zombie
}

TEST(ProgramRun, AChildThatHoldsThePipesIsNotWaitedFor) {
    const auto start = std::chrono::steady_clock::now();
    // The background sleep inherits stdout and stderr; returning well before its 20 s shows the
    // run ends with the shell, not with the pipes. The grandchild is killed afterwards to clean
    // up.
    const ProgramRun run = RunProgram("/bin/sh", {"sh", "-c", "sleep 20 & echo $!"}, 10s);
    EXPECT_LT(SecondsSince(start), 5.0);
    EXPECT_TRUE(run.Exited());
    const pid_t grandchild = std::atoi(run.out.c_str());
    ASSERT_GT(grandchild, 0);
    ::kill(grandchild, SIGKILL);
}

TEST(ProgramRun, TheProgramGetsDefaultSignalsAndTheEnvironmentAsked) {
    // The parent ignores SIGPIPE, yet the child's SigIgn and SigBlk masks must read all zeros. The
    // given environment entry must replace the parent's variable of the same name while the
    // others, such as PATH, pass through.
    std::signal(SIGPIPE, SIG_IGN); // as both programs run
    ::setenv("KESTRINE_RUN_TEST", "ours", 1);
    const ProgramRun status = RunProgram("/bin/cat", {"cat", "/proc/self/status"}, 10s);
    ASSERT_TRUE(status.Exited());
    EXPECT_NE(status.out.find("SigIgn:\t0000000000000000\n"), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("SigBlk:\t0000000000000000\n"), std::string::npos) << status.out;

    ProgramRun env = Program("/usr/bin/env", {"env"}, {"KESTRINE_RUN_TEST=theirs"});
    RunPrograms(std::span<ProgramRun>(&env, 1), 10s);
    ASSERT_TRUE(env.Exited());
    EXPECT_NE(env.out.find("\nKESTRINE_RUN_TEST=theirs\n"), std::string::npos);
    EXPECT_EQ(env.out.find("KESTRINE_RUN_TEST=ours"), std::string::npos);
    EXPECT_NE(env.out.find("PATH="), std::string::npos); // the rest of ours goes along
    ::unsetenv("KESTRINE_RUN_TEST");
    std::signal(SIGPIPE, SIG_DFL);
}

TEST(ProgramRun, OutputPastTheLimitIsReadAndDropped) {
    // 20,000,000 bytes go to stdout; out keeps exactly kRunOutputLimit, and stderr after them
    // still arrives, so the excess is read and discarded rather than left to block the writer.
    const ProgramRun run =
        RunProgram("/bin/sh", {"sh", "-c", "head -c 20000000 /dev/zero; echo done >&2"}, 20s);
    EXPECT_TRUE(run.Exited());
    EXPECT_EQ(run.out.size(), kRunOutputLimit);
    EXPECT_EQ(run.err, "done\n");
}
