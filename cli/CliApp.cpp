#include "cli/CliApp.h"

#include "base/Exception.h"
#include "base/Paths.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "batch/BatchController.h"
#include "batch/BatchRecord.h"
#include "batch/BatchTexts.h"
#include "batch/FolderWalk.h"
#include "engine/BatchQueue.h"
#include "engine/BatchRunner.h"
#include "engine/CommandLine.h"
#include "engine/ConvertProcess.h"
#include "platform/FileInUse.h"
#include "platform/Power.h"
#include "platform/Process.h"
#include "platform/StopSignals.h"
#include "platform/Translations.h"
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

std::string Std(const QString& text) {
    return text.toStdString();
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Each line of text on standard error, as kestrine-cli says things there.
void TellLines(std::ostream& err, const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        err << "kestrine-cli: " << text.substr(start, end - start) << '\n';
        start = end + 1;
    }
}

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

// Shows the batch of the controller on a terminal and hands it the user's requests: the progress
// line or the notices, the overwrite question on standard input, the failed files, and the
// countdown after the batch.
class CliBatch {
public:
    CliBatch(TBatchController& batch, const ConvertOptions& options, std::istream& in,
             std::ostream& out, std::ostream& err, bool terminal)
        : batch_(batch), options_(options), in_(in), out_(out), err_(err),
          terminal_(terminal && !options.notices),
          errTerminal_(&err == &std::cerr && isatty(STDERR_FILENO) == 1) {
        Connect();
    }

    // Converts the files; returns the exit status once whatever follows the batch is over.
    int Run(const TSettings& settings) {
        if (!batch_.Start(options_.files, settings))
            return kExitOk;
        loop_.exec();
        return exitCode_;
    }
    // Takes up the interrupted batch; the same.
    int Resume(TOrphanedBatch interrupted) {
        if (!batch_.Resume(std::move(interrupted)))
            return kExitOk;
        loop_.exec();
        return exitCode_;
    }

    // Ctrl+C: as "Stop" while the batch runs. A hang-up or a polite kill (the end of the
    // session): the batch stops too, but its record stays for --resume. In the countdown either
    // cancels the countdown; otherwise the program ends as it is.
    void Signal(int signal) {
        if (batch_.Running()) {
            stoppedBy_ = signal;
            if (signal == SIGINT)
                batch_.Stop();
            else
                batch_.Interrupt();
        } else if (batch_.CountingDown()) {
            batch_.CancelCountdown();
        } else {
            loop_.exit();
        }
    }

private:
    bool Several() const { return batch_.Jobs() > 1; }

    void Connect() {
        QObject::connect(
            &batch_, &TBatchController::FileProgress, &context_,
            [this](std::int32_t index, const TProcessInfo& info) { Progress(index, info); });
        QObject::connect(
            &batch_, &TBatchController::FileCompleted, &context_,
            [this](std::int32_t index, const TProcessInfo& info) { Completion(index, info); });
        QObject::connect(&batch_, &TBatchController::FileFailed, &context_,
                         [this](std::int32_t, const TFileFailure& failure) {
                             err_ << "kestrine-cli: " << ReasonsText({failure}) << '\n';
                         });
        // Converted, with what to know of the output.
        QObject::connect(&batch_, &TBatchController::FileNoted, &context_,
                         [this](std::int32_t, const TFileNotes& notes) {
                             err_ << "kestrine-cli: " << NotesText({notes}) << '\n';
                         });
        QObject::connect(&batch_, &TBatchController::OverwriteAsked, &context_,
                         [this](std::int32_t, const std::string& output) {
                             const bool overwrite = AskOverwrite(output);
                             // Ctrl+C while the question waited: as "Stop".
                             if (const int signal = platform::StopSignals::Received(); signal != 0)
                                 Signal(signal);
                             else
                                 batch_.AnswerOverwrite(overwrite);
                         });
        QObject::connect(&batch_, &TBatchController::OutputInUse, &context_,
                         [this](std::int32_t, const std::string& output) {
                             err_ << "kestrine-cli: " << output << TableText(strings::kFileInUse)
                                  << '\n';
                             batch_.Acknowledge();
                         });
        // FFmpeg cannot be run at all: no later file would start either.
        QObject::connect(&batch_, &TBatchController::StartFailed, &context_,
                         [this](std::int32_t index, const TFailure& failure) {
                             err_ << "kestrine-cli: " << ExtractFileName(Input(index)) << ": "
                                  << StartErrorText(failure) << '\n';
                             batch_.Acknowledge();
                         });
        // While folders are searched and nothing converts yet, the line says how many were found.
        QObject::connect(&batch_, &TBatchController::FilesAdded, &context_, [this] {
            if (terminal_ && batch_.Finding() && batch_.Converting().empty()) {
                out_ << '\r' << FindingText(batch_.Queue().Count()) << "\x1b[K" << std::flush;
                lineOpen_ = true;
            }
        });
        QObject::connect(&batch_, &TBatchController::Ended, &context_,
                         [this](TBatchEnd how) { Ended(how); });
        QObject::connect(&batch_, &TBatchController::RecordFailed, &context_, [this](int error) {
            err_ << "kestrine-cli: " << RecordFailedText(error) << '\n';
        });
        QObject::connect(&batch_, &TBatchController::CountdownStarted, &context_,
                         [this](platform::PowerAction action, int seconds) {
                             suspend_ = action == platform::PowerAction::Suspend;
                             if (!errTerminal_)
                                 err_ << "kestrine-cli: " << Countdown(seconds) << std::endl;
                             TellCountdown(seconds);
                         });
        QObject::connect(&batch_, &TBatchController::CountdownTick, &context_,
                         [this](int left) { TellCountdown(left); });
        QObject::connect(
            &batch_, &TBatchController::CountdownEnded, &context_, [this](bool requested) {
                if (errTerminal_)
                    err_ << '\n';
                if (!requested)
                    err_ << "kestrine-cli: "
                         << Std(suspend_ ? QCoreApplication::translate("kestrine::cli",
                                                                       "suspend cancelled")
                                         : QCoreApplication::translate("kestrine::cli",
                                                                       "power off cancelled"))
                         << std::endl;
            });
        QObject::connect(
            &batch_, &TBatchController::PowerRefused, &context_,
            [this](platform::PowerAction, const QString& refusal) {
                //: After it, the reason that the system gave.
                err_ << "kestrine-cli: "
                     << Std((suspend_
                                 ? QCoreApplication::translate(
                                       "kestrine::cli", "the computer could not be suspended: %1")
                                 : QCoreApplication::translate("kestrine::cli",
                                                               "the computer could not be "
                                                               "powered off: %1"))
                                .arg(refusal))
                     << std::endl;
            });
        QObject::connect(&batch_, &TBatchController::AfterBatchDone, &context_,
                         [this] { loop_.exit(); });
    }

    // The overwrite question: answered by --overwrite, else asked on standard input.
    bool AskOverwrite(const std::string& outputFile) {
        const std::string text =
            QFile::decodeName(QByteArray::fromStdString(outputFile)).toStdString() +
            TableText(strings::kOverwriteQuestion);
        switch (options_.overwrite) {
        case OverwriteAnswer::Yes:
            return true;
        case OverwriteAnswer::No:
            //: The answer given for the user; "--overwrite no" is the option, as typed.
            err_ << "kestrine-cli: " << text << ' '
                 << Std(QCoreApplication::translate("kestrine::cli", "no (--overwrite no)"))
                 << '\n';
            return false;
        case OverwriteAnswer::Ask:
            break;
        }
        // The answer is typed in the letters of the prompt, which stay as they are.
        err_ << text << " [y/N] " << std::flush;
        std::string answer;
        if (!std::getline(in_, answer)) {
            in_.clear();
            err_ << '\n';
            return false;
        }
        const std::string word = Lowered(answer);
        return word == "y" || word == "yes";
    }

    const std::string& Input(std::int32_t index) const {
        return batch_.Queue().Files.at(static_cast<std::size_t>(index));
    }

    // With several files at once, a notice line names its file: the input as given, the rest
    // of the line.
    std::string Named(std::int32_t index) const { return Several() ? " " + Input(index) : ""; }

    void Progress(std::int32_t index, const TProcessInfo& info) {
        if (options_.notices) {
            out_ << "progress " << info.Percent << ' ' << info.Elapsed << ' ' << info.Estimated
                 << Named(index) << std::endl;
        } else if (terminal_ && !Several()) {
            //: The progress line of one file: its percentage, then the time elapsed and the time
            //: still needed ("00:42").
            out_ << '\r' << batch_.Queue().Counter() << ' '
                 << ExtractFileName(batch_.OutputOf(index)) << "  "
                 << Std(QCoreApplication::translate("kestrine::cli",
                                                    "%1%  elapsed %2  estimated %3")
                            .arg(info.Percent)
                            .arg(Q(info.Elapsed), Q(info.Estimated)))
                 << "\x1b[K" << std::flush;
            lineOpen_ = true;
        } else if (terminal_) {
            DrawWhole();
        }
    }

    // The batch as a whole: files done of all, files converting, its percentage and times.
    void DrawWhole() {
        //: The progress line of several files at once: how many convert, the percentage of the
        //: whole batch, the time elapsed and the time still needed.
        out_ << '\r' << batch_.Queue().DoneCounter() << ' '
             << Std(QCoreApplication::translate("kestrine::cli",
                                                "%1 converting  %2%  elapsed %3  estimated %4")
                        .arg(batch_.Converting().size())
                        .arg(static_cast<int>(batch_.WholeFraction() * 100))
                        .arg(Q(MinutesSeconds(batch_.ElapsedSec())),
                             Q(MinutesSeconds(batch_.EstimatedSec()))))
             << "\x1b[K" << std::flush;
        lineOpen_ = true;
    }

    // "(2/5)" once this completion, the second of five files, is counted.
    std::string CountedDone() const {
        const TBatchQueue& queue = batch_.Queue();
        return "(" + std::to_string(std::min(queue.Index + 1, queue.Count())) + "/" +
               std::to_string(queue.Count()) + ")";
    }

    void Completion(std::int32_t index, const TProcessInfo& info) {
        if (options_.notices) {
            out_ << "done " << info.Status << ' ' << (info.Converted() ? "some" : "none")
                 << Named(index) << std::endl;
        } else if (terminal_) {
            out_ << '\r' << (Several() ? CountedDone() : batch_.Queue().Counter()) << ' '
                 << ExtractFileName(batch_.OutputOf(index)) << "  "
                 << Std(info.Converted() ? QCoreApplication::translate("kestrine::cli", "converted")
                                         : QCoreApplication::translate("kestrine::cli", "failed"))
                 << "\x1b[K" << std::endl;
            lineOpen_ = false;
        }
    }

    void Ended(TBatchEnd how) {
        if (stoppedBy_ != 0) {
            if (lineOpen_)
                out_ << std::endl;
            if (how == TBatchEnd::Interrupted)
                err_ << "kestrine-cli: "
                     << Std(QCoreApplication::translate(
                            "kestrine::cli",
                            "interrupted; \"kestrine-cli --resume\" converts the files left."))
                     << '\n';
            else
                err_ << "kestrine-cli: "
                     << Std(QCoreApplication::translate("kestrine::cli", "stopped")) << '\n';
        }
        if (lineOpen_ && stoppedBy_ == 0 && batch_.Queue().Count() == 0) {
            out_ << std::endl;
            lineOpen_ = false;
        }
        // Of folders: one that could not be read counts as a failure; the files left out for not
        // being video or audio are counted, and a folder that gave nothing says so.
        const std::string unreadable = UnreadableText(batch_.Unreadable());
        exitCode_ = how != TBatchEnd::ByItself && stoppedBy_ != 0 ? kExitSignalBase + stoppedBy_
                    : batch_.Queue().FailedList.empty() && unreadable.empty() ? kExitOk
                                                                              : kExitSomeFailed;
        if (const std::string failed = FailedMessage(batch_.Queue().FailedList); !failed.empty())
            out_ << failed << std::endl;
        TellLines(err_, unreadable);
        if (const std::string leftOut = LeftOutText(batch_.LeftOut()); !leftOut.empty())
            err_ << "kestrine-cli: " << leftOut << '\n';
        if (stoppedBy_ == 0 && batch_.Queue().Count() == 0)
            err_ << "kestrine-cli: " << NoMediaFoundText() << '\n';
    }

    std::string Countdown(int left) const {
        return Std(suspend_ ? QCoreApplication::translate("kestrine::cli",
                                                          "suspending in %n s (Ctrl+C cancels)",
                                                          nullptr, left)
                            : QCoreApplication::translate("kestrine::cli",
                                                          "powering off in %n s (Ctrl+C cancels)",
                                                          nullptr, left));
    }

    void TellCountdown(int left) {
        if (errTerminal_)
            err_ << "\rkestrine-cli: " << Countdown(left) << "\x1b[K" << std::flush;
    }

    TBatchController& batch_;
    const ConvertOptions& options_;
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    const bool terminal_;
    const bool errTerminal_; // the countdown redraws its line on a terminal
    QObject context_;        // the connections end with this view
    QEventLoop loop_;
    bool lineOpen_ = false;
    bool suspend_ = false;
    int stoppedBy_ = 0;
    int exitCode_ = kExitOk;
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
        //: The profile as it was typed; the captions --profile takes are the English ones.
        err << "kestrine-cli: "
            << Std(QCoreApplication::translate(
                       "kestrine::cli", "unknown profile \"%1\" (see kestrine-cli --list-profiles)")
                       .arg(Q(options.profile)))
            << '\n';
        return false;
    }
    if (options.outputDir && !platform::DirectoryExists(*options.outputDir)) {
        err << "kestrine-cli: " << *options.outputDir << TableText(strings::kOutputDirMissing)
            << '\n';
        return false;
    }
    if (options.ffmpeg && !platform::IsExecutableFile(*options.ffmpeg)) {
        err << "kestrine-cli: " << *options.ffmpeg << ": "
            << Std(QCoreApplication::translate("kestrine::cli", "no FFmpeg program there")) << '\n';
        return false;
    }
    if (!options.ffmpeg && ResolveFFmpeg(true, "").empty()) {
        err << "kestrine-cli: "
            << Std(QCoreApplication::translate(
                   "kestrine::cli", "ffmpeg was found neither beside kestrine-cli nor on PATH "
                                    "(install it, or name it with --ffmpeg PATH)"))
            << '\n';
        return false;
    }
    return true;
}

TBatchQueue QueueOf(const ConvertOptions& options, std::ostream& err) {
    TBatchQueue queue;
    queue.Ext = GetProfileExt(options.profile);
    queue.SameAsInput = options.sameAsInput;
    queue.OutputFolder = options.outputDir.value_or("");
    // The folders are searched whole at once: nothing runs meanwhile.
    TFolderWalk walk(queue.Ext, queue.SameAsInput, queue.OutputFolder);
    walk.Add(options.files);
    while (!walk.Done()) {
        for (TFoundFile& file : walk.Step(std::chrono::seconds(1))) {
            queue.Files.push_back(std::move(file.Path));
            queue.Places.push_back(std::move(file.Place));
        }
    }
    TellLines(err, UnreadableText(walk.Unreadable()));
    return queue;
}

// For each file, the command the engine would launch for it as a new output, one a line;
// nothing is run and nothing is asked.
int PrintCommands(const ConvertOptions& options, std::ostream& out, std::ostream& err) {
    if (!SetUpIsSound(options, err))
        return kExitUsage;
    TBatchQueue queue = QueueOf(options, err);
    const TConvertProcess engine;
    int code = kExitOk;
    for (; !queue.Finished(); queue.MoveNext()) {
        const TConvertJob job =
            JobOf(options, queue.CurrentInput(), queue.OutputAt(queue.Index), nullptr);
        if (const TFailure refusal = RefusalOf(job.InputFile, job.OutputFile); refusal.Failed()) {
            err << "kestrine-cli: " << ExtractFileName(job.InputFile) << ": " << ReasonText(refusal)
                << '\n';
            code = kExitSomeFailed;
            continue;
        }
        try {
            const TLaunch launch = engine.Launch(job, false);
            out << ShellCommand(launch.Program, launch.Arguments) << '\n';
        } catch (const TStartError& e) {
            err << "kestrine-cli: " << ExtractFileName(job.InputFile) << ": "
                << StartErrorText(e.Failure()) << '\n';
            code = kExitSomeFailed;
        } catch (const TRefusal& e) {
            err << "kestrine-cli: " << ExtractFileName(job.InputFile) << ": "
                << ReasonText(e.Failure()) << '\n';
            code = kExitSomeFailed;
        } catch (const Exception& e) {
            err << "kestrine-cli: " << ExtractFileName(job.InputFile) << ": " << e.what() << '\n';
            code = kExitSomeFailed;
        }
    }
    out << std::flush;
    return code;
}

// What a conversion run takes from its options, as the main window's settings would give it.
TSettings SettingsOf(const ConvertOptions& options) {
    return {.OutputDir = options.outputDir.value_or(""),
            .ProfileText = options.profile,
            .SameInput = options.sameAsInput,
            .AnotherFFmpegPath = options.ffmpeg.value_or(""),
            .UseDefaultFFmpeg = !options.ffmpeg.has_value(),
            .Jobs = options.jobs};
}

// Tells of an interrupted batch of kestrine-cli that waits to be taken up, if there is one.
void TellInterrupted(std::ostream& err) {
    if (const std::optional<TOrphanedBatch> interrupted =
            TakeOrphanedBatch(RecordFolder(TRecordOwner::Cli)))
        err << "kestrine-cli: "
            << InterruptedCliLine(interrupted->ToConvert().size(), interrupted->InterruptedAt(),
                                  !interrupted->Batch().Walking.empty())
            << '\n';
}

// Converts the files of options, or with --resume those an interrupted batch left.
int Convert(const ConvertOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
            bool terminal) {
    if (!options.resume && !SetUpIsSound(options, err))
        return kExitUsage;

    TBatchController batch;
    batch.KeepRecordsIn(RecordFolder(TRecordOwner::Cli));
    // The computer stays awake while the batch runs, unless told otherwise.
    batch.SetKeepAwake(options.inhibit);
    batch.SetWhenDone(options.whenDone == WhenDone::Suspend    ? platform::PowerAction::Suspend
                      : options.whenDone == WhenDone::PowerOff ? platform::PowerAction::PowerOff
                                                               : platform::PowerAction::None);
    batch.SetWhenDoneDelay(options.whenDoneDelay);
    CliBatch view(batch, options, in, out, err, terminal);
    const platform::StopSignals stopSignals([&view](int signal) { view.Signal(signal); });
    if (!options.resume) {
        TellInterrupted(err);
        return view.Run(SettingsOf(options));
    }
    std::optional<TOrphanedBatch> interrupted = TakeOrphanedBatch(RecordFolder(TRecordOwner::Cli));
    if (!interrupted) {
        err << "kestrine-cli: "
            << QCoreApplication::translate("kestrine::cli", "no interrupted batch to resume.")
                   .toStdString()
            << '\n';
        return kExitOk;
    }
    return view.Resume(std::move(*interrupted));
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
    // The program's own application object, in the user's language; a caller that has one (a
    // test) has installed the translations it wants.
    static int argc = 1;
    static char name[] = "kestrine-cli";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> ownApp;
    if (QCoreApplication::instance() == nullptr) {
        ownApp = std::make_unique<QCoreApplication>(argc, argv);
        platform::InstallTranslations();
    }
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
