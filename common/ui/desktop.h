#pragma once

#include "common/prompts.h"

#include <QString>
#include <QUrl>

namespace ui {

// What the desktop does with a file a program saved, behind an interface so that a test opens no
// viewer and no file manager.
class Desktop {
public:
    virtual ~Desktop() = default;
    // The desktop's default program for `url`; false when nothing took it.
    virtual bool openUrl(const QUrl& url) = 0;
    // The file manager's window on the file's folder with the file selected; false when no file
    // manager answered.
    virtual bool showItem(const QUrl& file) = 0;
};

// The session's desktop: QDesktopServices, and the file manager over D-Bus
// (org.freedesktop.FileManager1.ShowItems).
class SystemDesktop final : public Desktop {
public:
    bool openUrl(const QUrl& url) override;
    bool showItem(const QUrl& file) override;
};

// Acts on the choice made in a saved file's notice: Open opens the file, ShowInFolder shows it in
// the file manager or, without one, opens its folder. False when the desktop took none of it, true
// also when there was nothing to do.
bool actOnSavedFile(Desktop& desktop, common::FileChoice choice, const QString& path);

} // namespace ui
