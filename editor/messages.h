#pragma once

#include "common/prompts.h"

#include <QString>
#include <QStringList>

// Every text the editor shows, in one place.
namespace editor::texts {

inline QString programTitle()
{
    return QStringLiteral("Quillmark");
}
inline QString startCaption()
{
    return QStringLiteral("Record Editor");
}

// A number as the editor writes it into its texts: a blank stands where a minus sign would.
inline QString signedNumber(long long n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

inline QString recordCaption(const QString& path, long long recordNumber, long long records)
{
    return path + QStringLiteral(": Record ") + signedNumber(recordNumber) + QStringLiteral(" of ") +
           signedNumber(records);
}

inline QString openDialogTitle()
{
    return QStringLiteral("Open File");
}
inline QString openDialogFileName()
{
    return QStringLiteral("*.txt");
}
// "*.*" is how the descriptions have always put it; on Linux only "*" lists names without a dot.
inline QList<common::NameFilter> openDialogFilters()
{
    return {{QStringLiteral("Text File  (*.txt)"), QStringLiteral("*.txt")},
            {QStringLiteral(" All Files (*.*)"), QStringLiteral("*")}};
}

inline QString createFileTitle()
{
    return QStringLiteral("Create File?");
}
inline QString createFileQuestion(const QString& path)
{
    return QStringLiteral("The file ") + path + QStringLiteral(" does not exist. ") +
           QStringLiteral("Do you want to create it?");
}

inline QString fileErrorTitle()
{
    return QStringLiteral("File Error");
}
inline QString illegalFileName()
{
    return QStringLiteral("That filename is illegal.");
}
inline QString cannotOpen(const QString& description)
{
    return QStringLiteral("Can't open that file!  ") + description;
}
inline QString notALessonFile()
{
    return QStringLiteral("That file is not a lesson file.");
}

inline QString noRecordsBefore()
{
    return QStringLiteral("There are no records less than 1.");
}
inline QString noRecordsAfter(long long records)
{
    return QStringLiteral("There are no records greater than ") + signedNumber(records) + QLatin1Char('.');
}

inline QString deleteLastRecordTitle()
{
    return QStringLiteral("About to delete file!");
}
inline QString deleteLastRecordWarning()
{
    return QStringLiteral("This is the last record in the file. Deleting it will delete") +
           QStringLiteral(" the entire file.") + QStringLiteral(" Record Editor will also be closed.") +
           QStringLiteral(" Choose OK to delete the file.");
}

} // namespace editor::texts
