#pragma once

#include <QString>

namespace sound {

// Where the question window's sound commands go: one command text in, 0 for success or a
// non-zero error number out. The real one plays sound files; tests record what was sent.
class CommandSink {
public:
    virtual ~CommandSink() = default;
    virtual unsigned send(const QString& command) = 0;
    // Where the sound names of the lesson being run are looked up: the lesson's own folder. A sink
    // that looks up no files has nothing to do with it.
    virtual void setLessonFolder(const QString& folder) { Q_UNUSED(folder); }
};

} // namespace sound
