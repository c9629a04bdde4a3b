#pragma once

namespace ui {

// Screen readers see a plain QWidget window as a filler inside nothing. Once this has run, every
// such window is a frame named by its caption, as main windows and dialogs already are.
void presentWindowsAsFrames();

} // namespace ui
