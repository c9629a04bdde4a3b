/*
 * Builds the program's help as a list of strings, one for each box. An entry is joined at call
 * time from paragraphs that are translated one by one, so the line feeds stay in the code and a
 * translator sees only running text. The lookups use the context "runner", as the header's texts
 * do, and give back the source text where no translation is found. Nothing is kept between calls.
 */
#include "runner/core/texts.h"

#include <QCoreApplication>

namespace runner::texts {

// The commas between the entries, not the step numbers, decide where a box ends: the first holds
// the name, the introduction, step 1 and the field limits, the second steps 2 and 3, the third
// steps 4 and 5, the fourth step 6, the fifth the readme note. Adjacent literals form one source
// string, so changing even a double blank in one of them loses the translation of that whole
// paragraph.
QStringList usageText()
{
    // Two of these leave an empty line between paragraphs; a single one opens each box after the
    // first with an empty line.
    const QString lf = QStringLiteral("\n");
    return {
        //: The program's name and version; keep it.
        QCoreApplication::translate("runner", "Quellora W95 Ver. 2.00") + lf + lf +
            QCoreApplication::translate("runner",
                                        "The fastest way to create multiple choice tests and lessons.") +
            lf + lf +
            QCoreApplication::translate(
                "runner",
                "The purpose of this program is to allow one to prepare and run a lesson or test  for "
                "themselves or their children in vocabulary, spelling, antonym, synonym, math, or "
                "languages....") +
            lf + lf +
            QCoreApplication::translate(
                "runner",
                "1- After selecting the Quillmark icon a window will appear.  The window will allow you "
                "to create or select an existing *.txt file.  Select an existing *.txt file or create "
                "your own.  A window will appear that will allow you to enter the number of questions; "
                "default is one, title, introduction and help of your lesson.  You can enter between "
                "one and fifty questions per lesson.  Enter the title of the lesson you are creating "
                "and the font size you desire.") +
            lf + lf +
            QCoreApplication::translate(
                "runner",
                "Each field (question, answer, intrduction or help) can have up to 20 characters "
                "maximum. On Quellora lesson screen, point and click over the blue area to activate "
                "the introduction and help (reminder where to get help and introduction)."),
        lf +
            QCoreApplication::translate(
                "runner",
                "2- Select the add icon.  If you are creating a new lesson select the add icon to begin "
                "adding your questions and responses.  If it is an existing lesson then select the "
                "previous or next icons to move within the lesson.  If you select the delete icon it "
                "will delete the current question (screen currently displayed).") +
            lf + lf +
            QCoreApplication::translate("runner", "3- Enter your total number of questions.  Default is 1."),
        lf +
            QCoreApplication::translate(
                "runner",
                "4- Enter the one correct and three incorrect responses to your. The first answer alway "
                "a correct answer; Each run, the software will randomly displays them in different "
                "location.") +
            lf + lf +
            QCoreApplication::translate(
                "runner",
                "5- Click the add  icon.  Then proceed to the next question and repeat the previous "
                "steps.  When you have entered all questions and responses select the exit icon.  You "
                "should have returned to the Windows 95."),
        lf + QCoreApplication::translate(
                 "runner",
                 "6- Select the Quellora icon to begin a lesson.  The open data file window should "
                 "appear.  To begin your lesson select the previously created text file from Quillmark "
                 "and following the screen."),
        lf + QCoreApplication::translate(
                 "runner",
                 "Getting a copy of this help for your reference by using NotePad to open and print the "
                 "readme.txt"),
    };
}

} // namespace runner::texts
