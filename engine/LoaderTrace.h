#pragma once

// Which files an executable runs with: whether it is a dynamic ELF program, and the shared
// libraries the dynamic loader gives it (asked with LD_TRACE_LOADED_OBJECTS, which makes the
// loader name them and end before the program runs). The capability cache keeps their
// identities, so that an upgraded library makes it probe afresh.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrine {

// Whether path is an ELF executable for this machine, and whether it names a program
// interpreter (the dynamic loader); nothing when it is no such file (a script, say, whose real
// program the loader would not show).
std::optional<bool> ElfHasInterpreter(const std::string& path);

// The libraries named by the loader's trace (its standard output): absolute paths in order;
// nothing when one of them was not found or none is named.
std::optional<std::vector<std::string>> ParseLoaderTrace(std::string_view text);

// The shared libraries of executable (a path) as the loader names them, within timeout; none
// for a static executable; nothing when that cannot be told.
std::optional<std::vector<std::string>> LoadedLibraries(const std::string& executable,
                                                        std::chrono::milliseconds timeout);

} // namespace kestrine
