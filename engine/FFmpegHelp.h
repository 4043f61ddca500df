#pragma once

// Reading what an FFmpeg build prints about itself: the table of "ffmpeg -encoders" and the
// help of "ffmpeg -h full". Pure functions on the text, for any build from 2010 on: lines they
// do not know are skipped, never trusted.

#include "engine/FFmpegCapabilities.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace kestrine {

// Reads the table that "ffmpeg -encoders" prints. Lines that do not look like an encoder are
// skipped; an empty result means the text was not such a table.
std::map<std::string, EncoderInfo> ParseEncoderList(std::string_view text);

// Reads "ffmpeg -h full": the program's own options, then the typed options of every class with
// their named values. Class names go to classes when it is given.
std::map<std::string, OptionInfo> ParseOptionHelp(std::string_view text,
                                                  std::set<std::string>* classes = nullptr);

} // namespace kestrine
