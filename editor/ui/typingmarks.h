#pragma once

#include "editor/statusline.h"

class QWidget;

namespace editor {

// Strikes out and greys the characters of a field box that will not be stored as they are shown;
// the text itself stays as typed.
void showTypingMarks(QWidget* box, const UnstoredText& unstored);

} // namespace editor
