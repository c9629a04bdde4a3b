#include "common/ui/desktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>

namespace ui {

namespace {

// A file manager that is there answers at once; one that is started for the call takes a moment.
constexpr int kFileManagerPatienceMs = 5000;

} // namespace

bool SystemDesktop::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool SystemDesktop::showItem(const QUrl& file)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{file.toString()} << QString();
    return bus.call(call, QDBus::Block, kFileManagerPatienceMs).type() == QDBusMessage::ReplyMessage;
}

bool actOnSavedFile(Desktop& desktop, common::FileChoice choice, const QString& path)
{
    const QFileInfo file(path);
    switch (choice) {
    case common::FileChoice::Open:
        return desktop.openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
    case common::FileChoice::ShowInFolder:
        return desktop.showItem(QUrl::fromLocalFile(file.absoluteFilePath())) ||
               desktop.openUrl(QUrl::fromLocalFile(file.absolutePath()));
    case common::FileChoice::Close:
        return true;
    }
    return true;
}

} // namespace ui
