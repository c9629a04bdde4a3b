#pragma once

#include "sound/audiobackend.h"

#include <QFileInfo>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// Opens any file, remembers which, and plays with the results scripted for each file name.
// What a test puts in duringPlay runs on the worker thread while a clip plays.
class FakeAudioBackend final : public sound::AudioBackend {
public:
    std::vector<QString> opened; // file names, without their folder
    std::map<QString, sound::SoundError> openErrors;
    std::map<QString, sound::SoundError> playErrors;
    std::function<void()> duringPlay;

    OpenResult open(const QString& path) override
    {
        const QString name = QFileInfo(path).fileName();
        if (const auto error = openErrors.find(name); error != openErrors.end())
            return common::Failure{error->second};
        opened.push_back(name);
        return std::make_unique<Clip>(*this, name);
    }

private:
    class Clip final : public sound::AudioClip {
    public:
        Clip(FakeAudioBackend& backend, const QString& name) : m_backend(backend), m_name(name) {}
        sound::SoundError playToEnd() override
        {
            if (m_backend.duringPlay)
                m_backend.duringPlay();
            const auto error = m_backend.playErrors.find(m_name);
            return error == m_backend.playErrors.end() ? sound::SoundError::None : error->second;
        }

    private:
        FakeAudioBackend& m_backend;
        QString m_name;
    };
};
