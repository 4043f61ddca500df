#pragma once

// The six settings kept between runs in settings.ini, section "Options", in the settings folder,
// read into and written from one plain value (batch/Settings.h).

#include "batch/Settings.h"

#include <string>

namespace kestrine {

// Reads (load true) or writes (load false) the six settings. A read takes the default of a
// missing or unreadable key. Jobs is written only when it is not its default 1 or the file
// already holds it, so that the file of whoever never changes it stays as it was. Every key is
// tried: a value that cannot be written (a line break in it, or a file that cannot be written)
// does not stop the others, and the save then raises kestrine::Exception("Unable to write to " +
// full path of settings.ini).
void LoadOrSaveSettings(TSettings& settings, bool load);

// GetAppDataDir() + "Tallowmere/Kestrine/", created with its missing parents. When it cannot be
// created (or no application-data folder is known), the program's own folder + "/". Worked out
// afresh on every call.
std::string SettingsFolder();

} // namespace kestrine
