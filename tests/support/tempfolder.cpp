#include "tests/support/tempfolder.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <ftw.h>

namespace support {

TempFolder::TempFolder()
{
    m_dir.setAutoRemove(false);
}

TempFolder::~TempFolder()
{
    if (m_dir.isValid())
        removeTree(QFile::encodeName(m_dir.path()));
}

bool removeTree(const QByteArray& path)
{
    // Depth first, so that a folder is empty when its turn comes; links are removed, never followed.
    const auto removeOne = [](const char* name, const struct stat*, int, FTW*) {
        return std::remove(name) == 0 || errno == ENOENT ? 0 : -1;
    };
    return ::nftw(path.constData(), removeOne, 16, FTW_DEPTH | FTW_PHYS) == 0 || errno == ENOENT;
}

} // namespace support
