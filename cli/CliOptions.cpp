/*
 * Turns kestrine-cli's argument list into a ConvertOptions value and supplies the translated usage
 * text. ParseConvertOptions walks the arguments once, splitting "--name=value" forms, taking a
 * following argument as the value when needed, and handing --jobs and --when-done-delay to their
 * own number parsers. It stops at the first bad argument with a translated message in error. After
 * the walk it checks how the options combine: --resume must stand almost alone, and otherwise a
 * profile, exactly one output place and at least one file are required.
 */
#include "cli/CliOptions.h"

#include "engine/BatchRunner.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>

namespace kestrine::cli {

namespace {

// Qt's conversion to std::string encodes as UTF-8, so translated messages keep any non-ASCII
// characters.
std::string Std(const QString& text) {
    return text.toStdString();
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Accepts only plain decimal digits from 0 to 3600 and returns nullopt for anything else, so a
// sign, a blank or a fraction is refused rather than read as a number.
std::optional<int> ParseSeconds(const std::string& text) {
    // Refusing empty text and more than four digits before std::stoi keeps stoi from throwing on
    // an empty string or overflowing: "12345" stops here, while "3601" passes and is refused by
    // the next check.
    if (text.empty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int seconds = std::stoi(text);
    if (seconds > 3600)
        return std::nullopt;
    return seconds;
}

} // namespace

// Looked up under the "kestrine::cli" translation context; without a matching translation Qt
// returns the English source text unchanged.
std::string UsageText() {
    //: The option names, their values in capitals and the words in quotes are typed as they
    //: stand; the lines stay within 80 columns.
    return Std(QCoreApplication::translate(
        "kestrine::cli",
        "Usage: kestrine-cli --profile TEXT (--output-dir DIR | --same-as-input)\n"
        "                   [--ffmpeg PATH] [--overwrite ask|yes|no] [--jobs N|auto]\n"
        "                   [--notices] [--no-inhibit] [--when-done suspend|poweroff]\n"
        "                   [--when-done-delay SECONDS] FILE...\n"
        "       kestrine-cli --resume [--overwrite ask|yes|no] [--notices] [--no-inhibit]\n"
        "                   [--when-done suspend|poweroff] [--when-done-delay SECONDS]\n"
        "       kestrine-cli --print-command --profile TEXT (--output-dir DIR |\n"
        "                   --same-as-input) [--ffmpeg PATH] FILE...\n"
        "       kestrine-cli --list-profiles\n"
        "       kestrine-cli --version\n"
        "\n"
        "  --profile TEXT    a profile caption (see --list-profiles) or a manual profile\n"
        "                    text such as \"ffmpeg -i %1 -vn -ab 128k %1.mp3\"\n"
        "  --output-dir DIR  write the outputs into DIR\n"
        "  --same-as-input   write each output beside its input\n"
        "  --ffmpeg PATH     the FFmpeg program to run (default: \"ffmpeg\" beside\n"
        "                    kestrine-cli, else on PATH)\n"
        "  --overwrite ...   an existing output: ask on the terminal (default), or\n"
        "                    answer yes or no for every file\n"
        "  --jobs N|auto     convert up to N files at once (auto: one for each core\n"
        "                    this process may use); default 1, one after another\n"
        "  --notices         print every notice: \"progress PERCENT ELAPSED ESTIMATED\"\n"
        "                    or \"done STATUS some|none\"; with --jobs above 1 each line\n"
        "                    ends with a blank and the input it concerns\n"
        "  --no-inhibit      let the computer sleep or idle while converting (by default\n"
        "                    it is kept awake through logind until the batch ends)\n"
        "  --when-done ...   after a batch that ended by itself: suspend or power off the\n"
        "                    computer through logind, after a countdown on standard error\n"
        "                    that Ctrl+C cancels (default: nothing)\n"
        "  --when-done-delay SECONDS\n"
        "                    the countdown's length, 0 to 3600 (default 60)\n"
        "  --print-command   print, for each file, the FFmpeg command that would be\n"
        "                    launched for a new output, quoted for a POSIX shell, one file\n"
        "                    a line; nothing is run and nothing is asked\n"
        "  --resume          convert the files that an interrupted batch of kestrine-cli\n"
        "                    (ended by a crash, a power cut, SIGKILL, SIGTERM or SIGHUP)\n"
        "                    did not convert, with that batch's own profile, folder,\n"
        "                    FFmpeg and jobs\n"
        "  --list-profiles   print the built-in profiles, one a line:\n"
        "                    category, caption, arguments and extension, separated by TABs\n"
        "\n"
        "The files are converted one after another (or up to N at once, started in\n"
        "their order); the names of those that failed are printed at the end, in the\n"
        "order given. A FOLDER gives the video and audio files under it, in the order\n"
        "of a file manager; each output goes to the same place under DIR/FOLDER (or\n"
        "beside its input), and the files left out are counted on standard error.\n"
        "Exit status: 0 all converted, 1 some failed, 2 a usage or set-up error, 130\n"
        "stopped by Ctrl+C, 143 or 129 interrupted by SIGTERM or SIGHUP (the batch is\n"
        "kept for --resume). A batch stopped by Ctrl+C or that ended by itself is not\n"
        "kept.\n"));
}

// "auto" returns UsableCores() as it is; any other value must be a whole decimal number of 1 or
// more, which is then capped at kMaxJobs.
std::optional<int> ParseJobs(std::string_view value) {
    if (value == "auto")
        return UsableCores();
    int jobs = 0;
    // from_chars reads no leading blanks or "+", and it reports result_out_of_range for a number
    // too large for int, so "99999999999" comes back as nullopt instead of wrapping.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
    // The end check refuses trailing text such as "4x", and jobs < 1 refuses both "0" and "-3",
    // which from_chars parses as negative.
    if (error != std::errc() || end != value.data() + value.size() || jobs < 1)
        return std::nullopt;
    // More at once than there could ever be cores gains nothing and costs descriptors.
    return std::min(jobs, kMaxJobs);
}

// A repeated option keeps its last value. The returned options hold the files in the order given,
// including every argument that followed "--".
std::optional<ConvertOptions> ParseConvertOptions(const std::vector<std::string>& args,
                                                  std::string& error) {
    ConvertOptions options;
    bool profileGiven = false;
    bool jobsGiven = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty argument, a lone "-", anything not starting with '-' and everything after "--"
        // count as files, so "--" lets a file whose name begins with '-' through.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            options.files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string option = arg;
        std::optional<std::string> value;
        // Only "--" options are split at '='. "--profile=" gives an empty but present value, while
        // "-x=y" stays whole and is reported as an unknown option.
        if (const auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
            option = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const bool takesValue = option == "--profile" || option == "--output-dir" ||
                                option == "--ffmpeg" || option == "--overwrite" ||
                                option == "--jobs" || option == "--when-done" ||
                                option == "--when-done-delay";
        // The next argument is taken as the value even when it starts with '-', so "--profile
        // --jobs" sets the profile to "--jobs".
        if (takesValue && !value) {
            if (i + 1 >= args.size()) {
                error = Std(QCoreApplication::translate("kestrine::cli", "%1 needs a value")
                                .arg(Q(option)));
                return std::nullopt;
            }
            // Advancing i here keeps the loop from reading the value again as a file or an option.
            value = args[++i];
        } else if (!takesValue && value) {
            error = Std(
                QCoreApplication::translate("kestrine::cli", "%1 takes no value").arg(Q(option)));
            return std::nullopt;
        }

        if (option == "--profile") {
            options.profile = *value;
            profileGiven = true;
        } else if (option == "--output-dir") {
            options.outputDir = *value;
        } else if (option == "--ffmpeg") {
            options.ffmpeg = *value;
        } else if (option == "--overwrite") {
            if (*value == "ask")
                options.overwrite = OverwriteAnswer::Ask;
            else if (*value == "yes")
                options.overwrite = OverwriteAnswer::Yes;
            else if (*value == "no")
                options.overwrite = OverwriteAnswer::No;
            else {
                error = Std(QCoreApplication::translate(
                                "kestrine::cli", "--overwrite takes ask, yes or no, not \"%1\"")
                                .arg(Q(*value)));
                return std::nullopt;
            }
        } else if (option == "--jobs") {
            const std::optional<int> jobs = ParseJobs(*value);
            if (!jobs) {
                error = Std(
                    QCoreApplication::translate(
                        "kestrine::cli", "--jobs takes a number of 1 or more, or auto, not \"%1\"")
                        .arg(Q(*value)));
                return std::nullopt;
            }
            options.jobs = *jobs;
            jobsGiven = true;
        } else if (option == "--no-inhibit") {
            options.inhibit = false;
        } else if (option == "--when-done") {
            // "nothing" is accepted as well, which lets a later --when-done undo an earlier one.
            if (*value == "nothing")
                options.whenDone = WhenDone::Nothing;
            else if (*value == "suspend")
                options.whenDone = WhenDone::Suspend;
            else if (*value == "poweroff")
                options.whenDone = WhenDone::PowerOff;
            else {
                error = Std(QCoreApplication::translate(
                                "kestrine::cli",
                                "--when-done takes nothing, suspend or poweroff, not \"%1\"")
                                .arg(Q(*value)));
                return std::nullopt;
            }
        } else if (option == "--when-done-delay") {
            const std::optional<int> seconds = ParseSeconds(*value);
            if (!seconds) {
                error = Std(QCoreApplication::translate(
                                "kestrine::cli",
                                "--when-done-delay takes whole seconds from 0 to 3600, not \"%1\"")
                                .arg(Q(*value)));
                return std::nullopt;
            }
            options.whenDoneDelay = *seconds;
        } else if (option == "--same-as-input") {
            options.sameAsInput = true;
        } else if (option == "--notices") {
            options.notices = true;
        } else if (option == "--print-command") {
            options.printCommand = true;
        } else if (option == "--resume") {
            options.resume = true;
        } else {
            // The message quotes arg rather than option, so "--bogus=1" is reported with its
            // value.
            error =
                Std(QCoreApplication::translate("kestrine::cli", "unknown option %1").arg(Q(arg)));
            return std::nullopt;
        }
    }
    // This is checked before the profile and output checks, so a --resume run needs none of them.
    // Only --overwrite, --notices, --no-inhibit, --when-done and --when-done-delay may go with it,
    // because the interrupted batch supplies the rest.
    if (options.resume) {
        if (profileGiven || options.outputDir || options.sameAsInput || options.ffmpeg ||
            jobsGiven || options.printCommand || !options.files.empty()) {
            error = Std(QCoreApplication::translate(
                "kestrine::cli", "--resume takes the interrupted batch's own profile, folder, "
                                 "FFmpeg, jobs and files"));
            return std::nullopt;
        }
        return options;
    }
    if (!profileGiven) {
        error = Std(QCoreApplication::translate("kestrine::cli", "--profile is missing"));
        return std::nullopt;
    }
    // This is equal both when neither place is given and when both are. For example, "--output-dir
    // out --same-as-input" gives true == true and is refused.
    if (options.outputDir.has_value() == options.sameAsInput) {
        error = Std(QCoreApplication::translate("kestrine::cli",
                                                "give either --output-dir DIR or --same-as-input"));
        return std::nullopt;
    }
    if (options.files.empty()) {
        error = Std(QCoreApplication::translate("kestrine::cli", "no files to convert"));
        return std::nullopt;
    }
    return options;
}

} // namespace kestrine::cli
