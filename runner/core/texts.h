#pragma once

#include <QString>
#include <QStringList>

// Every text the runner shows, in one place.
namespace runner {

// The welcome window reads these three by name.
inline const QString kRunnerTitle = QStringLiteral("QUELLORA");
inline const QString kDataFileMessage =
    QStringLiteral("There is no data file or there is a problem in data file!");
inline const QString kDefaultLessonTitle = QStringLiteral("Multiple Choice Test #1");

// The usage text of the "&Helps" item: five boxes, shown one after the other.
QStringList usageText();

namespace texts {

inline QString programDescription()
{
    return QStringLiteral("Runs a multiple-choice lesson as a test.");
}

inline QString countPrompt(int offered)
{
    return QStringLiteral("HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO ") + QString::number(offered);
}

// The question window.
// The first question's buttons show their keys; later questions keep the letters alone.
inline QString firstAnswerCaption(int position)
{
    return QStringLiteral("&") + QChar(u'A' + position - 1);
}
inline QString answerCaption(int position)
{
    return QChar(u'A' + position - 1);
}
inline QString answerForScreenReader(int position, const QString& answer)
{
    return QStringLiteral("%1: %2").arg(QChar(u'A' + position - 1)).arg(answer);
}
inline QString markForScreenReader(bool right)
{
    return right ? QStringLiteral("right") : QStringLiteral("wrong");
}
inline QString questionCounter(int question)
{
    return QStringLiteral("Question # %1").arg(question);
}
inline QString nextQuestionCaption()
{
    return QStringLiteral("&NEXT QUESTION");
}
inline QString questionExitCaption()
{
    return QStringLiteral("&EXIT");
}

// The results window.
inline QString printCaption()
{
    return QStringLiteral("PRINT");
}
inline QString resultsExitCaption()
{
    return QStringLiteral("EXIT");
}
inline QString percentage(int percent)
{
    return QStringLiteral("YOU MADE %1%, YOUR GRADE IS:").arg(percent);
}
inline QString elapsed(const QString& time)
{
    return QStringLiteral("TOTAL TIME ELAPSED : ") + time;
}
inline QString questionCount(int questions)
{
    return QStringLiteral("TOTAL NUMBER OF QUESTION : %1").arg(questions);
}
inline QString todaysDate(const QString& date)
{
    return QStringLiteral("TODAY'S DATE : ") + date;
}
inline QString namePrompt()
{
    return QStringLiteral("PLEASE ENTER YOUR NAME FOR THE CERTIFICATE");
}
inline QString nameTitle()
{
    return QStringLiteral("ENTER YOUR NAME");
}
inline QString anotherRun()
{
    return QStringLiteral("Do you want to run another session?");
}

// The certificate.
inline QString certificateFileStem()
{
    return QStringLiteral("Certificate");
}
inline QString noPrinter()
{
    return QStringLiteral("there is no printer");
}
inline QString printerSilent()
{
    return QStringLiteral("the printer did not answer");
}
inline QString printerStopped(const QString& printer)
{
    return QStringLiteral("the printer %1 is stopped").arg(printer);
}
inline QString printerRefuses(const QString& printer)
{
    return QStringLiteral("the printer %1 does not accept jobs").arg(printer);
}
inline QString printerDidNotTakeIt(const QString& printer)
{
    return QStringLiteral("the printer %1 did not take it").arg(printer);
}
inline QString certificateSaved(const QString& problem, const QString& file)
{
    return QStringLiteral("The certificate could not be printed: %1.\n\nIt was saved as %2")
        .arg(problem, file);
}
inline QString certificateNotSaved(const QString& problem, const QString& folder)
{
    return QStringLiteral("The certificate could not be printed: %1.\n\nIt could not be saved in %2 either.")
        .arg(problem, folder);
}

} // namespace texts
} // namespace runner
