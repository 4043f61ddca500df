#pragma once

// The words of a batch: why a file failed, what to know of one that converted, the end message
// and the details under it, what the batch came to, and why the computer is kept awake. Both
// programs show failures and notes in these words and in no others, so that each text a user
// reads is written once, here. They are in the user's language (the translations installed on
// the application, platform/Translations.h), as UTF-8; FFmpeg's own lines stay as FFmpeg wrote
// them.

#include "batch/FolderWalk.h"
#include "engine/BatchQueue.h"
#include "engine/Failure.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrine {

// A text of the program's string table (base/Strings.h), one of its literals, in the user's
// language.
std::string TableText(std::string_view text);

// Why a file failed, in one to three short lines joined by "\n": our words for the kind, then
// FFmpeg's own lines ("FFmpeg: ...").
std::string ReasonText(const TFailure& failure);

// A start that failed for every file alike (TStartError): "Error while creating convert
// process!2", "Error on STDIN pipe creation : 24".
std::string StartErrorText(const TFailure& failure);

// The detailed text of the failed files: one entry a file, "name: reason", the further lines of
// a reason indented beneath it.
std::string ReasonsText(const std::vector<TFileFailure>& files);

// What the user should know of a file that converted, in one to three short lines joined by
// "\n": our words for the note, then FFmpeg's own lines ("FFmpeg: ...").
std::string NoteText(const TNote& note);
// The notes of one file, one after the other.
std::string NotesText(const std::vector<TNote>& notes);
// The detailed text of the files that converted with notes: one entry a file, "name: note",
// the further lines indented beneath it; "" when none.
std::string NotesText(const std::vector<TFileNotes>& files);
// The message after a batch in which nothing failed and some files converted with notes:
// "Converted, with notes in the details: a.ogg, b.aiff"; "" when none has notes.
std::string NotedMessage(const std::vector<TFileNotes>& files);

// The message after a batch: the failed names, then "file conversion failed."; "" when nothing
// failed.
std::string FailedMessage(std::string_view failedList);

// What a batch came to: "3 files converted, 1 failed", "1 file converted".
std::string SummaryText(std::int32_t converted, std::size_t failed);

// What the computer is kept awake for, as the desktop shows it: "Converting 3 files";
// "Converting files" while the files are still being found in folders (their count not known).
std::string BatchWhy(std::size_t files, bool finding = false);

// What the folders of a batch left out: "12 files that are not video or audio were left out.";
// "" for none.
std::string LeftOutText(std::int64_t count);
// One line for each folder that could not be read, with the reason; "" for none. A path longer
// than longest bytes (0: no limit) is cut in the middle, with an ellipsis.
std::string UnreadableText(const std::vector<TUnreadableFolder>& folders, std::size_t longest = 0);
// After a batch whose folders held no video or audio file.
std::string NoMediaFoundText();
// While the folders of a batch are searched: "Finding files: 120 found".
std::string FindingText(std::int64_t found);

// The question the desktop program asks at its start about a batch that was interrupted (files:
// those not converted; when: seconds since the epoch, told in the user's locale; finding: it was
// still finding the files in its folders, so how many are left is not known).
std::string InterruptedQuestion(std::size_t files, std::int64_t when, bool finding = false);
// What kestrine-cli says at its start about an interrupted batch of its own.
std::string InterruptedCliLine(std::size_t files, std::int64_t when, bool finding = false);

// The batch runs without its record (error: the system's error number): it cannot be taken up
// after a crash.
std::string RecordFailedText(int error);

// "SIGKILL" for 9; "signal N" for one without a name here.
std::string SignalName(int signal);

} // namespace kestrine
