/*
 * Tells whether an executable is a dynamically linked ELF program for this machine by reading its
 * ELF header and program headers. If it is, the program is run with LD_TRACE_LOADED_OBJECTS set,
 * and ParseLoaderTrace turns the loader's listing into absolute library paths. LoadedLibraries
 * chains the two. An unreadable or foreign file gives nothing, a static one gives an empty list,
 * and a trace that fails, times out or reports a missing library gives nothing.
 */
#include "engine/LoaderTrace.h"

#include "base/Lines.h"
#include "platform/ProgramRun.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>

#include <elf.h>

namespace kestrine {

std::optional<bool> ElfHasInterpreter(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 64> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // 64 bytes hold a whole 64-bit ELF header, and 52 is the size of a 32-bit one, so a shorter
    // read cannot hold either header.
    if (in.gcount() < 52 || header[0] != 0x7f || header[1] != 'E' || header[2] != 'L' ||
        header[3] != 'F')
        return std::nullopt;
    if (header[EI_CLASS] != ELFCLASS32 && header[EI_CLASS] != ELFCLASS64)
        return std::nullopt;
    const bool wide = header[EI_CLASS] == ELFCLASS64;
    // The header and its entries are copied with memcpy into native structs, so only a file in
    // this machine's byte order can be read this way.
    if (header[EI_DATA] != (std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB))
        return std::nullopt; // not for this machine
    std::uint64_t offset = 0;
    std::uint16_t entrySize = 0, count = 0;
    if (wide) {
        Elf64_Ehdr e;
        std::memcpy(&e, header.data(), sizeof e);
        offset = e.e_phoff;
        entrySize = e.e_phentsize;
        count = e.e_phnum;
    } else {
        Elf32_Ehdr e;
        std::memcpy(&e, header.data(), sizeof e);
        offset = e.e_phoff;
        entrySize = e.e_phentsize;
        count = e.e_phnum;
    }
    // An entry smaller than its struct would make each read below run into the next entry, and the
    // cap on count bounds the loop.
    if (entrySize < (wide ? sizeof(Elf64_Phdr) : sizeof(Elf32_Phdr)) || count > 4096)
        return std::nullopt;
    for (std::uint16_t i = 0; i < count; ++i) {
        std::array<char, sizeof(Elf64_Phdr)> entry{};
        // The first read may have hit the end of a short file, and clear() resets that state so
        // that seekg and read work. Each entry sits at offset + i * entrySize, which may be larger
        // than the struct.
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset + std::uint64_t{i} * entrySize));
        in.read(entry.data(), wide ? sizeof(Elf64_Phdr) : sizeof(Elf32_Phdr));
        if (!in)
            return std::nullopt;
        std::uint32_t type = 0;
        std::memcpy(&type, entry.data(), sizeof type); // p_type comes first in both
        if (type == PT_INTERP)
            return true;
    }
    return false;
}

std::optional<std::vector<std::string>> ParseLoaderTrace(std::string_view text) {
    // "\tlibavcodec.so.59 => /lib/x86_64-linux-gnu/libavcodec.so.59 (0x...)", the loader as
    // "\t/lib64/ld-linux-x86-64.so.2 (0x...)", the kernel's "\tlinux-vdso.so.1 (0x...)", and
    // "\tlibfoo.so.1 => not found" for one the loader cannot find.
    std::vector<std::string> libraries;
    bool missing = false;
    // After " => " only the rest of the line is judged. A line without an arrow counts only when
    // it starts with "/", which keeps the loader's own path and skips linux-vdso. For
    // "\tlibfoo.so.1 => not found" the path is "not found", so missing is set and the whole result
    // is nothing.
    ForEachLine(text, [&](std::string_view line) {
        line = TrimLeftOf(line, " \t");
        if (const std::size_t arrow = line.find(" => "); arrow != std::string_view::npos)
            line.remove_prefix(arrow + 4);
        else if (line.empty() || line.front() != '/')
            return;
        const std::string_view path = line.substr(0, line.find(" ("));
        if (path.empty() || path.front() != '/')
            missing = missing || line.find("not found") != std::string_view::npos;
        else
            libraries.emplace_back(path);
    });
    if (missing || libraries.empty())
        return std::nullopt;
    return libraries;
}

std::optional<std::vector<std::string>> LoadedLibraries(const std::string& executable,
                                                        std::chrono::milliseconds timeout) {
    const std::optional<bool> dynamic = ElfHasInterpreter(executable);
    if (!dynamic)
        return std::nullopt;
    if (!*dynamic)
        return std::vector<std::string>();
    platform::ProgramRun trace;
    trace.program = executable;
    trace.argv = {executable};
    trace.environment = {"LD_TRACE_LOADED_OBJECTS=1"};
    platform::RunPrograms(std::span<platform::ProgramRun>(&trace, 1), timeout);
    // A non-zero exit or a run that did not end by itself leaves the list untold rather than
    // partial.
    if (!trace.Exited() || trace.status.exitCode != 0)
        return std::nullopt;
    return ParseLoaderTrace(trace.out);
}

} // namespace kestrine
