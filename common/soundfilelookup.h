#pragma once

#include <QString>

#include <optional>

namespace lesson {

// Finds the file a lesson's sound slot names. Lessons written on Windows say "DOG.WAV",
// "SOUNDS\DOG.WAV" or "C:\SOUNDS\DOG.WAV": backslashes separate folders, a drive prefix is
// dropped and the rest is taken from the lesson's folder, and a name that does not exist as
// written is matched without regard to letter case, folder by folder. A name without a folder
// refers to lessonFolder; without a lesson folder only a full path names a file. Returns the path
// of what exists there (file or not), or nothing.
std::optional<QString> locateSoundFile(const QString& name, const QString& lessonFolder);

// Whether the name leads to a regular file, as locateSoundFile finds it.
bool namesSoundFile(const QString& name, const QString& lessonFolder);

} // namespace lesson
