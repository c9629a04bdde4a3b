#include "common/module.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

namespace common {

QStringList modulePaths(const QString& fileName)
{
    return {QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName,
            QStringLiteral(QUIZ_MODULE_DIR "/") + fileName};
}

void* moduleEntry(const QStringList& paths, const char* entryPoint)
{
    for (const QString& path : paths) {
        // dlopen counts its handles; one left open keeps the module for the process.
        void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            continue;
        if (void* entry = dlsym(module, entryPoint))
            return entry;
        dlclose(module);
    }
    return nullptr;
}

} // namespace common
