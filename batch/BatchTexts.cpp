/*
 * Turns batch results into the user's words: failures, notes, counts, a finished batch's summary
 * and the question about an interrupted batch. Texts are translated through Qt in the
 * "kestrine::BatchTexts" context, and table texts in "kestrine::strings". The internal Head
 * overloads give the first line for each failure or note kind. ReasonText and NoteText add the
 * system's error and FFmpeg's own lines beneath that first line. ReasonsText and NotesText then
 * set each file's text under its name. Paths and names, whose bytes need not be UTF-8, are put
 * into the translated text as bytes after translation, never passed as QString arguments.
 */
#include "batch/BatchTexts.h"

#include "base/Strings.h"
#include "base/Text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstring>

namespace kestrine {

namespace {

std::string Std(const QString& text) {
    return text.toStdString();
}

// QString::fromStdString reads the bytes as UTF-8, so text that must keep its exact bytes (paths,
// file names) does not go through here.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Our words for each kind, the first line of its reason.
std::string Head(const TFailure& failure) {
    using enum TFailureKind;
    // Every kind returns from its own case; the return after the switch only covers a value
    // outside the enumerators.
    switch (failure.kind) {
    // None has no words, so ReasonText's text is then only the system error and FFmpeg lines, if
    // any.
    case None:
        return {};
    case OutputIsInput:
        return Std(QCoreApplication::translate(
            "kestrine::BatchTexts",
            "The output would be the input file itself; FFmpeg would destroy it."));
    case OverwriteDeclined:
        return Std(QCoreApplication::translate(
            "kestrine::BatchTexts", "The existing output file was kept (not overwritten)."));
    case OutputInUse:
        return Std(
            QCoreApplication::translate("kestrine::BatchTexts", "The output file is in use."));
    case InputMissing:
        return Std(QCoreApplication::translate("kestrine::BatchTexts", "The file does not exist."));
    case InputIsFolder:
        return Std(
            QCoreApplication::translate("kestrine::BatchTexts", "This is a folder, not a file."));
    case NotStarted:
        return Std(QCoreApplication::translate("kestrine::BatchTexts",
                                               "Not converted: FFmpeg could not be started."));
    case NotMedia:
        return Std(QCoreApplication::translate(
            "kestrine::BatchTexts", "It is not a media file FFmpeg can read, or it is damaged."));
    case CannotDecode:
        return Std(QCoreApplication::translate(
            "kestrine::BatchTexts",
            "FFmpeg cannot decode what the file holds: it does not know its compression."));
    case NoStream:
        return Std(QCoreApplication::translate(
            "kestrine::BatchTexts", "The file has no stream that this profile can convert."));
    case NoSound:
        return Std(QCoreApplication::translate("kestrine::BatchTexts", "The file has no sound."));
    case NoPicture:
        return Std(QCoreApplication::translate("kestrine::BatchTexts", "The file has no picture."));
    case EncoderMissing:
        // Three forms, chosen by what is known: no subject gives the general text, a subject alone
        // names the encoder, and a subject with a format also says no other encoder of that format
        // was found.
        if (failure.subject.empty())
            return Std(QCoreApplication::translate(
                "kestrine::BatchTexts", "This FFmpeg lacks an encoder that the profile asks for."));
        if (failure.format.empty())
            return Std(QCoreApplication::translate("kestrine::BatchTexts",
                                                   "This FFmpeg has no \"%1\" encoder.")
                           .arg(Q(failure.subject)));
        //: %1 names the encoder, %2 the format it writes ("AAC", "MP3").
        return Std(QCoreApplication::translate(
                       "kestrine::BatchTexts",
                       "This FFmpeg has no \"%1\" encoder and no other %2 encoder to "
                       "use instead.")
                       .arg(Q(failure.subject), Q(failure.format)));
    // The subject is the whole reason here, returned as it stands without translation.
    case Refused:
        return failure.subject;
    case DecodingErrors:
        return Std(QCoreApplication::translate(
            "kestrine::BatchTexts",
            "Too many parts of the input could not be decoded (FFmpeg's exit "
            "status 69). What FFmpeg converted was kept; it may have gaps."));
    // figure holds the share of the length that was read, shown as a whole percentage.
    case CutShort:
        //: %1 is a percentage, followed by "%".
        return Std(QCoreApplication::translate(
                       "kestrine::BatchTexts",
                       "The input seems cut short or damaged: FFmpeg read about %1% of "
                       "its length. What FFmpeg converted was kept; the rest is missing.")
                       .arg(failure.figure));
    case DiskFull:
        return Std(QCoreApplication::translate("kestrine::BatchTexts", "The disk is full."));
    case FolderNotWritable:
        return Std(QCoreApplication::translate("kestrine::BatchTexts",
                                               "The output folder cannot be written."));
    case OutputFolderMissing:
        // The folder of an output in a tree, made as the file starts.
        if (!failure.subject.empty()) {
            //: %1 is the folder's path.
            std::string text = Std(QCoreApplication::translate("kestrine::BatchTexts",
                                                               "The folder %1 could not be made."));
            // The path goes in as its bytes, whatever their encoding.
            if (const auto at = text.find("%1"); at != std::string::npos)
                text.replace(at, 2, failure.subject);
            return text;
        }
        return Std(QCoreApplication::translate("kestrine::BatchTexts",
                                               "The output folder does not exist."));
    case OutputNotCreated:
        return Std(QCoreApplication::translate("kestrine::BatchTexts",
                                               "The output file cannot be created."));
    case OutputAppeared:
        return Std(QCoreApplication::translate(
            "kestrine::BatchTexts",
            "A file of the output's name appeared during the conversion; it was kept."));
    case OutputNotRenamed:
        return Std(QCoreApplication::translate("kestrine::BatchTexts",
                                               "The finished output could not be given its name."));
    case PipeFailed:
        return Std(
            QCoreApplication::translate("kestrine::BatchTexts", "Reading FFmpeg's output failed."));
    // figure holds the signal's number, named by SignalName below; unknown numbers read as "signal
    // N".
    case FFmpegKilled: {
        //: %1 names the signal: "SIGKILL".
        const std::string ended =
            Std(QCoreApplication::translate("kestrine::BatchTexts", "FFmpeg was ended by %1.")
                    .arg(Q(SignalName(static_cast<int>(failure.figure)))));
        // For SIGXFSZ the size-limit explanation comes first, and the line naming the signal
        // follows on a second line.
        if (failure.figure == SIGXFSZ)
            return Std(QCoreApplication::translate(
                       "kestrine::BatchTexts",
                       "The output reached the file size limit (as on a full disk).")) +
                   "\n" + ended;
        return ended;
    }
    // When FFmpeg's own lines were kept, the head is empty so that ReasonText shows those lines
    // alone, each under "FFmpeg: ".
    case FFmpegFailed:
        if (!failure.ffmpegLines.empty())
            return {};
        // A figure of 0 gets its own words instead of "exit status 0".
        if (failure.figure == 0)
            return Std(QCoreApplication::translate("kestrine::BatchTexts",
                                                   "FFmpeg ended without converting anything."));
        return Std(
            QCoreApplication::translate("kestrine::BatchTexts", "FFmpeg ended with exit status %1.")
                .arg(failure.figure));
    }
    return {};
}

// Our words for a note, its first line.
std::string Head(const TNote& note) {
    using enum TNoteKind;
    // Each note kind returns from its case; the return after the switch covers a value outside the
    // enumerators.
    switch (note.kind) {
    case WholeDespiteErrors:
        return Std(QCoreApplication::translate(
            "kestrine::BatchTexts",
            "FFmpeg could not decode some parts of the input (its exit status "
            "69), yet the output holds the input's whole length."));
    // heldSec and promisedSec are the lengths in seconds, both formatted by MinutesSeconds.
    case ShorterThanHeader:
        //: Two lengths, minutes and seconds: "(02:10 of 03:00)".
        return Std(QCoreApplication::translate(
                       "kestrine::BatchTexts",
                       "The file holds less than its header promises (%1 of %2); all it "
                       "holds was converted.")
                       .arg(Q(MinutesSeconds(note.heldSec)), Q(MinutesSeconds(note.promisedSec))));
    case DamageTold:
        return Std(QCoreApplication::translate(
            "kestrine::BatchTexts",
            "FFmpeg told of damage in the input; what it could decode was converted, to the end."));
    case ApproximateSdr:
        return Std(QCoreApplication::translate(
            "kestrine::BatchTexts",
            "This FFmpeg lacks the zscale or tonemap filter: the HDR picture was "
            "turned into SDR by a simpler curve, and its colours may be off."));
    }
    return {};
}

// A line of FFmpeg's own, as FFmpeg wrote it, under our words.
std::string FFmpegSays(const std::string& line) {
    //: Above a line of FFmpeg's own output, which stays as FFmpeg wrote it (English).
    return Std(QCoreApplication::translate("kestrine::BatchTexts", "FFmpeg: %1").arg(Q(line)));
}

// Empty lines are skipped, so an empty head leaves no blank first line. Example: "" then "a" gives
// "a", and adding "b" gives "a\nb".
void AddLine(std::string& text, const std::string& line) {
    if (line.empty())
        return;
    if (!text.empty())
        text += '\n';
    text += line;
}

// "name: " and text, its further lines indented beneath, after the entries before it.
void AddEntry(std::string& text, const std::string& name, const std::string& entry) {
    // Unlike AddLine, an empty entry still adds "name: ". Example: name "x.mkv" and entry
    // "Head\nFFmpeg: y" give "x.mkv: Head\n    FFmpeg: y", with the continuation indented by four
    // spaces.
    if (!text.empty())
        text += '\n';
    text += name + ": ";
    for (char c : entry) {
        text += c;
        if (c == '\n')
            text += "    ";
    }
}

} // namespace

// The view's data() is handed on as a C string, which works only because the view points into a
// NUL-terminated literal.
std::string TableText(std::string_view text) {
    // The table's texts are literals, so each view ends in a NUL.
    return QCoreApplication::translate("kestrine::strings", text.data()).toStdString();
}

// Builds the head, then the strerror text in parentheses when error is non-zero, then each FFmpeg
// line under "FFmpeg: ". Each part is skipped when empty.
std::string ReasonText(const TFailure& failure) {
    std::string text = Head(failure);
    if (failure.error != 0)
        AddLine(text, "(" + std::string(std::strerror(failure.error)) + ")");
    for (const std::string& line : failure.ffmpegLines)
        AddLine(text, FFmpegSays(line));
    return text;
}

// The table's process-creation text is the default, and a subject naming one of the three pipes
// picks that pipe's text. The error is appended as an unsigned decimal. Example: subject "stdout"
// and error 24 give "Error on STDOUT pipe creation : 24".
std::string StartErrorText(const TFailure& failure) {
    std::string head = TableText(strings::kCreateProcessError);
    if (failure.subject == "stdin")
        head = Std(
            //: Each of the three is followed directly by the system's error number.
            QCoreApplication::translate("kestrine::BatchTexts", "Error on STDIN pipe creation : "));
    else if (failure.subject == "stdout")
        head = Std(QCoreApplication::translate("kestrine::BatchTexts",
                                               "Error on STDOUT pipe creation : "));
    else if (failure.subject == "stderr")
        head = Std(QCoreApplication::translate("kestrine::BatchTexts",
                                               "Error on STDERR pipe creation : "));
    return head + std::to_string(static_cast<unsigned>(failure.error));
}

// One entry per file, in the order given, each under the file's name with its reason's further
// lines indented.
std::string ReasonsText(const std::vector<TFileFailure>& files) {
    std::string text;
    for (const TFileFailure& file : files)
        AddEntry(text, file.Name, ReasonText(file.Failure));
    return text;
}

// Same shape as ReasonText but without a system error: head, then FFmpeg's lines.
std::string NoteText(const TNote& note) {
    std::string text = Head(note);
    for (const std::string& line : note.ffmpegLines)
        AddLine(text, FFmpegSays(line));
    return text;
}

// The notes of one file, one after another with no names.
std::string NotesText(const std::vector<TNote>& notes) {
    std::string text;
    for (const TNote& note : notes)
        AddLine(text, NoteText(note));
    return text;
}

// Each file's notes go under its name; a note's later lines are indented by AddEntry.
std::string NotesText(const std::vector<TFileNotes>& files) {
    std::string text;
    for (const TFileNotes& file : files)
        AddEntry(text, file.Name, NotesText(file.Notes));
    return text;
}

// Names are joined with ", ": "a" and "b" give "a, b". With no files the message is empty rather
// than a sentence with no names.
std::string NotedMessage(const std::vector<TFileNotes>& files) {
    std::string names;
    for (const TFileNotes& file : files)
        names += (names.empty() ? "" : ", ") + file.Name;
    if (names.empty())
        return {};
    //: %1 lists the names of the files, separated by ", ".
    return Std(QCoreApplication::translate("kestrine::BatchTexts",
                                           "Converted, with notes in the details: %1")
                   .arg(Q(names)));
}

// Example: "a.mkv, b.mkv, " is cut to "a.mkv, b.mkv" and gives "a.mkv, b.mkv, file conversion
// failed." A list without the trailing separator only gets the table's words appended.
std::string FailedMessage(std::string_view failedList) {
    if (failedList.empty())
        return {};
    // Each name is followed by ", ". The words after the names are the translators' to place,
    // so they get the names without the last separator; in English the message is the list as
    // it stands and the table's words.
    constexpr std::string_view kSeparator = ", ";
    if (!failedList.ends_with(kSeparator))
        return std::string(failedList) + TableText(strings::kConversionFailed);
    failedList.remove_suffix(kSeparator.size());
    //: %1 lists the names of the files that failed, separated by ", ".
    std::string text =
        Std(QCoreApplication::translate("kestrine::BatchTexts", "%1, file conversion failed."));
    // The names go in as their bytes: a name need not be valid UTF-8.
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, failedList);
    return text;
}

// The converted count picks the plural of the first part; when files failed, that part is set into
// a second text whose plural follows the failures. Example: 3 converted and 1 failed give "3 files
// converted, 1 failed".
std::string SummaryText(std::int32_t converted, std::size_t failed) {
    const QString done = QCoreApplication::translate("kestrine::BatchTexts", "%n file(s) converted",
                                                     nullptr, converted);
    if (failed == 0)
        return Std(done);
    const int failures = static_cast<int>(failed);
    //: %1 says how many files converted: "3 files converted, 1 failed".
    return Std(
        QCoreApplication::translate("kestrine::BatchTexts", "%1, %n failed", nullptr, failures)
            .arg(done));
}

// While the walk is still finding files the count is not final, so the text gives no number.
std::string BatchWhy(std::size_t files, bool finding) {
    if (finding)
        return Std(QCoreApplication::translate("kestrine::BatchTexts", "Converting files"));
    const int count = static_cast<int>(files);
    return Std(QCoreApplication::translate("kestrine::BatchTexts", "Converting %n file(s)", nullptr,
                                           count));
}

// Zero or a negative count gives no text. The count is capped at INT_MAX because Qt's plural form
// takes an int.
std::string LeftOutText(std::int64_t count) {
    if (count <= 0)
        return {};
    const int files = static_cast<int>(std::min<std::int64_t>(count, INT_MAX));
    return QCoreApplication::translate("kestrine::BatchTexts",
                                       "%n file(s) that are not video or audio were left out.",
                                       nullptr, files)
        .toStdString();
}

// A longest of 0 leaves every path whole. Each folder gives one line, in order.
std::string UnreadableText(const std::vector<TUnreadableFolder>& folders, std::size_t longest) {
    std::string text;
    for (const TUnreadableFolder& folder : folders) {
        std::string path = folder.Path;
        if (longest > 0 && path.size() > longest) {
            // Cut in the middle, at the start of a UTF-8 character on either side.
            std::size_t head = longest / 2;
            // Example: a 20-byte path and longest 10 give head 5 and tail 15. Bytes 0 to 4 are
            // kept, then the ellipsis, then bytes 15 to 19; the ellipsis adds its own three UTF-8
            // bytes beyond longest.
            std::size_t tail = path.size() - (longest - head);
            // A byte whose top bits are 10 continues a UTF-8 character. The head moves back and
            // the tail moves forward off such bytes, so no character is split.
            while (head > 0 && (static_cast<unsigned char>(path[head]) & 0xC0) == 0x80)
                --head;
            while (tail < path.size() && (static_cast<unsigned char>(path[tail]) & 0xC0) == 0x80)
                ++tail;
            path = path.substr(0, head) + "\u2026" + path.substr(tail);
        }
        // The path goes in as its bytes, whatever their encoding.
        std::string line =
            //: %1 is the folder's path, %2 the system's reason.
            QCoreApplication::translate("kestrine::BatchTexts",
                                        "The folder %1 could not be read (%2).")
                .arg(QStringLiteral("%1"), QString::fromLocal8Bit(std::strerror(folder.Error)))
                .toStdString();
        // The arg call put "%1" back as literal text while it filled %2 with the reason, so the
        // path can now replace it byte for byte.
        if (const std::size_t at = line.find("%1"); at != std::string::npos)
            line.replace(at, 2, path);
        AddLine(text, line);
    }
    return text;
}

// A fixed sentence, translated each time it is asked for.
std::string NoMediaFoundText() {
    return QCoreApplication::translate("kestrine::BatchTexts", "No video or audio file was found.")
        .toStdString();
}

// Capped at INT_MAX because Qt's plural form takes an int.
std::string FindingText(std::int64_t found) {
    const int files = static_cast<int>(std::min<std::int64_t>(found, INT_MAX));
    return QCoreApplication::translate("kestrine::BatchTexts", "Finding files: %n found", nullptr,
                                       files)
        .toStdString();
}

namespace {

// when is seconds since the epoch, shown in the default locale's short date and time form.
QString When(std::int64_t when) {
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(when), QLocale::ShortFormat);
}

} // namespace

// While finding, the count of files is not final, so the question gives the time of the
// interruption but no number.
std::string InterruptedQuestion(std::size_t files, std::int64_t when, bool finding) {
    if (finding)
        //: %1 is the date and time of the interruption, in the user's short form.
        return QCoreApplication::translate("kestrine::BatchTexts",
                                           "A batch that was interrupted on %1 while it was "
                                           "still finding the files in its folders did not "
                                           "convert them all. Convert the rest now?")
            .arg(When(when))
            .toStdString();
    // Converted to int for Qt's plural form, with no cap, unlike LeftOutText and FindingText.
    const int count = static_cast<int>(files);
    //: %1 is the date and time of the interruption, in the user's short form.
    return QCoreApplication::translate("kestrine::BatchTexts",
                                       "%n files of a batch that was interrupted on %1 were not "
                                       "converted. Convert them now?",
                                       nullptr, count)
        .arg(When(when))
        .toStdString();
}

// The terminal's form of InterruptedQuestion: the same two cases, pointing to the resume command
// instead of asking.
std::string InterruptedCliLine(std::size_t files, std::int64_t when, bool finding) {
    if (finding)
        //: %1 is the date and time of the interruption; the command is typed as it stands.
        return QCoreApplication::translate("kestrine::BatchTexts",
                                           "a batch that was interrupted on %1 while it was "
                                           "still finding the files in its folders did not "
                                           "convert them all; \"kestrine-cli --resume\" "
                                           "converts the rest.")
            .arg(When(when))
            .toStdString();
    const int count = static_cast<int>(files);
    //: %1 is the date and time of the interruption; the command is typed as it stands.
    return QCoreApplication::translate("kestrine::BatchTexts",
                                       "%n files of a batch that was interrupted on %1 were not "
                                       "converted; \"kestrine-cli --resume\" converts them.",
                                       nullptr, count)
        .arg(When(when))
        .toStdString();
}

// The system's reason comes from strerror, read in the local 8-bit encoding.
std::string RecordFailedText(int error) {
    //: %1 is the system's reason.
    return QCoreApplication::translate("kestrine::BatchTexts",
                                       "The batch could not be recorded (%1); after a crash it "
                                       "cannot be taken up.")
        .arg(QString::fromLocal8Bit(std::strerror(error)))
        .toStdString();
}

// The signals listed by name cover those a failure can report here, including SIGXFSZ, which Head
// treats on its own. Any other number reads as the translated "signal N".
std::string SignalName(int signal) {
    switch (signal) {
    case SIGHUP:
        return "SIGHUP";
    case SIGINT:
        return "SIGINT";
    case SIGQUIT:
        return "SIGQUIT";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGKILL:
        return "SIGKILL";
    case SIGSEGV:
        return "SIGSEGV";
    case SIGPIPE:
        return "SIGPIPE";
    case SIGTERM:
        return "SIGTERM";
    case SIGXCPU:
        return "SIGXCPU";
    case SIGXFSZ:
        return "SIGXFSZ";
    default:
        return Std(QCoreApplication::translate("kestrine::BatchTexts", "signal %1").arg(signal));
    }
}

} // namespace kestrine
