#pragma once

#include "common/module.h"

#include <QStringList>

#include <memory>

namespace sound {

// A backend the sound module makes, loaded with the first call to get(): the module's entry point
// of that name is a function without arguments that returns a new Backend.
template <typename Backend> class ModuleBackend {
public:
    ModuleBackend(QStringList modulePaths, const char* entryPoint)
        : m_modulePaths(std::move(modulePaths)), m_entryPoint(entryPoint)
    {
    }

    // nullptr when no module loads or it lacks the entry point; it is not looked for again.
    Backend* get()
    {
        if (!m_tried) {
            m_tried = true;
            using Factory = Backend* (*)();
            if (auto make = reinterpret_cast<Factory>(common::moduleEntry(m_modulePaths, m_entryPoint)))
                m_backend.reset(make());
        }
        return m_backend.get();
    }

private:
    QStringList m_modulePaths;
    const char* m_entryPoint;
    bool m_tried = false;
    std::unique_ptr<Backend> m_backend;
};

} // namespace sound
