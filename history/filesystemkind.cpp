#include "history/filesystemkind.h"

#include <QFile>

#include <algorithm>
#include <sys/vfs.h>

namespace history {
namespace {

// The network file systems statfs names, as linux/magic.h and the file systems' own headers have
// them: NFS, SMB, CIFS and SMB2, AFS and kAFS, Coda, NCP, 9P, Ceph, Lustre, GFS2, OCFS2.
constexpr unsigned long kNetworkTypes[] = {
    0x6969, 0x517B,     0xFF534D42, 0xFE534D42, 0x5346414F, 0x6B414653, 0x73757245,
    0x564C, 0x01021997, 0x00C36400, 0x0BD00BD0, 0x01161970, 0x7461636F,
};

} // namespace

FileSystemKind fileSystemKindOf(unsigned long type)
{
    // f_type is a signed word on some architectures: CIFS's magic comes back sign-extended.
    const unsigned long low = type & 0xFFFFFFFFUL;
    return std::find(std::begin(kNetworkTypes), std::end(kNetworkTypes), low) != std::end(kNetworkTypes)
               ? FileSystemKind::Network
               : FileSystemKind::Local;
}

FileSystemKind fileSystemKindOfFolder(const QString& folder)
{
    struct statfs status {};
    if (statfs(QFile::encodeName(folder).constData(), &status) != 0)
        return FileSystemKind::Local;
    return fileSystemKindOf(static_cast<unsigned long>(status.f_type));
}

} // namespace history
