#pragma once

#include "runner/sound/commandsink.h"

#include <QString>

#include <map>
#include <vector>

// Remembers every command sent and answers each with the number scripted for its exact text;
// commands without a script succeed.
class RecordingSink final : public sound::CommandSink {
public:
    std::vector<QString> sent;
    std::map<QString, unsigned> results;
    QString lessonFolder;

    unsigned send(const QString& command) override
    {
        sent.push_back(command);
        const auto scripted = results.find(command);
        return scripted == results.end() ? 0 : scripted->second;
    }
    void setLessonFolder(const QString& folder) override { lessonFolder = folder; }
};
