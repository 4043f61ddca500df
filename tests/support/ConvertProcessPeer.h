#pragma once

// What the tests see of the engine's inside: the overwrite decision of its latest start, and the
// pipe reads that the monitor thread otherwise drives.

#include "engine/ConvertProcess.h"

namespace kestrine {

struct TConvertProcessTestPeer {
    static bool Overwrites(const TConvertProcess& engine) { return engine.overwrite_; }
    // Closes the engine's own read end of the child's standard output (the monitor thread keeps
    // its copy), so that the next read of it fails.
    static void CloseOutputPipe(TConvertProcess& engine) {
        platform::CloseDescriptor(engine.out_.read);
    }
    static void ReadOutput(TConvertProcess& engine, std::int32_t count) {
        engine.ReadPipe(1, count);
    }
    static void Parse(TConvertProcess& engine, std::string_view chunk) {
        engine.ParseOutput(chunk);
    }
};

} // namespace kestrine
