#pragma once

// The desktop program on SIGINT, SIGTERM or SIGHUP (the end of a session, a kill): the batch is
// stopped (FFmpeg ends, no partial output stays) as by "Stop" on SIGINT, or interrupted on
// SIGTERM and SIGHUP (its record stays for the next start to offer), every open box and dialog
// goes, the main window closes as by its close button (the settings are saved), and the program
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
