#include "cli/CliApp.h"

#include "base/Exception.h"
#include "base/Paths.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "engine/BatchQueue.h"
#include "engine/BatchRunner.h"
#include "engine/CommandLine.h"
#include "engine/ConvertProcess.h"
#include "platform/FileInUse.h"
#include "platform/Power.h"
#include "platform/Process.h"
#include "platform/StopSignals.h"
#include "profiles/Catalogue.h"
#include "profiles/ProfileLookup.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrine::cli {

namespace {

std::string Lowered(std::string text) {
    return LowerAscii(TrimControl(text));
}

// The one place where kestrine-cli says what the engine converts.
TConvertJob JobOf(const ConvertOptions& options, const std::string& input,
                  const std::string& output, QObject* receiver) {
    return {.InputFile = input,
            .OutputFile = output,
            .Params = GetProfileParams(options.profile),
            .FFmpegPath = options.ffmpeg.value_or(""),
            .UseDefaultFFmpeg = !options.ffmpeg.has_value(),
            .NotifyWindow = receiver};
}

// Converts the queue's files with the engine, as the progress window does: one after another,
// or up to --jobs at once.
class CliBatch : public QObject {
public:
    CliBatch(TConvertProcess& engine, TBatchQueue& queue, const ConvertOptions& options,
             std::ostream& out, std::ostream& err, bool terminal)
        : queue_(queue), options_(options), out_(out), err_(err),
          terminal_(terminal && !options.notices), whole_(queue.Count()),
          runner_(queue, engine, options.jobs, Client()) {}

    int Run() {
        started_ = MonotonicClock::now();
        runner_.Run();
        const int code = finished_ ? exitCode_ : loop_.exec();
        runner_.Stop();
        return code;
    }

    bool event(QEvent* e) override {
        if (e->type() != WM_CONVERTINFO)
            return QObject::event(e);
        auto* notice = static_cast<TConvertInfoEvent*>(e);
        if (!finished_) // else a notice of a batch that has ended
            runner_.Notice(notice->Sender(), notice->Info());
        return true;
    }

    // Ctrl+C, a hang-up or a polite kill: as "Stop".
    void StopBatch() {
        const int signal = platform::StopSignals::Received();
        if (finished_ || signal == 0)
            return;
        runner_.Stop();
        if (lineOpen_)
            out_ << std::endl;
        err_ << "kestrine-cli: stopped\n";
        Finish(kExitSignalBase + signal);
    }

private:
    bool Several() const { return runner_.Jobs() > 1; }

    TBatchClient Client() {
        TBatchClient client;
        client.BeforeStart = [this] {
            if (platform::StopSignals::Received() != 0)
                StopBatch();
        };
        // A file that is not there, or a folder, fails by itself; the rest goes on.
        client.Refusal = [this](std::int32_t index) -> std::string {
            const std::string& input = Input(index);
            if (platform::FileExists(input))
                return {};
            return std::string(platform::DirectoryExists(input) ? reasons::kInputIsFolder
                                                                : reasons::kNoSuchInput);
        };
        client.JobOf = [this](std::int32_t index, const std::string& output) {
            return JobOf(options_, Input(index), output, this);
        };
        client.Progress = [this](std::int32_t index, const TProcessInfo& info) {
            Progress(index, info);
        };
        client.Completed = [this](std::int32_t index, const TProcessInfo& info) {
            Completion(index, info);
        };
        client.Failed = [this](std::int32_t, const TFileReason& failure) {
            err_ << "kestrine-cli: " << ReasonsText({failure}) << '\n';
        };
        // FFmpeg cannot be run at all: no later file would start either.
        client.StartFailed = [this](std::int32_t index, const std::exception& e) {
            err_ << "kestrine-cli: " << ExtractFileName(Input(index)) << ": " << e.what() << '\n';
        };
        client.Ended = [this] { Finish(queue_.FailedList.empty() ? kExitOk : kExitSomeFailed); };
        return client;
    }

    const std::string& Input(std::int32_t index) const {
        return queue_.Files.at(static_cast<std::size_t>(index));
    }

    // With several files at once, a notice line names its file: the input as given, the rest
    // of the line.
    std::string Named(std::int32_t index) const { return Several() ? " " + Input(index) : ""; }

    void Progress(std::int32_t index, const TProcessInfo& info) {
        if (options_.notices) {
            out_ << "progress " << info.Percent << ' ' << info.Elapsed << ' ' << info.Estimated
                 << Named(index) << std::endl;
        } else if (terminal_ && !Several()) {
            out_ << '\r' << queue_.Counter() << ' ' << ExtractFileName(runner_.OutputOf(index))
                 << "  " << info.Percent << "%  elapsed " << info.Elapsed << "  estimated "
                 << info.Estimated << "\x1b[K" << std::flush;
            lineOpen_ = true;
        } else if (terminal_) {
            whole_.Update(index, info.Percent, info.DurationSec);
            DrawWhole();
        }
    }

    // The batch as a whole: files done of all, files converting, its percentage and times.
    void DrawWhole() {
        whole_.Resize(queue_.Count());
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::seconds>(MonotonicClock::now() - started_)
                .count();
        out_ << '\r' << queue_.DoneCounter() << ' ' << runner_.Converting().size()
             << " converting  " << static_cast<int>(whole_.Fraction() * 100) << "%  elapsed "
             << MinutesSeconds(elapsed) << "  estimated "
             << MinutesSeconds(whole_.EstimatedSec(elapsed)) << "\x1b[K" << std::flush;
        lineOpen_ = true;
    }

    // "(2/5)" once this completion, the second of five files, is counted.
    std::string CountedDone() const {
        return "(" + std::to_string(std::min(queue_.Index + 1, queue_.Count())) + "/" +
               std::to_string(queue_.Count()) + ")";
    }

    void Completion(std::int32_t index, const TProcessInfo& info) {
        const std::string output = runner_.OutputOf(index);
        if (options_.notices) {
            out_ << "done " << info.Status << ' ' << (info.Converted() ? "some" : "none")
                 << Named(index) << std::endl;
        } else if (terminal_) {
            out_ << '\r' << (Several() ? CountedDone() : queue_.Counter()) << ' '
                 << ExtractFileName(output) << "  " << (info.Converted() ? "converted" : "failed")
                 << "\x1b[K" << std::endl;
            lineOpen_ = false;
            whole_.Finish(index);
        }
        if (info.Status == kStatusInUse)
            err_ << "kestrine-cli: " << output << strings::kFileInUse << '\n';
        // Converted, with what to know of the output.
        if (info.Converted() && !info.Notes.empty())
            err_ << "kestrine-cli: " << ReasonsText({{ExtractFileName(Input(index)), info.Notes}})
                 << '\n';
    }

    void Finish(int code) {
        if (finished_)
            return;
        finished_ = true;
        exitCode_ = code;
        loop_.exit(code);
    }

    TBatchQueue& queue_;
    const ConvertOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    const bool terminal_;
    TBatchProgress whole_;
    MonotonicClock::time_point started_{};
    QEventLoop loop_;
    bool finished_ = false;
    bool lineOpen_ = false;
    int exitCode_ = kExitOk;
    TBatchRunner runner_; // last: its children end before the rest goes
};

int Usage(std::ostream& err, const std::string& error) {
    if (!error.empty())
        err << "kestrine-cli: " << error << '\n';
    err << UsageText();
    return kExitUsage;
}

// The mistakes of set-up that end the run before any file: exit status 2 and a message.
bool SetUpIsSound(const ConvertOptions& options, std::ostream& err) {
    if (GetProfileExt(options.profile).empty()) {
        err << "kestrine-cli: unknown profile \"" << options.profile
            << "\" (see kestrine-cli --list-profiles)\n";
        return false;
    }
    if (options.outputDir && !platform::DirectoryExists(*options.outputDir)) {
        err << "kestrine-cli: " << *options.outputDir << strings::kOutputDirMissing << '\n';
        return false;
    }
    if (options.ffmpeg && !platform::IsExecutableFile(*options.ffmpeg)) {
        err << "kestrine-cli: " << *options.ffmpeg << ": no FFmpeg program there\n";
        return false;
    }
    if (!options.ffmpeg && ResolveFFmpeg(true, "").empty()) {
        err << "kestrine-cli: ffmpeg was found neither beside kestrine-cli nor on PATH"
               " (install it, or name it with --ffmpeg PATH)\n";
        return false;
    }
    return true;
}

TBatchQueue QueueOf(const ConvertOptions& options) {
    TBatchQueue queue(options.files);
    queue.Ext = GetProfileExt(options.profile);
    queue.SameAsInput = options.sameAsInput;
    queue.OutputFolder = options.outputDir.value_or("");
    return queue;
}

// For each file, the command the engine would launch for it as a new output, one a line;
// nothing is run and nothing is asked.
int PrintCommands(const ConvertOptions& options, std::ostream& out, std::ostream& err) {
    if (!SetUpIsSound(options, err))
        return kExitUsage;
    TBatchQueue queue = QueueOf(options);
    const TConvertProcess engine;
    int code = kExitOk;
    for (; !queue.Finished(); queue.MoveNext()) {
        const TConvertJob job =
            JobOf(options, queue.CurrentInput(), queue.CurrentOutput(), nullptr);
        if (!platform::FileExists(job.InputFile)) {
            err << "kestrine-cli: " << ExtractFileName(job.InputFile) << ": "
                << (platform::DirectoryExists(job.InputFile) ? reasons::kInputIsFolder
                                                             : reasons::kNoSuchInput)
                << '\n';
            code = kExitSomeFailed;
            continue;
        }
        if (platform::IsSameFile(job.InputFile, job.OutputFile)) {
            err << "kestrine-cli: " << ExtractFileName(job.InputFile) << ": "
                << reasons::kOutputIsInput << '\n';
            code = kExitSomeFailed;
            continue;
        }
        try {
            const TLaunch launch = engine.Launch(job, false);
            out << ShellCommand(launch.Program, launch.Arguments) << '\n';
        } catch (const Exception& e) {
            err << "kestrine-cli: " << ExtractFileName(job.InputFile) << ": " << e.what() << '\n';
            code = kExitSomeFailed;
        }
    }
    out << std::flush;
    return code;
}

// After a batch that ended by itself: counts down on standard error (Ctrl+C, SIGTERM or SIGHUP
// cancels), then asks logind to suspend or power off and waits for its answer. A refusal is
// told on standard error; the exit status stays the batch's.
void AfterBatch(const ConvertOptions& options, std::ostream& err) {
    if (options.whenDone == WhenDone::Nothing)
        return;
    const bool suspend = options.whenDone == WhenDone::Suspend;
    const char* doing = suspend ? "suspending" : "powering off";
    const bool terminal = &err == &std::cerr && isatty(STDERR_FILENO) == 1;
    QEventLoop loop;
    int left = options.whenDoneDelay;
    bool cancelled = false;
    const platform::StopSignals stop([&](int) {
        cancelled = true;
        loop.exit();
    });
    auto tell = [&] {
        if (terminal)
            err << "\rkestrine-cli: " << doing << " in " << left << " s (Ctrl+C cancels)\x1b[K"
                << std::flush;
    };
    if (!terminal)
        err << "kestrine-cli: " << doing << " in " << left << " s (Ctrl+C cancels)" << std::endl;
    tell();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (--left <= 0)
            loop.exit();
        else
            tell();
    });
    if (left > 0) {
        tick.start(1000);
        loop.exec();
        tick.stop();
    }
    if (terminal)
        err << '\n';
    if (cancelled || platform::StopSignals::Received() != 0) {
        err << "kestrine-cli: " << (suspend ? "suspend" : "power off") << " cancelled" << std::endl;
        return;
    }
    QString refusal;
    bool answered = false;
    QObject context;
    platform::RequestPowerAction(suspend ? platform::PowerAction::Suspend
                                         : platform::PowerAction::PowerOff,
                                 &context, [&](const QString& error) {
                                     answered = true;
                                     refusal = error;
                                     loop.exit();
                                 });
    if (!answered)
        loop.exec();
    if (!refusal.isEmpty())
        err << "kestrine-cli: the computer could not be " << (suspend ? "suspended" : "powered off")
            << ": " << refusal.toStdString() << std::endl;
}

int Convert(const ConvertOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
            bool terminal) {
    if (!SetUpIsSound(options, err))
        return kExitUsage;

    static int argc = 1;
    static char name[] = "kestrine-cli";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> ownApp;
    if (QCoreApplication::instance() == nullptr)
        ownApp = std::make_unique<QCoreApplication>(argc, argv);

    TBatchQueue queue = QueueOf(options);

    int code;
    {
        TConvertProcess engine;
        engine.ConfirmOverwrite = [&](const std::string& outputFile) {
            const std::string text =
                QFile::decodeName(QByteArray::fromStdString(outputFile)).toStdString() +
                std::string(strings::kOverwriteQuestion);
            switch (options.overwrite) {
            case OverwriteAnswer::Yes:
                return true;
            case OverwriteAnswer::No:
                err << "kestrine-cli: " << text << " no (--overwrite no)\n";
                return false;
            case OverwriteAnswer::Ask:
                break;
            }
            err << text << " [y/N] " << std::flush;
            std::string answer;
            if (!std::getline(in, answer)) {
                in.clear();
                err << '\n';
                return false;
            }
            const std::string word = Lowered(answer);
            return word == "y" || word == "yes";
        };
        CliBatch batch(engine, queue, options, out, err, terminal);
        const platform::StopSignals stopSignals([&batch](int) { batch.StopBatch(); });
        // The computer stays awake while the batch runs; the lock goes with the batch.
        platform::SleepInhibitor awake;
        if (options.inhibit)
            awake.Acquire(QString::fromStdString(BatchWhy(queue.Files.size())));
        code = batch.Run();
    }

    if (const std::string failed = queue.FailedMessage(); !failed.empty())
        out << failed << std::endl;
    // Only after a batch that ended by itself, not one stopped by a signal.
    if (code < kExitSignalBase)
        AfterBatch(options, err);
    return code;
}

} // namespace

std::string ShellQuote(std::string_view word) {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("_-+=.,:/@%").find(c) != std::string_view::npos;
    };
    // A leading "=" is a path lookup in zsh.
    if (!word.empty() && word.front() != '=' && std::all_of(word.begin(), word.end(), plain))
        return std::string(word);
    std::string quoted = "'";
    for (char c : word) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string ShellCommand(const std::string& program, const std::vector<std::string>& arguments) {
    std::string line =
        ShellQuote(program.find('/') == std::string::npos ? "./" + program : program);
    for (std::size_t i = 1; i < arguments.size(); ++i)
        line += ' ' + ShellQuote(arguments[i]);
    return line;
}

void PrintProfiles(std::ostream& out) {
    for (const Profile& row : Catalogue())
        out << row.category << '\t' << row.caption << '\t' << row.arguments << '\t' << row.extension
            << '\n';
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const bool terminal = &out == &std::cout && isatty(STDOUT_FILENO) == 1;
    return RunCli(args, std::cin, out, err, terminal);
}

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, bool terminal) {
    if (args.size() == 1 && args[0] == "--list-profiles") {
        PrintProfiles(out);
        return kExitOk;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << "kestrine-cli " KESTRINE_VERSION "\n";
        return kExitOk;
    }
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << UsageText();
        return kExitOk;
    }
    if (args.empty())
        return Usage(err, "");
    std::string error;
    const std::optional<ConvertOptions> options = ParseConvertOptions(args, error);
    if (!options)
        return Usage(err, error);
    if (options->printCommand)
        return PrintCommands(*options, out, err);
    return Convert(*options, in, out, err, terminal);
}

} // namespace kestrine::cli
