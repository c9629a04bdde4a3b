#include "common/filename.h"

#include <QFile>

namespace lesson {

QByteArray pathBytes(const QString& path)
{
    return QFile::encodeName(path);
}

QString pathFromBytes(const QByteArray& bytes)
{
    return QFile::decodeName(bytes);
}

} // namespace lesson
