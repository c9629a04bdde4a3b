#pragma once

#include <QString>
#include <QStringList>

namespace lesson {

// The names in a folder, each through pathFromBytes, without "." and ".."; empty when the folder
// cannot be read.
QStringList folderEntries(const QString& folder);

// A path that Qt's own classes decoded, which turn each byte that is not UTF-8 into U+FFFD, or that
// a person typed as they see it, as the name on disk: each part that does not exist as it is
// becomes the one entry of its folder that Qt decodes to it or that reads so in Windows-1252 (a
// Latin-1 "le\xe7on.txt" typed as "leçon.txt"), and stays as it is where none does (a new name).
// The whole path is unchanged when a part could be more than one entry.
QString nameOnDisk(const QString& path);

} // namespace lesson
