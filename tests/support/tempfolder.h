#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace support {

// A temporary folder that goes away with everything in it, whatever bytes its names hold. Qt's own
// removal reads a name as UTF-8 and so cannot remove a Latin-1 one, nor the folder holding it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// Removes a file or a folder with all it holds, by the bytes of the names; true when nothing is
// left.
bool removeTree(const QByteArray& path);

} // namespace support
