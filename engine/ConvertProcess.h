#pragma once

// The conversion of one file by one FFmpeg child. The window that asked for it receives its
// notices (TProcessInfo, see ProcessInfo.h) as WM_CONVERTINFO events, always posted and handled
// on the GUI thread in the order posted. Everything here runs on the GUI thread; the child's
// monitor thread only looks at the pipes and waits, and has the reads and the clean-up run on
// the GUI thread through its synchronise call.

#include "engine/CommandLine.h"
#include "engine/FailureReason.h"
#include "engine/OutputParser.h"
#include "engine/PartialOutput.h"
#include "engine/ProcessInfo.h"
#include "platform/Process.h"

#include "base/Exception.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrine {

// The event type of a notice, registered once (5890 above QEvent::User when free).
QEvent::Type ConvertInfoEventType();
inline const QEvent::Type WM_CONVERTINFO = ConvertInfoEventType();

class TConvertProcess;

// A notice on its way to the receiver; the record goes with the event, and the engine that
// posted it (none for a notice made elsewhere).
class TConvertInfoEvent : public QEvent {
public:
    explicit TConvertInfoEvent(std::unique_ptr<TProcessInfo> info,
                               const TConvertProcess* sender = nullptr);
    ~TConvertInfoEvent() override;

    const TProcessInfo& Info() const { return *info_; }
    const TConvertProcess* Sender() const { return sender_; }
    // Hands the record over (the event holds an empty record afterwards).
    std::unique_ptr<TProcessInfo> TakeInfo();

private:
    std::unique_ptr<TProcessInfo> info_;
    const TConvertProcess* sender_;
};

class TConvertThread;

// A start that would fail for every file alike: FFmpeg cannot be run at all (it is not there, or
// may not be executed), or no pipes can be made. Its failure is of kind NotStarted, with the
// error number and the step that failed ("" for the start of the program, "stdin", "stdout" or
// "stderr" for the making of a pipe). A file refused for a reason of its own is not raised: it
// gets a completion notice with its failure.
class TStartError : public Exception {
public:
    explicit TStartError(TFailure failure)
        : Exception("FFmpeg could not be started"), failure_(std::move(failure)) {}
    const TFailure& Failure() const { return failure_; }

private:
    TFailure failure_;
};

// What is launched for one file: the program that runs and the argument list it is handed.
struct TLaunch {
    std::string Program;
    std::vector<std::string> Arguments;
    bool LevelPrefixed = false; // "-loglevel level+info" is among the arguments
};

// One file to convert, handed whole to Start.
struct TConvertJob {
    std::string InputFile;
    std::string OutputFile;
    std::string Params;             // the profile's FFmpeg arguments
    std::string FFmpegPath;         // the chosen program
    bool UseDefaultFFmpeg = false;  // plain "ffmpeg" from the program search; FFmpegPath ignored
    QPointer<QObject> NotifyWindow; // receives the notices
    // The user agreed to write over an output that exists. Without it an existing output is
    // kept, and the file is not converted.
    bool Overwrite = false;
    // Told, for whoever keeps a record of the batch, the path of the partial output just before
    // it is made, and the file made (its inode) just before FFmpeg starts writing it: a record
    // written then names every partial output a crash could leave.
    std::function<void(const std::string& partial)> PartialNaming = {};
    std::function<void(std::uint64_t inode)> PartialMade = {};
};

// Adapts the profile's tokens to the program that will run (executable) and the file at hand,
// just before the argument list is built. May raise TRefusal (or kestrine::Exception, whose text
// is then the reason) to refuse the file.
using TJobParamsAdapter =
    std::function<std::vector<std::string>(const std::vector<std::string>& paramTokens,
                                           const std::string& executable, const TConvertJob& job)>;

// The profile adapted to the FFmpeg build that will run and to the input file (AdaptParamsFor).
std::vector<std::string> AdaptToBuildAndFile(const std::vector<std::string>& paramTokens,
                                             const std::string& executable, const TConvertJob& job);
// Whether the program takes "-loglevel level+info", as its probed capabilities say.
bool ProbedLevelFlag(const std::string& executable);

// What the one who converts with an engine hands it at its construction, for all its files.
struct TConvertHooks {
    // Applied to the tokens of the job's Params just before the argument list is built (none:
    // as they are).
    TJobParamsAdapter AdaptParams = AdaptToBuildAndFile;
    // Sees every chunk read from the child (stream 1 standard output, 2 standard error).
    std::function<void(int stream, std::string_view bytes)> OutputObserver = {};
    // Whether the program takes "-loglevel level+info" (each line then tells its level, and the
    // error lines are found by it); none: it is not given.
    std::function<bool(const std::string& ffmpegExecutable)> TakesLevelFlag = ProbedLevelFlag;
};

class TConvertProcess {
public:
    explicit TConvertProcess(TConvertHooks hooks = {});
    // Stops a conversion that still runs and waits for its monitor thread to end.
    ~TConvertProcess();
    TConvertProcess(const TConvertProcess&) = delete;
    TConvertProcess& operator=(const TConvertProcess&) = delete;

    // What the child's output and error pipes are asked to hold: FFmpeg writes on while the GUI
    // thread is busy elsewhere, and a flood is read in few large pieces.
    static constexpr int kOutputPipeBytes = 1 << 20;

    // Converts job: builds the command, starts FFmpeg and its monitor thread. The batch is then
    // under way (Running) until Stop. Returning normally, exactly one completion notice follows
    // (already posted, with its failure, when the output exists and job.Overwrite is not set,
    // is in use or is the input file itself, or the file was refused), unless Stop comes first.
    // Raising (TStartError: FFmpeg cannot be run at all), no notice follows. Asks nothing: whoever
    // starts it asks before whether an existing output may be written over.
    void Start(TConvertJob job);
    // What Start launches for job, with "-y" when overwrite: the program found for the FFmpeg
    // choice and the argument list built from the pieces, the profile's arguments split and
    // passed through the hooks' AdaptParams. With writeTo, FFmpeg writes that file (the partial
    // output, which exists: "-y") instead of the job's output. Starts nothing and asks nothing.
    // Raises TStartError when no program is found, kestrine::Exception when the arguments are
    // refused.
    TLaunch Launch(const TConvertJob& job, bool overwrite, const std::string& writeTo = {}) const;
    // Kills the running child and ends the batch (clears Running); posts nothing, waits for
    // nothing, and no notice of that child follows. Nothing when Running is false.
    void Stop();
    // A batch is under way: from Start until Stop.
    bool Running() const { return running_; }
    // No child, no monitor thread and no pipe left.
    bool Idle() const;
    // The running child, or 0.
    pid_t ChildPid() const { return child_.pid; }

    // Raises TStartError for step ("" the program itself, "stdin", "stdout", "stderr" a pipe)
    // with the error number.
    [[noreturn]] static void RaiseLastError(std::string_view step, int error = errno);

private:
    friend class TConvertThread;
    friend struct TConvertProcessTestPeer;

    // The three pipes; a descriptor not open is -1. The child's ends (in.read, out.write,
    // err.write) are its standard handles; nothing is ever written to its standard input, and
    // in.write is closed as soon as the child runs, so that the child reads an ended input.
    struct TPipe {
        int read = -1;
        int write = -1;
    };

    // Called through the synchronise call once the child has ended (exit) and both pipes are
    // drained; scans what is left of an unfinished last line, then posts the completion.
    void ProcessFinished(const platform::ExitStatus& exit);
    // Posts the completion notice. A file that did not convert gets failure, or when none is
    // given the failure told by how FFmpeg ended (exit) and what it printed.
    void NotifyFinished(std::int32_t status, TFailure failure = {},
                        const platform::ExitStatus& exit = {});
    // Posts the completion notice of a file that converted, with what its user should know.
    void NotifyConverted(std::vector<TNote> notes, const platform::ExitStatus& exit);
    // What the user should know of the output of the current child that converted; empty when
    // nothing.
    std::vector<TNote> ConversionNotes(bool reachedEnd, int exitCode) const;
    void CreatePipes();
    void ClosePipes();
    // Reads exactly count bytes of the pipe of stream (1 standard output, 2 standard error) and
    // scans the whole lines they complete (the rest of a line waits for the next read of that
    // pipe). A failed read ends the child, posts its completion (a failed file) and raises, for
    // the monitor thread alone (what it raises is no failure of the batch).
    void ReadPipe(int stream, std::int32_t count);
    // Scans whole lines and posts their progress notices: at most 16 for one read, the first
    // ones and the latest (a flood of progress lines would otherwise flood the receiver).
    void ParseOutput(std::string_view chunk);
    TCommandPieces Pieces(const TConvertJob& job, bool overwrite) const;
    // Lets go of the current child: its thread ends it (if it still runs) and reaps it.
    void DropChild();
    void CloseChildInfo();
    void JoinEndedThreads();

    const TConvertHooks hooks_;
    TConvertJob job_;      // the file of the latest Start
    bool running_ = false; // a batch is under way: set by Start; only Stop clears it
    TPipe in_, out_, err_;
    platform::ChildProcess child_;      // the running child (pid 0 and pidFd -1 when there is none)
    TConvertThread* monitor_ = nullptr; // the thread watching the current child, or none
    TParseState parse_;    // DurationSec, StartTime and SawProgress of the current child
    TFFmpegErrors errors_; // FFmpeg's error lines of the current child
    // The file the current child writes, renamed to the output once it has succeeded.
    TPartialOutput partial_;
    TLineJoiner lines_[2];     // standard output, standard error
    bool overwrite_ = false;   // the user agreed to write over the existing output
    std::int32_t reached_ = 0; // the highest percentage of the current child
    std::int64_t heldSec_ = 0; // the latest position the current child told (its output's length)
    std::optional<TNote> argumentsNote_; // what the current child's arguments ask the user to know
    TRunFacts facts_;                    // what the reason of a failed run starts from
    std::vector<std::unique_ptr<TConvertThread>> threads_;
};

} // namespace kestrine
