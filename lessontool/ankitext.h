#pragma once

#include "lessontool/csv.h"

namespace lessontool {

// Anki's "Notes in Plain Text" export as rows of a question's fields. Its "#separator:", "#html:"
// and "#... column:" lines say how to read it; the note type, deck, tags and GUID columns are
// left out. A note of two fields is a question and its answer, its wrong answers left blank; a
// note of five has them. HTML tags and entities are taken out of the texts, and "[sound:NAME]"
// becomes the text's sound file when NAME is a WAV file in soundFolder, and is dropped otherwise.
common::Result<CsvTable, CsvError> readAnkiText(const QString& text, const QString& soundFolder);

// Whether the text starts with the lines Anki writes at the top of its export.
bool looksLikeAnkiText(const QString& text);

} // namespace lessontool
