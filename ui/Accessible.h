#pragma once

// What a screen reader is told of the forms' own widgets. Qt presents its own widgets by itself;
// ours are labels underneath, which it would present as plain text. So the main window reads as
// a frame (a plain QWidget window reads as a "filler"), the profile panel as a combo box named by
// its label whose value is the profile, the click labels and the hover picture as links or menu
// buttons with a press action, and the lines drawn between the rows as separators.

namespace kestrine {

// Installs the factory of these presentations. Qt asks the factory installed last first, and
// keeps the presentation it made first for each widget: so this runs once the application object
// (which installs Qt's own) exists, and before the first form is built. main() calls it, and
// every form does too; later calls do nothing.
void InstallAccessibleFactory();

} // namespace kestrine
