#pragma once

// What was learnt of an FFmpeg build, kept on disk for later runs: one text file per
// executable in the user's cache folder, naming the executable and the shared libraries it runs
// with, each with its identity, so that another build, an upgrade or another loader setting is
// seen and probed afresh. A file is replaced whole (platform's ReplaceFileAtomically); a file
// that cannot be read, is cut or damaged, or was written for another build, is not used.

#include "engine/FFmpegCapabilities.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrine {

// The folder of the cache files: "Tallowmere/Kestrine/" in the user's cache folder
// ($XDG_CACHE_HOME, else ~/.cache); "" when there is none. One file per executable.
std::string CapabilityCacheFolder();

// The text of a cache file: caps (every part known), learnt from files, the executable's
// canonical path first and then the shared libraries it runs with, each with its identity
// (device, inode, size, modification and change times), and the loader's search variables of
// this process (LD_LIBRARY_PATH, LD_PRELOAD). "" when a name cannot be written in it.
std::string CapabilityCacheText(const FFmpegCapabilities& caps,
                                const std::vector<std::string>& files);

// What a cache file's text holds, when it was written for executable (its canonical path),
// every file it names still has the identity written, and the loader's search variables are
// the same; nothing otherwise (another build, an upgrade, a damaged or cut file).
std::optional<FFmpegCapabilities> ReadCapabilityCacheText(std::string_view text,
                                                          const std::string& executable);

// What the cache file of executable (its canonical path) holds while it is still true.
std::optional<FFmpegCapabilities> ReadCapabilityCache(const std::string& executable);

// Keeps caps for executable (its canonical path) when every part is known and the files it
// runs with can be named. Failing to (no cache folder, one that cannot be made or written, a
// full disk) leaves no file, or the old one whole, and is not reported: a later run probes
// again.
void WriteCapabilityCache(const std::string& executable, const FFmpegCapabilities& caps);

} // namespace kestrine
