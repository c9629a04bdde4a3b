#include "systemsound.h"

#include "deferredbackend.h"

#include <QCoreApplication>

namespace sound {

QStringList defaultSoundModulePaths()
{
    const QString name = QStringLiteral("quizrunner-sound.so");
    return {QCoreApplication::applicationDirPath() + QLatin1Char('/') + name,
            QStringLiteral(QUIZ_MODULE_DIR "/") + name};
}

std::unique_ptr<SoundCommands> makeSystemSoundCommands(const QString& baseFolder,
                                                       const QStringList& modulePaths)
{
    return std::make_unique<SoundCommands>(std::make_unique<DeferredBackend>(modulePaths), baseFolder);
}

} // namespace sound
