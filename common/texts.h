#pragma once

#include <QCoreApplication>
#include <QString>

// Texts that the shared dialogs show in every program.
namespace common::texts {

inline QString openSavedFile()
{
    return QCoreApplication::translate("common", "&Open");
}
inline QString showSavedFileInFolder()
{
    return QCoreApplication::translate("common", "Show in &Folder");
}
inline QString savedFileNotOpened(const QString& path)
{
    return QCoreApplication::translate("common",
                                       "Nothing on this computer could show %1. The file is saved there.")
        .arg(path);
}

} // namespace common::texts
