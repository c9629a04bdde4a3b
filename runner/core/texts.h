#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Every text the runner shows, in one place.
namespace runner::texts {

// The usage text of the "&Helps" item: five boxes, shown one after the other.
QStringList usageText();

// Boxes that belong to no lesson carry the program's title.
inline QString runnerTitle()
{
    return QStringLiteral("QUELLORA");
}
inline QString dataFileMessage()
{
    return QStringLiteral("There is no data file or there is a problem in data file!");
}

// The welcome window.
inline QString defaultLessonTitle()
{
    return QStringLiteral("Multiple Choice Test #1");
}
inline QString welcomeBanner()
{
    return QStringLiteral("WELCOME   TO   QUELLORA VER. 2.00");
}
inline QString titlePictureForScreenReader()
{
    return QStringLiteral(
        "Title picture: a chalkboard reading Multiple Choice, above four answer tiles A to D");
}
inline QString fileMenu()
{
    return QStringLiteral("&File");
}
inline QString exitItem()
{
    return QStringLiteral("E&xit");
}
inline QString helpsMenu()
{
    return QStringLiteral("&Helps");
}
inline QString helpsItem()
{
    return QStringLiteral("&Helps");
}
inline QString learnerMenu()
{
    return QStringLiteral("&Learner");
}
inline QString newLearnerItem()
{
    return QStringLiteral("&New learner...");
}
inline QString nobodyItem()
{
    return QStringLiteral("N&obody");
}
inline QString newLearnerPrompt()
{
    return QStringLiteral("Who is taking the test?");
}
inline constexpr int kLearnerNameLimit = 60;
inline QString learnerNameTooLong()
{
    return QStringLiteral("A learner's name has at most %1 characters.").arg(kLearnerNameLimit);
}
inline QString historyItem()
{
    return QStringLiteral("&History...");
}
inline QString continueCommand()
{
    return QStringLiteral("&Continue");
}
inline QString openDialogTitle()
{
    return QStringLiteral("Open Data File");
}
inline QString textFilesFilter()
{
    return QStringLiteral("Text Files (*.txt)");
}
inline QString allFilesFilter()
{
    return QStringLiteral("All Files (*.*)");
}

// The title picture.
inline QString titlePictureHeading()
{
    return QStringLiteral("Multiple Choice");
}
inline QString titlePictureMotto()
{
    return QStringLiteral("Lessons  \u2022  Tests  \u2022  Certificates");
}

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
inline QString answerCaption(int position)
{
    return QChar(u'A' + position - 1);
}
inline QString firstAnswerCaption(int position)
{
    return QStringLiteral("&") + answerCaption(position);
}
inline QString answerForScreenReader(int position, const QString& answer)
{
    return QStringLiteral("%1: %2").arg(answerCaption(position), answer);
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

// The learners' history.
inline QString runNotRecorded()
{
    return QStringLiteral("This run could not be recorded in the history. The results above are not "
                          "affected.");
}

inline QString historyTitle()
{
    return QStringLiteral("History");
}
inline QString everyone()
{
    return QStringLiteral("Everyone");
}
inline QString allLessons()
{
    return QStringLiteral("All lessons");
}
inline QString mostMissedHeading()
{
    return QStringLiteral("Most missed in this lesson");
}
inline QString chooseALesson()
{
    return QStringLiteral("Choose a lesson to see its most missed questions.");
}
inline QString runMissedHeading()
{
    return QStringLiteral("Missed in this run");
}
inline QString mostMissedLine(const QString& question, const QString& correctAnswer, int times)
{
    return QStringLiteral("%1: %2 (%3×)").arg(question, correctAnswer).arg(times);
}
inline QString practiseTheseCaption()
{
    return QStringLiteral("&Practise these");
}
inline QString exportCsvCaption()
{
    return QStringLiteral("&Export CSV...");
}
inline QString exportCsvTitle()
{
    return QStringLiteral("Export the runs shown as CSV");
}
inline QString csvFilesFilter()
{
    return QStringLiteral("CSV Files (*.csv)");
}
inline QString exportFailed(const QString& path)
{
    return QStringLiteral("The runs could not be saved as %1.").arg(path);
}
inline QString removeLearnerCaption()
{
    return QStringLiteral("&Remove learner's history...");
}
inline QString removeLearnerQuestion(const QString& learner)
{
    return QStringLiteral("Remove every run of %1 from the history? This cannot be undone.").arg(learner);
}
inline QString historyUnavailable()
{
    return QStringLiteral("The history cannot be opened now.");
}
inline QString practiceNothingMissed()
{
    return QStringLiteral("Nothing was missed in this run, so there is nothing to practise.");
}
inline QString practiceLessonGone(const QString& path)
{
    return QStringLiteral("The lesson %1 is no longer there, so its questions cannot be practised.")
        .arg(path);
}
inline QString practiceLessonChanged(const QString& path)
{
    return QStringLiteral("The lesson %1 was changed since this run, so the missed questions may no longer "
                          "be in it.")
        .arg(path);
}

// The missed questions on the results window, and their practice.
inline QString missedHeading()
{
    return QStringLiteral("MISSED QUESTIONS");
}
inline QString practiceHeading(int questions, const QString& title)
{
    const QString heading = questions == 1
                                ? QStringLiteral("PRACTICE OF %1 MISSED QUESTION OF %2\nMISSED AGAIN")
                                : QStringLiteral("PRACTICE OF %1 MISSED QUESTIONS OF %2\nMISSED AGAIN");
    return heading.arg(QString::number(questions), title);
}
inline QString nothingMissed()
{
    return QStringLiteral("Nothing missed");
}
inline QString missedLine(const QString& question, const QString& correctAnswer)
{
    return QStringLiteral("%1: %2").arg(question, correctAnswer);
}
inline QString missedForScreenReader(const QString& question, const QString& correctAnswer)
{
    return QStringLiteral("%1, %2").arg(question, correctAnswer);
}
inline QString practiseMissedCaption()
{
    return QStringLiteral("PRACTISE &MISSED");
}
inline QString practiseMissedDescription()
{
    return QStringLiteral("Asks just the missed questions again. Key: M");
}
inline QString nothingToPractise()
{
    return QStringLiteral("Nothing was missed, so there is nothing to practise. Key: M");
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

// The certificate's page, and the hint on the results window that leads to it.
inline QString certificateHeading()
{
    return QCoreApplication::translate("runner", "CERTIFICATE");
}
inline QString certificateAwardedTo()
{
    return QCoreApplication::translate("runner", "This certificate is awarded to");
}
inline QString certificateForLesson()
{
    return QCoreApplication::translate("runner", "for the lesson");
}
inline QString certificateDate(const QString& date)
{
    return QCoreApplication::translate("runner", "Date: %1").arg(date);
}
inline QString certificateTimeTaken(const QString& time)
{
    return QCoreApplication::translate("runner", "Time taken: %1").arg(time);
}
inline QString certificateQuestions(int questions)
{
    return QCoreApplication::translate("runner", "Questions: %1").arg(questions);
}
inline QString certificateHint()
{
    return QCoreApplication::translate("runner", "Print a certificate with a name: F2 or PRINT");
}
// What a screen reader says after an answer, as the eye sees the mark appear.
inline QString rightMarkAnnouncement(int position)
{
    return QCoreApplication::translate("runner", "%1: right").arg(answerCaption(position));
}
inline QString wrongMarkAnnouncement(int position)
{
    return QCoreApplication::translate("runner", "%1: wrong, try again").arg(answerCaption(position));
}

} // namespace runner::texts
