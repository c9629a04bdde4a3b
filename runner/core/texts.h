#pragma once

#include "history/historynotice.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// Every text the runner shows, in one place.
namespace runner::texts {

// The usage text of the "&Helps" item: five boxes, shown one after the other.
QStringList usageText();

// Boxes that belong to no lesson carry the program's title.
inline QString runnerTitle()
{
    //: The program's name; keep it.
    return QCoreApplication::translate("runner", "QUELLORA");
}
inline QString dataFileMessage()
{
    return QCoreApplication::translate("runner", "There is no data file or there is a problem in data file!");
}

// The welcome window.
inline QString defaultLessonTitle()
{
    return QCoreApplication::translate("runner", "Multiple Choice Test #1");
}
inline QString welcomeBanner()
{
    //: QUELLORA is the program's name; keep it.
    return QCoreApplication::translate("runner", "WELCOME   TO   QUELLORA VER. 2.00");
}
inline QString titlePictureForScreenReader()
{
    return QCoreApplication::translate(
        "runner", "Title picture: a chalkboard reading Multiple Choice, above four answer tiles A to D");
}
inline QString fileMenu()
{
    return QCoreApplication::translate("runner", "&File");
}
inline QString exitItem()
{
    return QCoreApplication::translate("runner", "E&xit");
}
inline QString helpsMenu()
{
    return QCoreApplication::translate("runner", "&Helps");
}
inline QString helpsItem()
{
    return QCoreApplication::translate("runner", "&Helps");
}
inline QString learnerMenu()
{
    return QCoreApplication::translate("runner", "&Learner");
}
inline QString newLearnerItem()
{
    return QCoreApplication::translate("runner", "&New learner...");
}
inline QString nobodyItem()
{
    return QCoreApplication::translate("runner", "N&obody");
}
// Under the welcome window's banner: who the tests are recorded for, which a click changes.
inline QString learnerShown(const QString& name)
{
    return QCoreApplication::translate("runner", "%1 is learning").arg(name);
}
inline QString whoIsLearning()
{
    return QCoreApplication::translate("runner", "Who is learning?");
}
inline QString learnerChoiceDescription()
{
    return QCoreApplication::translate("runner", "Choose who is learning: a click, Space or Return.");
}
inline QString newLearnerPrompt()
{
    return QCoreApplication::translate("runner", "Who is taking the test?");
}
inline constexpr int kLearnerNameLimit = 60;
inline QString learnerNameTooLong()
{
    return QCoreApplication::translate("runner", "A learner's name has at most %1 characters.")
        .arg(kLearnerNameLimit);
}
inline QString scanningItem()
{
    return QCoreApplication::translate("runner", "&Scanning...");
}
inline QString scanPacePrompt(const QString& learner)
{
    return QCoreApplication::translate(
               "runner", "How many seconds should the focus stay on each control while %1 scans? "
                         "From 0.5 to 5, in steps of 0.5; empty for no scanning.")
        .arg(learner);
}
inline QString scanPaceRefused()
{
    return QCoreApplication::translate(
        "runner", "The focus can stay from 0.5 to 5 seconds on each control, in steps of 0.5, such as 1.5.");
}
inline QString scanPaceNotKept()
{
    return QCoreApplication::translate("runner",
                                       "The history could not keep this pace, so scanning stays as it was.");
}
inline QString historyItem()
{
    return QCoreApplication::translate("runner", "&History...");
}
inline QString continueCommand()
{
    return QCoreApplication::translate("runner", "&Continue");
}
inline QString openDialogTitle()
{
    return QCoreApplication::translate("runner", "Open Data File");
}
inline QString textFilesFilter()
{
    return QCoreApplication::translate("runner", "Text Files (*.txt)");
}
inline QString allFilesFilter()
{
    return QCoreApplication::translate("runner", "All Files (*.*)");
}

// The title picture.
inline QString titlePictureHeading()
{
    return QCoreApplication::translate("runner", "Multiple Choice");
}
inline QString titlePictureMotto()
{
    return QCoreApplication::translate("runner", "Lessons  •  Tests  •  Certificates");
}

inline QString programDescription()
{
    return QCoreApplication::translate("runner", "Runs a multiple-choice lesson as a test.");
}

// The runner's own options on the command line.
inline QString scanOption()
{
    return QCoreApplication::translate("runner",
                                       "Scans while the program runs: the focus moves by itself every "
                                       "SECONDS (0.5 to 5, in steps of 0.5), and Space or Return "
                                       "chooses.");
}
inline QString scanValueName()
{
    //: The value of the option --scan, in capitals as the help shows it.
    return QCoreApplication::translate("runner", "SECONDS");
}
inline QString scanRefused()
{
    return QCoreApplication::translate("runner",
                                       "--scan takes seconds from 0.5 to 5 in steps of 0.5, such as 1.5.");
}

inline QString countPrompt(int offered)
{
    return QCoreApplication::translate("runner", "HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO %1")
        .arg(offered);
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
// Said when a question comes on screen, since the focus does not move and the question itself is
// no control: the question and its four answers as the eye reads them.
inline QString questionAnnouncement(int question, int questions, const QString& text,
                                    const QStringList& answers)
{
    //: %1 is the question's number, %2 the number asked, %3 the question, %4 its four answers.
    return QCoreApplication::translate("runner", "Question %1 of %2: %3. %4")
        .arg(question)
        .arg(questions)
        .arg(text, answers.join(QStringLiteral(". ")));
}
inline QString markForScreenReader(bool right)
{
    return right ? QCoreApplication::translate("runner", "right")
                 : QCoreApplication::translate("runner", "wrong");
}
inline QString questionCounter(int question)
{
    return QCoreApplication::translate("runner", "Question # %1").arg(question);
}
inline QString nextQuestionCaption()
{
    return QCoreApplication::translate("runner", "&NEXT QUESTION");
}
inline QString questionExitCaption()
{
    return QCoreApplication::translate("runner", "&EXIT");
}

// The results window.
inline QString printCaption()
{
    return QCoreApplication::translate("runner", "PRINT");
}
inline QString resultsExitCaption()
{
    return QCoreApplication::translate("runner", "EXIT");
}
inline QString percentage(int percent)
{
    return QCoreApplication::translate("runner", "YOU MADE %1%, YOUR GRADE IS:").arg(percent);
}
// Said when the results window opens, whose panels no focus reaches.
inline QString resultsAnnouncement(int percent, const QString& grade, int missed)
{
    return QCoreApplication::translate("runner", "You made %1%, your grade is %2; questions missed: %3")
        .arg(percent)
        .arg(grade)
        .arg(missed);
}
inline QString elapsed(const QString& time)
{
    return QCoreApplication::translate("runner", "TOTAL TIME ELAPSED : %1").arg(time);
}
inline QString questionCount(int questions)
{
    return QCoreApplication::translate("runner", "TOTAL NUMBER OF QUESTION : %1").arg(questions);
}
inline QString todaysDate(const QString& date)
{
    return QCoreApplication::translate("runner", "TODAY'S DATE : %1").arg(date);
}
inline QString namePrompt()
{
    return QCoreApplication::translate("runner", "PLEASE ENTER YOUR NAME FOR THE CERTIFICATE");
}
inline QString nameTitle()
{
    return QCoreApplication::translate("runner", "ENTER YOUR NAME");
}
inline QString anotherRun()
{
    return QCoreApplication::translate("runner", "Do you want to run another session?");
}

// The learners' history.
inline QString runNotRecorded()
{
    return QCoreApplication::translate(
        "runner", "This run could not be recorded in the history. The results above are not "
                  "affected.");
}

// What the history did on its own, said once in the results window and once in the History window.
inline QString historySetAside(const QString& keptAs)
{
    return QCoreApplication::translate("runner", "The history file was damaged. It was kept as %1, and a new "
                                                 "history was started.")
        .arg(keptAs);
}
inline QString historyDamagedInUse(const QString& file)
{
    return QCoreApplication::translate("runner",
                                       "The history file %1 is damaged, but another runner has it open, "
                                       "so it was left as it is.")
        .arg(file);
}
inline QString historyNewerReadOnly(const QString& file)
{
    return QCoreApplication::translate("runner",
                                       "The history file %1 was written by a newer version of the "
                                       "runner. Its runs can be seen, but no run is recorded in it.")
        .arg(file);
}
inline QString historyNotice(const history::HistoryNotice& notice)
{
    switch (notice.kind) {
    case history::HistoryNotice::Kind::SetAside:
        return historySetAside(notice.file);
    case history::HistoryNotice::Kind::DamagedInUse:
        return historyDamagedInUse(notice.file);
    case history::HistoryNotice::Kind::NewerReadOnly:
        return historyNewerReadOnly(notice.file);
    }
    return {};
}

inline QString historyTitle()
{
    return QCoreApplication::translate("runner", "History");
}
inline QString everyone()
{
    return QCoreApplication::translate("runner", "Everyone");
}
inline QString lessonFilterLabel()
{
    return QCoreApplication::translate("runner", "Le&sson");
}
inline QString allLessons()
{
    return QCoreApplication::translate("runner", "All lessons");
}
inline QString mostMissedHeading()
{
    return QCoreApplication::translate("runner", "Most missed in this lesson");
}
inline QString chooseALesson()
{
    return QCoreApplication::translate("runner", "Choose a lesson to see its most missed questions.");
}
inline QString progressChartName()
{
    return QCoreApplication::translate("runner", "Progress");
}
inline QString progressPoint(const QString& date, int percent)
{
    //: A run's point on the progress chart, for a screen reader: its date and percentage.
    return QCoreApplication::translate("runner", "%1: %2%").arg(date).arg(percent);
}
inline QString chooseForProgress()
{
    return QCoreApplication::translate("runner", "Choose a learner and a lesson to see their progress.");
}
inline QString noRunsYet()
{
    return QCoreApplication::translate("runner", "This learner has not finished this lesson yet.");
}
inline QString chooseARun()
{
    return QCoreApplication::translate("runner", "Choose a run to see the questions it missed.");
}
inline QString runMissedHeading()
{
    return QCoreApplication::translate("runner", "Missed in this run");
}
inline QString mostMissedLine(const QString& question, const QString& correctAnswer, int times)
{
    return QCoreApplication::translate("runner", "%1: %2 (%3×)").arg(question, correctAnswer).arg(times);
}
inline QString practiseTheseCaption()
{
    return QCoreApplication::translate("runner", "&Practise these");
}
inline QString exportCsvCaption()
{
    return QCoreApplication::translate("runner", "&Export CSV...");
}
inline QString exportCsvTitle()
{
    return QCoreApplication::translate("runner", "Export the runs shown as CSV");
}
inline QString csvFilesFilter()
{
    return QCoreApplication::translate("runner", "CSV Files (*.csv)");
}
inline QString exportFailed(const QString& path)
{
    return QCoreApplication::translate("runner", "The runs could not be saved as %1.").arg(path);
}
inline QString removeLearnerCaption()
{
    return QCoreApplication::translate("runner", "&Remove learner's history...");
}
inline QString removeLearnerQuestion(const QString& learner)
{
    return QCoreApplication::translate("runner",
                                       "Remove every run of %1 from the history? This cannot be undone.")
        .arg(learner);
}
inline QString historyUnavailable()
{
    return QCoreApplication::translate("runner", "The history cannot be opened now.");
}
inline QString practiceNothingMissed()
{
    return QCoreApplication::translate("runner",
                                       "Nothing was missed in this run, so there is nothing to practise.");
}
inline QString practiceLessonGone(const QString& path)
{
    return QCoreApplication::translate(
               "runner", "The lesson %1 is no longer there, so its questions cannot be practised.")
        .arg(path);
}
inline QString practiceLessonChanged(const QString& path)
{
    return QCoreApplication::translate(
               "runner", "The lesson %1 was changed since this run, so the missed questions may no longer "
                         "be in it.")
        .arg(path);
}

// The missed questions on the results window, and their practice.
inline QString missedHeading()
{
    return QCoreApplication::translate("runner", "MISSED QUESTIONS");
}
inline QString missedAgainHeading()
{
    return QCoreApplication::translate("runner", "MISSED AGAIN IN THIS PRACTICE");
}
inline QString nothingMissed()
{
    return QCoreApplication::translate("runner", "Nothing missed");
}
// A missed question with its right answer and the learner's first choice, or none when the
// learner moved on without answering.
inline QString missedLine(const QString& question, const QString& correctAnswer,
                          const std::optional<QString>& chosen)
{
    if (!chosen)
        return QCoreApplication::translate("runner", "%1: %2 (skipped)").arg(question, correctAnswer);
    return QCoreApplication::translate("runner", "%1: %2 (you chose: %3)")
        .arg(question, correctAnswer, *chosen);
}
inline QString missedForScreenReader(const QString& question, const QString& correctAnswer,
                                     const std::optional<QString>& chosen)
{
    if (!chosen)
        return QCoreApplication::translate("runner", "%1, right answer %2, skipped")
            .arg(question, correctAnswer);
    return QCoreApplication::translate("runner", "%1, right answer %2, you chose %3")
        .arg(question, correctAnswer, *chosen);
}
inline QString todaysWordsTitle()
{
    return QCoreApplication::translate("runner", "TODAY'S WORDS");
}
// The menu item with how many questions are due today.
inline QString todaysWordsItem(int due)
{
    return QCoreApplication::translate("runner", "&Today's Words (%1)").arg(due);
}
inline QString typeMissedCaption()
{
    return QCoreApplication::translate("runner", "&TYPE THE MISSED");
}
inline QString typeMissedDescription()
{
    return QCoreApplication::translate("runner", "Type each missed answer until it is right (T).");
}
inline QString typedPracticeInstructions()
{
    return QCoreApplication::translate(
        "runner", "Type the answer and press Return. Alt+Q plays the question's sound; Escape leaves.");
}
inline QString typedAnswerName()
{
    return QCoreApplication::translate("runner", "Your answer");
}
inline QString hearQuestionCaption()
{
    return QCoreApplication::translate("runner", "Hear the question (Alt+Q)");
}
inline QString typedRight()
{
    return QCoreApplication::translate("runner", "Right!");
}
inline QString typedAlmost(const QString& right)
{
    return QCoreApplication::translate("runner", "Almost: it is %1.").arg(right);
}
inline QString typedWrong(const QString& right)
{
    return QCoreApplication::translate("runner", "Not quite: it is %1.").arg(right);
}
inline QString typedGoOn()
{
    return QCoreApplication::translate("runner", "Press Return to go on.");
}
inline QString practiseMissedCaption()
{
    return QCoreApplication::translate("runner", "PRACTISE &MISSED");
}
inline QString practiseMissedDescription()
{
    return QCoreApplication::translate("runner", "Asks just the missed questions again. Key: M");
}
inline QString nothingToPractise()
{
    return QCoreApplication::translate("runner",
                                       "Nothing was missed, so there is nothing to practise. Key: M");
}

// The certificate.
inline QString certificateFileStem()
{
    return QCoreApplication::translate("runner", "Certificate");
}
inline QString noPrinter()
{
    return QCoreApplication::translate("runner", "there is no printer");
}
inline QString printerSilent()
{
    return QCoreApplication::translate("runner", "the printer did not answer");
}
inline QString printerStopped(const QString& printer)
{
    return QCoreApplication::translate("runner", "the printer %1 is stopped").arg(printer);
}
inline QString printerRefuses(const QString& printer)
{
    return QCoreApplication::translate("runner", "the printer %1 does not accept jobs").arg(printer);
}
inline QString printerDidNotTakeIt(const QString& printer)
{
    return QCoreApplication::translate("runner", "the printer %1 did not take it").arg(printer);
}
inline QString certificateSaved(const QString& problem, const QString& file)
{
    return QCoreApplication::translate("runner",
                                       "The certificate could not be printed: %1.\n\nIt was saved as %2")
        .arg(problem, file);
}
inline QString certificateNotSaved(const QString& problem, const QString& folder)
{
    return QCoreApplication::translate(
               "runner", "The certificate could not be printed: %1.\n\nIt could not be saved in %2 either.")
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
inline QString certificatePractice(int questions)
{
    return QCoreApplication::translate("runner", "PRACTICE OF %n MISSED QUESTION(S)", nullptr, questions);
}
inline QString certificateTeacher()
{
    //: Under the line a teacher signs on.
    return QCoreApplication::translate("runner", "Teacher");
}
inline QString certificateParent()
{
    //: Under the line a parent signs on.
    return QCoreApplication::translate("runner", "Parent");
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
// In the name's place on the results window once the certificate is out.
inline QString certificatePrintedOn(const QString& printer)
{
    return QCoreApplication::translate("runner", "The certificate went to the printer %1.").arg(printer);
}
inline QString certificateSavedAs(const QString& file)
{
    return QCoreApplication::translate("runner", "The certificate is saved as %1.").arg(file);
}
inline QString certificateHint()
{
    //: %1 is the PRINT button's caption.
    return QCoreApplication::translate("runner", "Print a certificate with a name: F2 or %1")
        .arg(printCaption());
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
