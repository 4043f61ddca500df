#pragma once

// The words of a batch: why a file failed, the end message and the details under it, what the
// batch came to, and why the computer is kept awake. Both programs show a failure in these words
// and in no others, so that each text a user reads is written once, here.

#include "engine/BatchQueue.h"
#include "engine/Failure.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrine {

// Why a file failed, in one to three short lines joined by "\n": our words for the kind, then
// FFmpeg's own lines ("FFmpeg: ...").
std::string ReasonText(const TFailure& failure);

// A start that failed for every file alike (TStartError): "Error while creating convert
// process!2", "Error on STDIN pipe creation : 24".
std::string StartErrorText(const TFailure& failure);

// The detailed text of the failed files: one entry a file, "name: reason", the further lines of
// a reason indented beneath it.
std::string ReasonsText(const std::vector<TFileFailure>& files);

// The message after a batch: the failed names, then "file conversion failed."; "" when nothing
// failed.
std::string FailedMessage(std::string_view failedList);

// What a batch came to: "3 files converted, 1 failed", "1 file converted".
std::string SummaryText(std::int32_t converted, std::size_t failed);

// What the computer is kept awake for, as the desktop shows it: "Converting 3 files".
std::string BatchWhy(std::size_t files);

// "SIGKILL" for 9; "signal N" for one without a name here.
std::string SignalName(int signal);

} // namespace kestrine
