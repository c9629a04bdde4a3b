#include "editor/slotfile.h"

#include "common/filename.h"
#include "common/fileops.h"
#include "common/lessonrecord.h"
#include "common/soundfilelookup.h"
#include "common/soundfolder.h"

#include <QRegularExpression>

namespace editor {
namespace {

using namespace lesson;

// A name of the sound folder itself, never one that climbs out of it.
bool ownName(const QString& slotText, const QString& folderName)
{
    static const QRegularExpression plainFile(QStringLiteral("^[A-Za-z0-9]+\\.[Ww][Aa][Vv]$"));
    const QString prefix = folderName + QLatin1Char('\\');
    return slotText.startsWith(prefix, Qt::CaseInsensitive) &&
           plainFile.match(slotText.mid(prefix.size())).hasMatch();
}

} // namespace

std::optional<SlotFile> slotFile(const QString& lessonPath, int question, int slot, const QString& slotText)
{
    const QString lessonFolder = folderOf(lessonPath);
    const QString folderName = soundFolderName(lessonPath);
    const QString folder = lessonFolder + QLatin1Char('/') + folderName;
    if (ownName(slotText, folderName)) {
        const QString file = slotText.mid(folderName.size() + 1);
        return SlotFile{
            locateSoundFile(slotText, lessonFolder).value_or(folder + QLatin1Char('/') + file.toLower()),
            slotText};
    }
    QStringList stems{
        slot == 0
            ? QStringLiteral("%1").arg(question, 2, 10, QLatin1Char('0'))
            : QStringLiteral("%1%2").arg(question, 2, 10, QLatin1Char('0')).arg(QChar(u'a' + slot - 1))};
    // Beginning with a letter, so as not to take a later question's own name.
    const QString digits = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz");
    for (const QChar first : digits.mid(10)) {
        for (const QChar second : digits)
            stems << QString(first) + second;
    }
    for (const QString& stem : stems) {
        const QString name =
            folderName.toUpper() + QLatin1Char('\\') + stem.toUpper() + QStringLiteral(".WAV");
        if (name.size() <= kTextSlotWidth && !locateSoundFile(name, lessonFolder))
            return SlotFile{folder + QLatin1Char('/') + stem + QStringLiteral(".wav"), name};
    }
    return std::nullopt;
}

int writeSlotFile(const QString& path, const QByteArray& bytes)
{
    if (const int error = makeSoundFolder(folderOf(path)); error != 0)
        return error;
    return writeWhole(posixFileOps(), path, bytes, true);
}

} // namespace editor
