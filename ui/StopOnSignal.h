#pragma once

// The desktop program on SIGINT, SIGTERM or SIGHUP (the end of a session, a kill): the batch is
// stopped (FFmpeg ends, no partial output stays) as by "Stop" on SIGINT, or interrupted on
// SIGTERM and SIGHUP (its record stays for the next start to offer), every open box and dialog
// goes, the main window closes as by its close button (the settings are saved), and the program
// quits.
//
// A logout through the session manager that closes the windows (while the program saves its
// session) is the end of the session too: a window closed then interrupts the batch rather than
// stopping it.

#include <memory>
#include <optional>

namespace platform {
class StopSignals;
}

namespace kestrine {

class TfrmMain;

// For as long as the result lives.
std::unique_ptr<platform::StopSignals> StopOnSignals(TfrmMain& frmMain);

// The session is ending: the session manager has the program save its session (a logout), so a
// batch whose window closes now is interrupted, not stopped.
bool SessionEnding();
// For tests: SessionEnding answers ending; std::nullopt asks the application again.
void SetSessionEndingForTest(std::optional<bool> ending);

} // namespace kestrine
