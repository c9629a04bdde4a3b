#include "common/ui/qtprompts.h"

#include "common/nameondisk.h"

#include <QApplication>

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace ui {

namespace {

QMessageBox::StandardButtons standardButtons(common::Buttons buttons)
{
    switch (buttons) {
    case common::Buttons::Ok:
        return QMessageBox::Ok;
    case common::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case common::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case common::Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(common::Icon icon)
{
    switch (icon) {
    case common::Icon::None:
        return QMessageBox::NoIcon;
    case common::Icon::Warning:
        return QMessageBox::Warning;
    case common::Icon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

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
    return m_parent ? m_parent : QApplication::activeWindow();
}

common::Answer QtPrompts::message(const QString& text, const QString& title, common::Buttons buttons,
                                  common::Icon icon)
{
    QMessageBox box(boxIcon(icon), title, text, standardButtons(buttons), owner());
    // Texts from a lesson file are shown as they stand, never read as markup.
    box.setTextFormat(Qt::PlainText);
    // Closing the box by its title bar answers as its last button does (Cancel, No) or OK.
    return answerFor(box.exec());
}

QString QtPrompts::input(const QString& prompt, const QString& title, const QString& initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner(), title, prompt, QLineEdit::Normal, initial, &ok);
    return ok ? text : QString();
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
