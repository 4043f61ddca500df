#pragma once

// The desktop program on SIGINT, SIGTERM or SIGHUP (the end of a session, a kill): the batch is
// stopped as by "Stop" (FFmpeg ends, no partial output stays), every open box and dialog goes,
// the main window closes as by its close button (the settings are saved), and the program
// quits.

#include <memory>

namespace platform {
class StopSignals;
}

namespace kestrine {

class TfrmMain;

// For as long as the result lives.
std::unique_ptr<platform::StopSignals> StopOnSignals(TfrmMain& frmMain);

} // namespace kestrine
