#include "engine/ConvertProcess.h"

#include "engine/FFmpegCapabilities.h"
#include "engine/InputRules.h"
#include "engine/ParamsAdapter.h"

#include "base/Exception.h"
#include "platform/AtomicFile.h"
#include "platform/FileInUse.h"
#include "platform/Notice.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace kestrine {

namespace {

constexpr int kIdleWaitMs = 100;
// Progress notices of one read at most: the first ones and the latest (see ParseChunk).
constexpr std::size_t kNoticesPerRead = 16;

// FFmpeg's exit status when the share of decoding errors passed its limit (-max_error_rate),
// given once it has read the input to its end.
constexpr int kExitDecodingErrors = 69;
// An output that reaches this share of the input's duration holds the input's whole length;
// one of an input that told of missing data and ends below it was cut short.
constexpr std::int32_t kCutShortPercent = 90;
// A note holds at most this many of FFmpeg's lines.
constexpr std::size_t kNoteLines = 2;
// FFmpeg's latest position is looked for in this many bytes at the end of each read: its final
// statistics follow it by a few lines at most.
constexpr std::size_t kPositionTail = 8 * 1024;

// The position of the last "time=" in the last kPositionTail bytes of text, to the nearest
// second ("00:00:03.99" is 4).
std::optional<std::int64_t> LastPosition(std::string_view text) {
    const std::string_view tail =
        text.substr(text.size() > kPositionTail ? text.size() - kPositionTail : 0);
    const std::size_t at = tail.rfind("time=");
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = tail.substr(at + 5);
    std::optional<std::int64_t> seconds = ReadTimePosition(rest);
    const std::size_t dot = rest.find('.');
    if (seconds && dot + 1 < rest.size() && rest[dot + 1] >= '5' && rest[dot + 1] <= '9')
        ++*seconds;
    return seconds;
}

constexpr std::string_view kStdOutRead = "Error reading STDOUT pipe : ";
constexpr std::string_view kStdErrRead = "Error reading STDERR pipe : ";

} // namespace

// Watches one child: looks at its two pipes and waits for it, and has the GUI thread read what
// the pipes hold and finish the child, through its synchronise call. It has its own copies of
// the descriptors it watches, so nothing the GUI thread closes is ever touched here, and it
// calls into the engine only through the channel, which the engine cancels when it lets go of
// the thread. It is the one that reaps the child: when it ends, a child that still runs is
// killed first.
class TConvertThread {
public:
    // partial: the file the child writes; removed once the child has ended unless the engine
    // took over the end of the child (ProcessFinished ran).
    TConvertThread(TConvertProcess* process, platform::UniqueFd stdOut, platform::UniqueFd stdErr,
                   platform::ChildProcess child, std::string partial)
        : Process(process), stdOut_(std::move(stdOut)), stdErr_(std::move(stdErr)), child_(child),
          partial_(std::move(partial)) {
        try {
            thread_ = std::thread(&TConvertThread::Run, this);
        } catch (...) {
            platform::CloseDescriptor(child_.pidFd);
            throw;
        }
    }

    ~TConvertThread() {
        Release();
        if (thread_.joinable())
            thread_.join();
    }

    TConvertThread(const TConvertThread&) = delete;
    TConvertThread& operator=(const TConvertThread&) = delete;

    // The engine lets go: no call of this thread runs any more, and it ends at once.
    void Release() {
        terminated_ = true;
        channel_.Cancel();
        wake_.Signal();
    }

    bool Terminated() const { return terminated_; }
    bool Ended() const { return ended_; }

    TConvertProcess* const Process;

private:
    void Run() {
        try {
            Execute();
        } catch (...) {
            // A failed read has already ended the file; the thread just ends.
        }
        if (!reaped_) {
            platform::KillChild(child_);
            platform::ReapChild(child_);
        }
        // Only now that the child is gone: it can no longer create the file anew.
        if (!handedOver_ && !partial_.empty())
            unlink(partial_.c_str());
        stdOut_.Reset();
        stdErr_.Reset();
        ended_ = true;
    }

    void Execute() {
        while (true) {
            bool idle = PollPipes();
            if (stopped_)
                return;
            if (idle) {
                const int fds[] = {stdOut_.Get(), stdErr_.Get(), child_.pidFd, wake_.Fd()};
                // With the child's pidfd and the wake event, every reason to look again wakes
                // the wait, so a silent child costs no wake-ups; without either, look again
                // now and then.
                const bool wakesByItself = child_.pidFd >= 0 && wake_.Fd() >= 0;
                platform::WaitReadable(fds, wakesByItself ? -1 : kIdleWaitMs);
                if (Terminated())
                    return;
                if (platform::HasEnded(child_)) {
                    // What the child wrote before it ended is read before it is finished.
                    do {
                        idle = PollPipes();
                    } while (!idle && !stopped_);
                    if (stopped_)
                        return;
                    const platform::ExitStatus exit = platform::ReapChild(child_);
                    reaped_ = true;
                    // An output that may count as converted reaches the disk before it takes
                    // its name (here, off the GUI thread: a large file takes a while).
                    if (!Terminated() && !partial_.empty() &&
                        (exit.exitCode == 0 || exit.exitCode == kExitDecodingErrors))
                        (void)platform::SyncFile(partial_);
                    if (!Terminated()) {
                        Sync([this, exit] {
                            handedOver_ = true;
                            Process->ProcessFinished(exit);
                        });
                    }
                    return;
                }
            }
            if (Terminated() && idle)
                return;
        }
    }

    // True when neither pipe held anything.
    bool PollPipes() {
        bool idle = true;
        int count = 0;
        if (platform::BytesAvailable(stdOut_.Get(), count) == 0 && count > 0) {
            Sync([this, count] { Process->ReadPipe(1, count); });
            idle = false;
        }
        if (stopped_)
            return idle;
        if (platform::BytesAvailable(stdErr_.Get(), count) == 0 && count > 0) {
            Sync([this, count] { Process->ReadPipe(2, count); });
            idle = false;
        }
        return idle;
    }

    void Sync(const std::function<void()>& fn) {
        if (channel_.Call(fn) == platform::SyncChannel::Result::Cancelled)
            stopped_ = true;
    }

    platform::UniqueFd stdOut_;
    platform::UniqueFd stdErr_;
    platform::ChildProcess child_;
    platform::WakeEvent wake_;
    platform::SyncChannel channel_;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> ended_{false};
    std::atomic<bool> handedOver_{false};
    const std::string partial_;
    bool stopped_ = false; // a call was cancelled: the engine has let go
    bool reaped_ = false;
    std::thread thread_;
};

QEvent::Type ConvertInfoEventType() {
    static const QEvent::Type type = platform::RegisterNoticeType(QEvent::User + 0x1702);
    return type;
}

TConvertInfoEvent::TConvertInfoEvent(std::unique_ptr<TProcessInfo> info,
                                     const TConvertProcess* sender)
    : QEvent(ConvertInfoEventType()), info_(std::move(info)), sender_(sender) {
    if (!info_)
        info_ = std::make_unique<TProcessInfo>();
}

TConvertInfoEvent::~TConvertInfoEvent() = default;

std::unique_ptr<TProcessInfo> TConvertInfoEvent::TakeInfo() {
    return std::exchange(info_, std::make_unique<TProcessInfo>());
}

std::vector<std::string> AdaptToBuildAndFile(const std::vector<std::string>& paramTokens,
                                             const std::string& executable,
                                             const TConvertJob& job) {
    // Profiles written for old FFmpeg builds are adapted to the one that will run, and to the
    // file at hand.
    return AdaptParamsFor(paramTokens, executable, job.OutputFile, job.InputFile);
}

bool ProbedLevelFlag(const std::string& executable) {
    return CapabilitiesOf(executable)->acceptsLevelFlag.value_or(false);
}

TConvertProcess::TConvertProcess(TConvertHooks hooks) : hooks_(std::move(hooks)) {
    platform::IgnoreSigpipe();
}

TConvertProcess::~TConvertProcess() {
    if (running_)
        Stop();
    // A child left without Running is ended as well: nobody would watch or reap it otherwise.
    DropChild();
    ClosePipes();
    // Every thread has been let go of, so none waits for this thread: each ends at once.
    threads_.clear();
}

void TConvertProcess::Start(TConvertJob job) {
    // A child still watched here was never finished or stopped; it goes first.
    DropChild();
    ClosePipes();
    JoinEndedThreads();
    job_ = std::move(job);
    running_ = true;
    parse_ = TParseState{};
    for (TLineJoiner& joiner : lines_)
        joiner.Clear();
    errors_.Reset(false);
    facts_ = TRunFacts{};
    const std::string& output = job_.OutputFile;

    // FFmpeg would destroy the input while reading it.
    if (platform::IsSameFile(job_.InputFile, output)) {
        NotifyFinished(kStatusDone, {.kind = TFailureKind::OutputIsInput});
        return;
    }

    bool overwrite = false;
    if (platform::FileExists(output)) {
        if (!job_.Overwrite) {
            NotifyFinished(kStatusDone, {.kind = TFailureKind::OverwriteDeclined});
            return;
        }
        if (platform::IsFileInUse(output)) {
            NotifyFinished(kStatusInUse, {.kind = TFailureKind::OutputInUse});
            return;
        }
        overwrite = true;
    }
    overwrite_ = overwrite;
    reached_ = 0;
    heldSec_ = 0;
    argumentsNote_.reset();

    CreatePipes();

    // FFmpeg writes a partial file of ours; an existing output stays whole until the new one
    // is complete.
    if (const int error = partial_.Create(output, job_.PartialNaming); error != 0) {
        ClosePipes();
        NotifyFinished(kStatusDone, OutputCreationFailure(error));
        return;
    }
    if (job_.PartialMade)
        job_.PartialMade(static_cast<std::uint64_t>(partial_.Inode()));
    TLaunch launch;
    try {
        launch = Launch(job_, overwrite, partial_.Path());
    } catch (const TStartError&) {
        ClosePipes();
        partial_.Discard();
        throw;
    } catch (const TRefusal& refusal) {
        // This file's arguments cannot run here (an encoder this FFmpeg lacks, a file without
        // the sound the profile needs): it fails, and the next file may well start.
        ClosePipes();
        partial_.Discard();
        NotifyFinished(kStatusDone, refusal.Failure());
        return;
    } catch (const Exception& refusal) {
        // Refused in words of the adapter's own.
        ClosePipes();
        partial_.Discard();
        NotifyFinished(kStatusDone, {.kind = TFailureKind::Refused, .subject = refusal.what()});
        return;
    }
    errors_.Reset(launch.LevelPrefixed);
    facts_.outputFile = partial_.Path();
    const std::vector<std::string> profileTokens = SplitParams(job_.Params);
    ProfileStreams(profileTokens, SoundOnlyOutput(profileTokens, output), facts_);
    argumentsNote_ = ArgumentsNote(launch.Arguments);

    try {
        int error = platform::SpawnChild(launch.Program, launch.Arguments, in_.read, out_.write,
                                         err_.write, child_);
        if (error != 0)
            RaiseLastError({}, error);
        // Nothing is ever written to the child, so its standard input reads as ended from the
        // start, as with "< /dev/null": FFmpeg never waits on it for a key or an answer. An
        // output that appeared after the check above is then refused by FFmpeg's own question
        // ("Not overwriting - exiting") instead of leaving it waiting until "Stop".
        platform::CloseDescriptor(in_.write);

        int outCopy = -1;
        int errCopy = -1;
        int pidCopy = -1;
        error = platform::DuplicateDescriptor(out_.read, outCopy);
        platform::UniqueFd out(outCopy);
        if (error == 0)
            error = platform::DuplicateDescriptor(err_.read, errCopy);
        platform::UniqueFd err(errCopy);
        if (error == 0 && child_.pidFd >= 0)
            error = platform::DuplicateDescriptor(child_.pidFd, pidCopy);
        if (error != 0)
            RaiseLastError({}, error);

        threads_.reserve(threads_.size() + 1);
        auto thread = std::make_unique<TConvertThread>(this, std::move(out), std::move(err),
                                                       platform::ChildProcess{child_.pid, pidCopy},
                                                       partial_.Path());
        monitor_ = thread.get();
        threads_.push_back(std::move(thread));
    } catch (...) {
        // No thread owns the child yet: end it here. No notice follows.
        ClosePipes();
        if (child_.pid > 0) {
            platform::KillChild(child_);
            platform::ReapChild(child_);
        }
        CloseChildInfo();
        partial_.Discard();
        throw;
    }
}

TCommandPieces TConvertProcess::Pieces(const TConvertJob& job, bool overwrite) const {
    TCommandPieces pieces;
    pieces.UseDefaultFFmpeg = job.UseDefaultFFmpeg;
    pieces.FFmpegPath = job.FFmpegPath;
    pieces.Overwrite = overwrite;
    pieces.InputFile = job.InputFile;
    pieces.Params = job.Params;
    pieces.OutputFile = job.OutputFile;
    return pieces;
}

TLaunch TConvertProcess::Launch(const TConvertJob& job, bool overwrite,
                                const std::string& writeTo) const {
    TLaunch launch;
    launch.Program = ResolveFFmpeg(job.UseDefaultFFmpeg, job.FFmpegPath);
    if (launch.Program.empty())
        RaiseLastError({}, ENOENT);
    TCommandPieces pieces = Pieces(job, overwrite);
    if (!writeTo.empty()) {
        pieces.Overwrite = true;
        pieces.OutputFile = writeTo;
    }
    std::vector<std::string> tokens = SplitParams(job.Params);
    if (hooks_.AdaptParams)
        tokens = hooks_.AdaptParams(tokens, launch.Program, job);
    launch.Arguments = BuildArgv(pieces, tokens);
    // Every line then tells its level, so FFmpeg's errors are told apart from the rest. Before
    // the profile's arguments, so that a profile's own "-loglevel" still wins.
    launch.LevelPrefixed = hooks_.TakesLevelFlag && hooks_.TakesLevelFlag(launch.Program);
    if (launch.LevelPrefixed)
        launch.Arguments.insert(launch.Arguments.begin() + 1, {"-loglevel", "level+info"});
    return launch;
}

void TConvertProcess::Stop() {
    if (!running_)
        return;
    running_ = false;
    DropChild();
    ClosePipes();
}

bool TConvertProcess::Idle() const {
    return monitor_ == nullptr && child_.pid == 0 && child_.pidFd < 0 &&
           std::ranges::all_of(std::initializer_list<TPipe>{in_, out_, err_},
                               [](const TPipe& pipe) { return pipe.read < 0 && pipe.write < 0; });
}

void TConvertProcess::ProcessFinished(const platform::ExitStatus& exit) {
    if (monitor_ != nullptr) {
        monitor_->Release();
        monitor_ = nullptr;
    }
    ClosePipes();
    CloseChildInfo();
    // A last line without a break still counts.
    for (TLineJoiner& joiner : lines_) {
        const std::string rest = joiner.Flush();
        if (rest.empty())
            continue;
        if (&joiner == &lines_[1])
            errors_.Feed(rest);
        ParseOutput(rest);
    }
    // What FFmpeg finished is kept. A file converted when the output holds what the input
    // holds: FFmpeg ended well, or with its status for too many decoding errors (given only
    // once it has read the input to its end) and the output reaches the input's length. A
    // header's promise of a longer length does not make a failure, nor do FFmpeg's warnings
    // (they go into the notes); data missing where the file's structure puts it, short of
    // the input's length, does: the input was cut short. What is kept of a file that failed so
    // is said in its reason.
    const bool clean = parse_.SawProgress && exit.exitCode == 0;
    const bool tooManyErrors = parse_.SawProgress && exit.exitCode == kExitDecodingErrors;
    if (!partial_.Active() || (!clean && !tooManyErrors)) {
        partial_.Discard();
        NotifyFinished(kStatusDone, {}, exit);
        return;
    }
    // The latest position counts too: FFmpeg may tell one past the input's length and no
    // percentage near its end (timestamps that jump over gaps).
    const bool reachedEnd = parse_.DurationSec <= 0 || reached_ >= kCutShortPercent ||
                            heldSec_ * 100 >= parse_.DurationSec * kCutShortPercent;
    TFailure failure;
    if (tooManyErrors && !reachedEnd)
        failure = {.kind = TFailureKind::DecodingErrors};
    else if (!reachedEnd && errors_.SawMissingData())
        failure = {.kind = TFailureKind::CutShort, .figure = reached_};
    if (const int error = partial_.Commit(overwrite_); error != 0) {
        NotifyFinished(kStatusDone,
                       error == EEXIST
                           ? TFailure{.kind = TFailureKind::OutputAppeared}
                           : TFailure{.kind = TFailureKind::OutputNotRenamed, .error = error},
                       exit);
        return;
    }
    if (failure.Failed())
        NotifyFinished(kStatusDone, std::move(failure), exit);
    else
        NotifyConverted(ConversionNotes(reachedEnd, exit.exitCode), exit);
}

std::vector<TNote> TConvertProcess::ConversionNotes(bool reachedEnd, int exitCode) const {
    std::vector<TNote> notes;
    // FFmpeg's words: its errors, else its warnings of damage; two at most.
    std::vector<std::string> told =
        errors_.Lines().empty() ? errors_.DamageLines() : errors_.Lines();
    if (told.size() > kNoteLines)
        told.resize(kNoteLines);
    if (exitCode == kExitDecodingErrors)
        notes.push_back({.kind = TNoteKind::WholeDespiteErrors, .ffmpegLines = std::move(told)});
    else if (!reachedEnd && errors_.SawDamage())
        notes.push_back({.kind = TNoteKind::ShorterThanHeader,
                         .heldSec = std::min(heldSec_, parse_.DurationSec),
                         .promisedSec = parse_.DurationSec,
                         .ffmpegLines = std::move(told)});
    else if (errors_.SawDamage())
        notes.push_back({.kind = TNoteKind::DamageTold, .ffmpegLines = std::move(told)});
    if (argumentsNote_)
        notes.push_back(*argumentsNote_);
    return notes;
}

void TConvertProcess::NotifyConverted(std::vector<TNote> notes, const platform::ExitStatus& exit) {
    auto info = std::make_unique<TProcessInfo>();
    info->Percent = kCompletionPercent;
    info->Status = kStatusDone;
    info->Elapsed = std::string(kElapsedConverted);
    info->Notes = std::move(notes);
    info->ExitCode = exit.exitCode;
    info->ExitSignal = exit.signal;
    platform::PostNotice(job_.NotifyWindow.data(),
                         std::make_unique<TConvertInfoEvent>(std::move(info), this));
}

void TConvertProcess::NotifyFinished(std::int32_t status, TFailure failure,
                                     const platform::ExitStatus& exit) {
    auto info = std::make_unique<TProcessInfo>();
    info->Percent = kCompletionPercent;
    info->Status = status;
    // Converted: FFmpeg showed progress and said it succeeded.
    if (!failure.Failed() && parse_.SawProgress && exit.exitCode == 0) {
        info->Elapsed = std::string(kElapsedConverted);
    } else if (failure.Failed()) {
        info->Failure = std::move(failure);
    } else {
        facts_.errorLines = errors_.Lines();
        facts_.unsupported = errors_.Unsupported();
        facts_.exitCode = exit.exitCode;
        facts_.signal = exit.signal;
        facts_.sawProgress = parse_.SawProgress;
        info->Failure = FFmpegFailure(facts_);
    }
    info->ExitCode = exit.exitCode;
    info->ExitSignal = exit.signal;
    platform::PostNotice(job_.NotifyWindow.data(),
                         std::make_unique<TConvertInfoEvent>(std::move(info), this));
}

void TConvertProcess::CreatePipes() {
    const struct {
        int& readEnd;
        int& writeEnd;
        std::string_view message;
    } pipes[] = {
        {in_.read, in_.write, "stdin"},
        {out_.read, out_.write, "stdout"},
        {err_.read, err_.write, "stderr"},
    };
    for (const auto& pipe : pipes) {
        int error = platform::CreatePipe(pipe.readEnd, pipe.writeEnd);
        // Our read ends never wait: a read takes what is there.
        if (error == 0 && &pipe.readEnd != &in_.read) {
            error = platform::SetNonBlocking(pipe.readEnd);
            // A pipe that cannot grow keeps its size: a wish, not a need.
            platform::SetPipeCapacity(pipe.readEnd, kOutputPipeBytes);
        }
        if (error != 0) {
            ClosePipes();
            RaiseLastError(pipe.message, error);
        }
    }
}

void TConvertProcess::ClosePipes() {
    for (TPipe* pipe : {&in_, &out_, &err_}) {
        platform::CloseDescriptor(pipe->read);
        platform::CloseDescriptor(pipe->write);
    }
}

void TConvertProcess::ReadPipe(int stream, std::int32_t available) {
    const int fd = stream == 1 ? out_.read : err_.read;
    const auto count = static_cast<std::size_t>(std::max<std::int32_t>(available, 0));
    TLineJoiner& joiner = lines_[stream == 1 ? 0 : 1];
    // The bytes go straight behind the unfinished line this pipe left last time.
    char* const room = joiner.Room(count);
    std::size_t got = 0;
    const int error = fd < 0 ? EBADF : platform::ReadAvailable(fd, room, count, got);
    if (error != 0) {
        // The child can no longer be watched: it ends, and the file counts as failed.
        DropChild();
        ClosePipes();
        NotifyFinished(kStatusDone, {.kind = TFailureKind::PipeFailed});
        throw Exception(std::string(stream == 1 ? kStdOutRead : kStdErrRead) +
                        std::to_string(static_cast<unsigned>(error)));
    }
    if (hooks_.OutputObserver && got > 0)
        hooks_.OutputObserver(stream, std::string_view(room, got));
    const std::string_view lines = joiner.Commit(got);
    if (!lines.empty()) {
        if (stream == 2)
            errors_.Feed(lines);
        ParseOutput(lines);
    }
}

void TConvertProcess::ParseOutput(std::string_view chunk) {
    if (const std::optional<std::int64_t> position = LastPosition(chunk))
        heldSec_ = std::max(heldSec_, *position);
    for (const TProgress& progress :
         ParseChunk(chunk, parse_, MonotonicClock::now(), kNoticesPerRead)) {
        reached_ = std::max(reached_, progress.Percent);
        auto info = std::make_unique<TProcessInfo>(ProgressNotice(progress));
        info->DurationSec = parse_.DurationSec;
        platform::PostNotice(job_.NotifyWindow.data(),
                             std::make_unique<TConvertInfoEvent>(std::move(info), this));
    }
}

void TConvertProcess::RaiseLastError(std::string_view step, int error) {
    throw TStartError(
        {.kind = TFailureKind::NotStarted, .subject = std::string(step), .error = error});
}

void TConvertProcess::DropChild() {
    if (monitor_ != nullptr) {
        monitor_->Release();
        monitor_ = nullptr;
        // The thread removes the partial file once the child is gone.
        partial_.Release();
    }
    partial_.Discard();
    // Through the pidfd the signal cannot reach another process even if the child has just been
    // reaped; without one the thread kills it as it ends.
    if (child_.pid > 0 && child_.pidFd >= 0)
        platform::KillChild(child_);
    CloseChildInfo();
}

void TConvertProcess::CloseChildInfo() {
    platform::CloseDescriptor(child_.pidFd);
    child_.pid = 0;
}

void TConvertProcess::JoinEndedThreads() {
    std::erase_if(threads_, [this](const std::unique_ptr<TConvertThread>& thread) {
        return thread.get() != monitor_ && thread->Ended();
    });
}

} // namespace kestrine
