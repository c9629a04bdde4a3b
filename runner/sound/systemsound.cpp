/*
 * Joins the command interface to the real sound through a backend that loads late.
 */
#include "runner/sound/systemsound.h"

#include "common/module.h"
#include "sound/deferredbackend.h"

namespace sound {

QStringList defaultSoundModulePaths()
{
    return common::modulePaths(QStringLiteral("quizrunner-sound.so"));
}

std::unique_ptr<SoundCommands> makeSystemSoundCommands(const QString& lessonFolder,
                                                       const QStringList& modulePaths)
{
    // Loads nothing yet: DeferredBackend just keeps the paths until its first open().
    return std::make_unique<SoundCommands>(std::make_unique<DeferredBackend>(modulePaths), lessonFolder);
}

} // namespace sound
