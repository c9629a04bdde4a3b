#pragma once

#include <QString>

namespace editor {

// Whether a sound slot's name leads to a file with sound in it: more than the 44 bytes of a WAV
// header alone. A name without a folder is looked up in `folder`.
bool leadsToSoundFile(const QString& name, const QString& folder);

} // namespace editor
