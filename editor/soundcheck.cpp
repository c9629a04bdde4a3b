#include "editor/soundcheck.h"

#include "common/soundfilelookup.h"

#include <QFileInfo>

namespace editor {

bool leadsToSoundFile(const QString& name, const QString& folder)
{
    const std::optional<QString> found = lesson::locateSoundFile(name, folder);
    if (!found)
        return false;
    const QFileInfo file(*found);
    return file.isFile() && file.size() > 44;
}

} // namespace editor
