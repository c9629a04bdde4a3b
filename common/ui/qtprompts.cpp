#include "common/ui/qtprompts.h"

#include "common/nameondisk.h"
#include "common/texts.h"
#include "common/ui/desktop.h"
#include "common/ui/scaleddialogs.h"

#include <QApplication>

#include <QDialog>
#include <QFileDialog>
#include <QPushButton>
#include <QUrl>

namespace ui {

namespace {

common::Answer answerFor(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return common::Answer::Ok;
    case QMessageBox::Yes:
        return common::Answer::Yes;
    case QMessageBox::No:
        return common::Answer::No;
    case QMessageBox::Retry:
        return common::Answer::Retry;
    case QMessageBox::Ignore:
        return common::Answer::Ignore;
    case QMessageBox::Abort:
        return common::Answer::Abort;
    default:
        return common::Answer::Cancel;
    }
}

} // namespace

QWidget* QtPrompts::owner() const
{
    if (m_parent)
        return m_parent;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // At start-up the window manager may not have made any window active yet: the one on screen.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !qobject_cast<QDialog*>(window))
            return window;
    return nullptr;
}

common::Answer QtPrompts::message(const QString& text, const QString& title, common::Buttons buttons,
                                  common::Icon icon)
{
    // Closing the box by its title bar answers as its last button does (Cancel, No) or OK.
    return answerFor(messageBox(text, title, buttons, icon, owner())->exec());
}

QString QtPrompts::input(const QString& prompt, const QString& title, const QString& initial)
{
    const auto dialog = inputDialog(prompt, title, initial, owner());
    return dialog->exec() == QDialog::Accepted ? dialog->textValue() : QString();
}

common::FileChoice QtPrompts::savedFile(const QString& text, const QString& title, const QString& path)
{
    const auto box = savedFileBox(text, title, owner());
    box->exec();
    const QString clicked = box->clickedButton() ? box->clickedButton()->objectName() : QString();
    const common::FileChoice choice = clicked == QStringLiteral("open") ? common::FileChoice::Open
                                      : clicked == QStringLiteral("showInFolder")
                                          ? common::FileChoice::ShowInFolder
                                          : common::FileChoice::Close;
    SystemDesktop desktop;
    if (!actOnSavedFile(desktop, choice, path))
        message(common::texts::savedFileNotOpened(path), title, common::Buttons::Ok, common::Icon::Warning);
    return choice;
}

void setUpOpenDialog(QFileDialog& dialog, const common::OpenFileRequest& request, const QStringList& places)
{
    dialog.setWindowTitle(request.title);
    dialog.setDirectory(request.folder);
    // AnyFile: the person may type the name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The dialog shows each description as it stands and lists by the pattern behind it, so that
    // "All Files (*.*)" can list names without a dot.
    QStringList filters;
    for (const common::NameFilter& filter : request.filters)
        filters.append(QStringLiteral("%1 (%2)").arg(filter.description, filter.pattern));
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Qt's own dialog on every desktop: the GTK one that GNOME would give has no side bar of ours
    // and no box for the name of a file that does not exist yet.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QList<QUrl> sideBar = dialog.sidebarUrls();
    for (const QString& folder : places)
        if (!folder.isEmpty() && !sideBar.contains(QUrl::fromLocalFile(folder)))
            sideBar << QUrl::fromLocalFile(folder);
    dialog.setSidebarUrls(sideBar);
}

std::optional<QString> QtPrompts::openFile(const common::OpenFileRequest& request)
{
    QFileDialog dialog(owner());
    setUpOpenDialog(dialog, request, m_places);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Qt's dialog neither lists nor opens a name that is not UTF-8; typed as it reads in
    // Windows-1252, or given by Qt with U+FFFD in it, it is found by its bytes.
    return lesson::nameOnDisk(dialog.selectedFiles().first());
}

} // namespace ui
