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

// Our words for each kind, the first line of its reason.
std::string Head(const TFailure& failure) {
    using enum TFailureKind;
    switch (failure.kind) {
    case None:
        return {};
    case OutputIsInput:
        return "The output would be the input file itself; FFmpeg would destroy it.";
    case OverwriteDeclined:
        return "The existing output file was kept (not overwritten).";
    case OutputInUse:
        return "The output file is in use.";
    case InputMissing:
        return "The file does not exist.";
    case InputIsFolder:
        return "This is a folder, not a file.";
    case NotStarted:
        return "Not converted: FFmpeg could not be started.";
    case NotMedia:
        return "It is not a media file FFmpeg can read, or it is damaged.";
    case CannotDecode:
        return "FFmpeg cannot decode what the file holds: it does not know its compression.";
    case NoStream:
        return "The file has no stream that this profile can convert.";
    case NoSound:
        return "The file has no sound.";
    case NoPicture:
        return "The file has no picture.";
    case EncoderMissing:
        if (failure.subject.empty())
            return "This FFmpeg lacks an encoder that the profile asks for.";
        return "This FFmpeg has no \"" + failure.subject + "\" encoder" +
               (failure.format.empty()
                    ? std::string()
                    : " and no other " + failure.format + " encoder to use instead") +
               ".";
    case Refused:
        return failure.subject;
    case DecodingErrors:
        return "Too many parts of the input could not be decoded (FFmpeg's exit status 69). What "
               "FFmpeg converted was kept; it may have gaps.";
    case CutShort:
        return "The input seems cut short or damaged: FFmpeg read about " +
               std::to_string(failure.figure) +
               "% of its length. What FFmpeg converted was kept; the rest is missing.";
    case DiskFull:
        return "The disk is full.";
    case FolderNotWritable:
        return "The output folder cannot be written.";
    case OutputFolderMissing:
        // The folder of an output in a tree, made as the file starts.
        if (!failure.subject.empty())
            return "The folder " + failure.subject + " could not be made.";
        return "The output folder does not exist.";
    case OutputNotCreated:
        return "The output file cannot be created.";
    case OutputAppeared:
        return "A file of the output's name appeared during the conversion; it was kept.";
    case OutputNotRenamed:
        return "The finished output could not be given its name.";
    case PipeFailed:
        return "Reading FFmpeg's output failed.";
    case FFmpegKilled: {
        const std::string ended =
            "FFmpeg was ended by " + SignalName(static_cast<int>(failure.figure)) + ".";
        if (failure.figure == SIGXFSZ)
            return "The output reached the file size limit (as on a full disk).\n" + ended;
        return ended;
    }
    case FFmpegFailed:
        if (!failure.ffmpegLines.empty())
            return {};
        if (failure.figure == 0)
            return "FFmpeg ended without converting anything.";
        return "FFmpeg ended with exit status " + std::to_string(failure.figure) + ".";
    }
    return {};
}

// Our words for a note, its first line.
std::string Head(const TNote& note) {
    using enum TNoteKind;
    switch (note.kind) {
    case WholeDespiteErrors:
        return "FFmpeg could not decode some parts of the input (its exit status 69), yet the "
               "output holds the input's whole length.";
    case ShorterThanHeader:
        return "The file holds less than its header promises (" + MinutesSeconds(note.heldSec) +
               " of " + MinutesSeconds(note.promisedSec) + "); all it holds was converted.";
    case DamageTold:
        return "FFmpeg told of damage in the input; what it could decode was converted, to the end.";
    case ApproximateSdr:
        return "This FFmpeg lacks the zscale or tonemap filter: the HDR picture was turned into SDR "
               "by a simpler curve, and its colours may be off.";
    }
    return {};
}

void AddLine(std::string& text, const std::string& line) {
    if (line.empty())
        return;
    if (!text.empty())
        text += '\n';
    text += line;
}

// "name: " and text, its further lines indented beneath, after the entries before it.
void AddEntry(std::string& text, const std::string& name, const std::string& entry) {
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

std::string ReasonText(const TFailure& failure) {
    std::string text = Head(failure);
    if (failure.error != 0)
        AddLine(text, "(" + std::string(std::strerror(failure.error)) + ")");
    for (const std::string& line : failure.ffmpegLines)
        AddLine(text, "FFmpeg: " + line);
    return text;
}

std::string StartErrorText(const TFailure& failure) {
    std::string_view head = strings::kCreateProcessError;
    if (failure.subject == "stdin")
        head = "Error on STDIN pipe creation : ";
    else if (failure.subject == "stdout")
        head = "Error on STDOUT pipe creation : ";
    else if (failure.subject == "stderr")
        head = "Error on STDERR pipe creation : ";
    return std::string(head) + std::to_string(static_cast<unsigned>(failure.error));
}

std::string ReasonsText(const std::vector<TFileFailure>& files) {
    std::string text;
    for (const TFileFailure& file : files)
        AddEntry(text, file.Name, ReasonText(file.Failure));
    return text;
}

std::string NoteText(const TNote& note) {
    std::string text = Head(note);
    for (const std::string& line : note.ffmpegLines)
        AddLine(text, "FFmpeg: " + line);
    return text;
}

std::string NotesText(const std::vector<TNote>& notes) {
    std::string text;
    for (const TNote& note : notes)
        AddLine(text, NoteText(note));
    return text;
}

std::string NotesText(const std::vector<TFileNotes>& files) {
    std::string text;
    for (const TFileNotes& file : files)
        AddEntry(text, file.Name, NotesText(file.Notes));
    return text;
}

std::string NotedMessage(const std::vector<TFileNotes>& files) {
    std::string names;
    for (const TFileNotes& file : files)
        names += (names.empty() ? "" : ", ") + file.Name;
    return names.empty() ? std::string() : "Converted, with notes in the details: " + names;
}

std::string FailedMessage(std::string_view failedList) {
    if (failedList.empty())
        return {};
    return std::string(failedList) + std::string(strings::kConversionFailed);
}

std::string SummaryText(std::int32_t converted, std::size_t failed) {
    std::string text =
        std::to_string(converted) + (converted == 1 ? " file converted" : " files converted");
    if (failed > 0)
        text += ", " + std::to_string(failed) + " failed";
    return text;
}

std::string BatchWhy(std::size_t files, bool finding) {
    if (finding)
        return QCoreApplication::translate("BatchWords", "Converting files").toStdString();
    return "Converting " + std::to_string(files) + (files == 1 ? " file" : " files");
}

std::string LeftOutText(std::int64_t count) {
    if (count <= 0)
        return {};
    return QCoreApplication::translate(
               "BatchWords", "%n file(s) that are not video or audio were left out.", nullptr,
               static_cast<int>(std::min<std::int64_t>(count, INT_MAX)))
        .toStdString();
}

std::string UnreadableText(const std::vector<TUnreadableFolder>& folders, std::size_t longest) {
    std::string text;
    for (const TUnreadableFolder& folder : folders) {
        std::string path = folder.Path;
        if (longest > 0 && path.size() > longest) {
            // Cut in the middle, at the start of a UTF-8 character on either side.
            std::size_t head = longest / 2;
            std::size_t tail = path.size() - (longest - head);
            while (head > 0 && (static_cast<unsigned char>(path[head]) & 0xC0) == 0x80)
                --head;
            while (tail < path.size() && (static_cast<unsigned char>(path[tail]) & 0xC0) == 0x80)
                ++tail;
            path = path.substr(0, head) + "\u2026" + path.substr(tail);
        }
        // The path goes in as its bytes, whatever their encoding.
        std::string line =
            QCoreApplication::translate("BatchWords", "The folder %1 could not be read (%2).")
                .arg(QStringLiteral("%1"), QString::fromLocal8Bit(std::strerror(folder.Error)))
                .toStdString();
        if (const std::size_t at = line.find("%1"); at != std::string::npos)
            line.replace(at, 2, path);
        AddLine(text, line);
    }
    return text;
}

std::string NoMediaFoundText() {
    return QCoreApplication::translate("BatchWords", "No video or audio file was found.")
        .toStdString();
}

std::string FindingText(std::int64_t found) {
    return QCoreApplication::translate("BatchWords", "Finding files: %n found", nullptr,
                                       static_cast<int>(std::min<std::int64_t>(found, INT_MAX)))
        .toStdString();
}

namespace {

QString When(std::int64_t when) {
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(when), QLocale::ShortFormat);
}

} // namespace

std::string InterruptedQuestion(std::size_t files, std::int64_t when, bool finding) {
    if (finding)
        return QCoreApplication::translate("Kestrine",
                                           "A batch that was interrupted on %1 while it was "
                                           "still finding the files in its folders did not "
                                           "convert them all. Convert the rest now?")
            .arg(When(when))
            .toStdString();
    return QCoreApplication::translate("Kestrine",
                                       "%n files of a batch that was interrupted on %1 were not "
                                       "converted. Convert them now?",
                                       nullptr, static_cast<int>(files))
        .arg(When(when))
        .toStdString();
}

std::string InterruptedCliLine(std::size_t files, std::int64_t when, bool finding) {
    if (finding)
        return QCoreApplication::translate("kestrine-cli",
                                           "a batch that was interrupted on %1 while it was "
                                           "still finding the files in its folders did not "
                                           "convert them all; \"kestrine-cli --resume\" "
                                           "converts the rest.")
            .arg(When(when))
            .toStdString();
    return QCoreApplication::translate("kestrine-cli",
                                       "%n files of a batch that was interrupted on %1 were not "
                                       "converted; \"kestrine-cli --resume\" converts them.",
                                       nullptr, static_cast<int>(files))
        .arg(When(when))
        .toStdString();
}

std::string RecordFailedText(int error) {
    return QCoreApplication::translate("Kestrine",
                                       "The batch could not be recorded (%1); after a crash it "
                                       "cannot be taken up.")
        .arg(QString::fromLocal8Bit(std::strerror(error)))
        .toStdString();
}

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
        return "signal " + std::to_string(signal);
    }
}

} // namespace kestrine
