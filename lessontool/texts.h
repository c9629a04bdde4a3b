#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Every text quizlesson writes, in one place.
namespace lessontool::texts {

// The usage lines, and the help that follows them on --help.
inline QString usage()
{
    return QCoreApplication::translate(
        "quizlesson",
        "Usage: quizlesson check [--strict] LESSON...\n"
        "       quizlesson import FILE -o LESSON [--from FORMAT] [--separator C] [--header|--no-header]\n"
        "                  [--columns LIST] [--seed N] [--title T] [--font-size N] [--introduction T]\n"
        "                  [--help-text T] [--truncate] [--blank-controls] [--strict] [--force]\n"
        "       quizlesson export LESSON [--to csv|gift|moodle-xml] [-o FILE] [--raw] [--force]\n"
        "       quizlesson history [--learner NAME] [--lesson LESSON]\n"
        "                  [--csv | --questions | --moodle-grades [--pick best|last] | --xapi] [--raw]\n"
        "       quizlesson report FILE... [--csv [--raw]]\n"
        "       quizlesson due [--learner NAME] [--date YYYY-MM-DD] [--csv]\n"
        "       quizlesson speak LESSON [--say question|answer] [--voice NAME] [--rate N] [--force]\n"
        "       quizlesson spelling WORDS -o LESSON [--title T] [--language en|de|fr|es] [--seed N]\n"
        "                  [--explain] [--force]\n"
        "       quizlesson voices\n"
        "       quizlesson --help | --version\n");
}
inline QString help()
{
    return QCoreApplication::translate(
        "quizlesson",
        "Checks, makes and unmakes the lesson files of quizbuilder and quizrunner.\n"
        "\n"
        "  check      says for each LESSON whether quizrunner runs it, and if not, every reason\n"
        "             as file:record:field: message; warns of what a learner would stumble on\n"
        "  import     makes LESSON from a CSV file saved by a spreadsheet, one row a question:\n"
        "             question, correct answer, three wrong answers, then optionally the sound\n"
        "             files (.wav) of the question and of the four answers; or from a KVTML word\n"
        "             list, an Anki \"Notes in Plain Text\" export, an Aiken quiz or Moodle's\n"
        "             multiple-choice questions in GIFT (other kinds are left out, with a note)\n"
        "  export     writes LESSON as CSV, its header as #title:, #font-size:, #introduction:\n"
        "             and #help: lines (to standard output without -o); or for Moodle, as GIFT\n"
        "             or Moodle XML: a multiple-choice question each in the title's category,\n"
        "             Moodle XML with the sound files inside\n"
        "  history    lists the runs quizrunner recorded, of one learner or of LESSON as it is now;\n"
        "             as CSV with login, computer and the lesson's SHA-256 (--csv), one row per\n"
        "             question asked (--questions), or the grades Moodle's gradebook imports, a\n"
        "             column per lesson (--moodle-grades), or the statements kept for a\n"
        "             Learning Record Store as JSON lines (--xapi)\n"
        "  report     merges files of history --questions from many computers, a run in two\n"
        "             files counted once, and tells per question how often it was asked, the\n"
        "             share right and each wrong answer's share; --csv for a spreadsheet\n"
        "  due        lists each learner's questions due on a day (today without --date): lesson,\n"
        "             question, right answer, due date and days overdue; --csv for a spreadsheet\n"
        "  speak      speaks each question of LESSON into a WAV file in a folder beside it,\n"
        "             named after it, and names the file in the question's sound slot; a slot\n"
        "             that names a file already keeps it\n"
        "  spelling   makes LESSON a spoken spelling test from WORDS, a word a line, or a word, a\n"
        "             comma and a sentence: three wrong spellings a word, never a word of the\n"
        "             language's dictionary\n"
        "  voices     lists the voices speak takes: identifier, language, name\n"
        "\n"
        "  --strict             check: warnings fail too; import: an Aiken question that does not\n"
        "                       fit refuses the whole file instead of being left out\n"
        "  -o, --output FILE    the file to write\n"
        "  --from FORMAT        csv, kvtml, anki, aiken or gift (told by the file's content)\n"
        "  --to FORMAT          export: csv (the default), gift or moodle-xml\n"
        "  --separator C        CSV: comma, semicolon, tab or the character (found from the file)\n"
        "  --header, --no-header  CSV: the first row names the columns, or is a question\n"
        "  --columns LIST       CSV: the columns to import, in order (1,2,3,4,5 leaves a sixth out);\n"
        "                       KVTML: the translations of the question and the answer (0,1)\n"
        "  --seed N             the same N draws the same wrong answers for a word list\n"
        "  --title T            the lesson's title\n"
        "  --font-size N        points of the question and answer texts, 10 to 60 (20)\n"
        "  --introduction T     the introduction shown on request\n"
        "  --help-text T        the help shown after the introduction\n"
        "  --truncate           keep the first 20 characters of a longer text instead of refusing\n"
        "  --blank-controls     store a blank for a control character instead of refusing it\n"
        "  --date YYYY-MM-DD    due: the day to list (today)\n"
        "  --language CODE      spelling: en (the default), de, fr or es, for its rules and dictionary\n"
        "  --explain            spelling: a note for each word of its wrong spellings and their rules\n"
        "  --pick best|last     history --moodle-grades: each lesson's best (the default) or\n"
        "                       last percentage\n"
        "  --raw                export, history, report: every text as it is, also one that a\n"
        "                       spreadsheet would take for a formula\n"
        "  --force              replace FILE if it exists; speak: speak every question anew\n"
        "  --say WHAT           speak: the question (the default) or the correct answer\n"
        "  --voice NAME         speak: a voice's identifier, name or language (en)\n"
        "  --rate N             speak: words a minute, 80 to 450 (175)\n"
        "\n"
        "Exit status: 0 when every lesson runs, 1 when one would be refused or cannot be\n"
        "written, 2 when the command line is wrong, 3 when a file was written but its folder\n"
        "could not be flushed to the disk, so that it may not survive a power cut, 4 when\n"
        "import wrote the lesson but left questions of the file out (each is listed).\n");
}
// What quizlesson says of its command line.
inline QString commandMissing()
{
    return QCoreApplication::translate("quizlesson", "a command is missing");
}
inline QString unknownCommand(const QString& command)
{
    return QCoreApplication::translate("quizlesson", "unknown command %1").arg(command);
}
inline QString checkNeedsALesson()
{
    return QCoreApplication::translate("quizlesson", "check needs at least one LESSON");
}
inline QString importNeedsFileAndLesson()
{
    return QCoreApplication::translate("quizlesson", "import needs one FILE and -o LESSON");
}
inline QString exportNeedsALesson()
{
    return QCoreApplication::translate("quizlesson", "export needs one LESSON");
}
inline QString historyTakesOptionsOnly()
{
    return QCoreApplication::translate("quizlesson", "history takes options only");
}
// What report says of a class's files of questions and of their questions.
inline QString reportNeedsFiles()
{
    return QCoreApplication::translate(
        "quizlesson", "report needs one or more files written by quizlesson history --questions");
}
inline QString notAQuestionsLine(const QString& path, int line)
{
    return QCoreApplication::translate("quizlesson",
                                       "%1: line %2 is not a line of quizlesson history --questions")
        .arg(path)
        .arg(line);
}
inline QString noQuestionsAsked()
{
    return QCoreApplication::translate("quizlesson", "The files hold no question asked in a run.");
}
inline QString reportQuestion(const QString& lesson, int record, const QString& question,
                              const QString& right)
{
    return QCoreApplication::translate("quizlesson", "%1, record %2: %3 (right answer: %4)")
        .arg(lesson)
        .arg(record)
        .arg(question, right);
}
inline QString reportAskedAndRight(int asked, int percentRight)
{
    return QCoreApplication::translate("quizlesson", "asked: %1, right: %2%").arg(asked).arg(percentRight);
}
inline QString reportEverybodyRight()
{
    return QCoreApplication::translate("quizlesson", "Everybody answers it right.");
}
inline QString reportWrongAnswer(const QString& answer, int percent)
{
    return QCoreApplication::translate("quizlesson", "%1: %2%").arg(answer).arg(percent);
}
inline QString reportHardlyChosen(const QString& answer, int percent)
{
    return QCoreApplication::translate("quizlesson", "%1: %2%, a wrong answer hardly anybody chooses")
        .arg(answer)
        .arg(percent);
}
inline QString reportNoAnswer(int percent)
{
    return QCoreApplication::translate("quizlesson", "no answer: %1%").arg(percent);
}
// After the lesson and question columns the history's CSV files share (common::texts).
inline QStringList reportCountColumns()
{
    return {QCoreApplication::translate("quizlesson", "Asked"),
            QCoreApplication::translate("quizlesson", "Right (%)"),
            QCoreApplication::translate("quizlesson", "Everybody right"),
            QCoreApplication::translate("quizlesson", "Answer"),
            QCoreApplication::translate("quizlesson", "Chosen (%)"),
            QCoreApplication::translate("quizlesson", "Hardly chosen")};
}
inline QString noAnswerCell()
{
    return QCoreApplication::translate("quizlesson", "(no answer)");
}
inline QString unknownPick(const QString& pick)
{
    return QCoreApplication::translate("quizlesson", "--pick takes best or last, not %1").arg(pick);
}
inline QString oneListingAtATime()
{
    return QCoreApplication::translate("quizlesson",
                                       "history takes one of --csv, --questions, --moodle-grades and --xapi");
}
inline QString dueTakesOptionsOnly()
{
    return QCoreApplication::translate("quizlesson", "due takes options only");
}
inline QString dateTakes()
{
    return QCoreApplication::translate("quizlesson", "--date takes a day as YYYY-MM-DD, such as 2026-12-22");
}
inline QString speakNeedsALesson()
{
    return QCoreApplication::translate("quizlesson", "speak needs one LESSON");
}
inline QString voicesTakeNothingMore()
{
    return QCoreApplication::translate("quizlesson", "voices takes nothing more");
}
inline QString fromTakes()
{
    return QCoreApplication::translate("quizlesson", "--from takes csv, kvtml, anki, aiken or gift");
}
inline QString separatorTakes()
{
    return QCoreApplication::translate("quizlesson",
                                       "--separator takes comma, semicolon, tab or one character");
}
inline QString columnsTakes()
{
    return QCoreApplication::translate("quizlesson",
                                       "--columns takes numbers separated by commas, as 1,2,3,4,5 or 0,1");
}
inline QString columnsFitNot()
{
    return QCoreApplication::translate(
        "quizlesson", "--columns takes the columns of a CSV file from 1 (1,2,3,4,5 leaves a sixth out), or "
                      "the two translations of a KVTML list's question and answer (0,1)");
}
inline QString seedTakes()
{
    return QCoreApplication::translate("quizlesson", "--seed takes a whole number from 0 to 4294967295");
}
inline QString sayTakes()
{
    return QCoreApplication::translate("quizlesson", "--say takes question or answer");
}
inline QString rateTakes(int slowest, int fastest)
{
    return QCoreApplication::translate("quizlesson", "--rate takes words a minute from %1 to %2")
        .arg(slowest)
        .arg(fastest);
}
// The files it reads and writes.
inline QString fileExists(const QString& path)
{
    return QCoreApplication::translate("quizlesson", "%1 exists; --force replaces it").arg(path);
}
inline QString cannotBeWritten(const QString& path, const QString& error)
{
    return QCoreApplication::translate("quizlesson", "%1: cannot be written: %2").arg(path, error);
}
inline QString writtenNotFlushed(const QString& path)
{
    return QCoreApplication::translate(
               "quizlesson",
               "%1 was written, but may not survive a power cut: its folder could not be flushed to the disk")
        .arg(path);
}
inline QString tooLargeForALesson(const QString& path, qint64 bytes)
{
    return QCoreApplication::translate("quizlesson", "%1: is larger than %2 bytes, too large for a lesson")
        .arg(path, QString::number(bytes));
}
// check.
inline QString warning(const QString& message)
{
    return QCoreApplication::translate("quizlesson", "warning: %1").arg(message);
}
inline QString readyForTheRunner(const QString& path, const QString& questions)
{
    return QCoreApplication::translate("quizlesson", "%1: ready for the runner: %2").arg(path, questions);
}
inline QString readyForTheRunner(const QString& path, const QString& questions, int warnings)
{
    return QCoreApplication::translate("quizlesson", "%1: ready for the runner: %2 (%n warning(s))", nullptr,
                                       warnings)
        .arg(path, questions);
}
// import: what it says of a file it takes all the same.
inline QString note(const QString& message)
{
    return QCoreApplication::translate("quizlesson", "note: %1").arg(message);
}
inline QString notUtf8()
{
    return QCoreApplication::translate("quizlesson", "is not UTF-8 and was read as Windows-1252");
}
inline QString wrongAnswersDrawn(const QString& questions, quint32 seed)
{
    return QCoreApplication::translate(
               "quizlesson",
               "wrong answers of %1 drawn from the other entries; --seed %2 draws the same again")
        .arg(questions, QString::number(seed));
}
inline QString firstRowIsHeading()
{
    return QCoreApplication::translate(
        "quizlesson", "the first row names the columns and is left out (--no-header keeps it)");
}
inline QString leftOut(const QString& message)
{
    return QCoreApplication::translate("quizlesson", "left out: %1").arg(message);
}
// import: why it refuses a file.
inline QString notWindows1252(const QString& character, const QString& codePoint)
{
    return QCoreApplication::translate("quizlesson",
                                       "\"%1\" (U+%2) is not in Windows-1252 and would be stored as \"?\"")
        .arg(character, codePoint);
}
inline QString controlCharacterProbably(const QString& code, const QString& character,
                                        const QString& codePoint)
{
    return QCoreApplication::translate(
               "quizlesson",
               "the control character U+%1 here is probably \"%2\" (U+%3), which the program that "
               "saved the file wrote as its last byte; a lesson cannot hold it (--blank-controls "
               "stores a blank)")
        .arg(code, character, codePoint);
}
inline QString controlCharacter(const QString& code)
{
    return QCoreApplication::translate("quizlesson", "the control character U+%1 here cannot be stored in a "
                                                     "lesson (--blank-controls stores a blank)")
        .arg(code);
}
inline QString tooLong(const QString& text, qsizetype length, int width)
{
    return QCoreApplication::translate("quizlesson", "\"%1\" is %2 characters long, but a field keeps %3 (a "
                                                     "line break counts two); --truncate keeps the first %3")
        .arg(text, QString::number(length), QString::number(width));
}
inline QString notASetting(const QString& key)
{
    return QCoreApplication::translate("quizlesson", "#%1 is not a setting of a lesson; the settings are "
                                                     "#title, #font-size, #introduction and #help")
        .arg(key);
}
inline QString notAWavName(const QString& name)
{
    return QCoreApplication::translate(
               "quizlesson", "\"%1\" is not the name of a WAV file, but columns 6 to 10 hold the sound files "
                             "of the question and its answers (--columns 1,2,3,4,5 leaves a column of notes "
                             "out)")
        .arg(name);
}
inline QString rowFields(const QString& count)
{
    return QCoreApplication::translate("quizlesson",
                                       "this row has %1 fields, but a question has 5 (question, correct "
                                       "answer, three wrong answers) and up to 5 sound-file names after them")
        .arg(count);
}
inline QString rowFieldsSeparated(const QString& count, const QString& separator)
{
    return QCoreApplication::translate(
               "quizlesson", "this row has %1 fields separated by %2, but a question has 5 (question, "
                             "correct answer, three wrong answers) and up to 5 sound-file names after them; "
                             "--separator says which character separates them")
        .arg(count, separator);
}
inline QString holdsNoQuestions()
{
    return QCoreApplication::translate("quizlesson", "holds no questions");
}
inline QString tooManyQuestions(int most)
{
    return QCoreApplication::translate("quizlesson",
                                       "a lesson holds at most %1 questions, and this is question %2")
        .arg(most)
        .arg(most + 1);
}
// CSV files.
inline QString noClosingQuote()
{
    return QCoreApplication::translate("quizlesson",
                                       "the quoted field that starts here has no closing quote");
}
inline QString goesOnAfterQuote(const QString& separator)
{
    return QCoreApplication::translate("quizlesson",
                                       "a quoted field goes on after its closing quote, but fields here are "
                                       "separated by %1; --separator says which character separates them")
        .arg(separator);
}
inline QString commas()
{
    return QCoreApplication::translate("quizlesson", "commas");
}
inline QString semicolons()
{
    return QCoreApplication::translate("quizlesson", "semicolons");
}
inline QString tabs()
{
    return QCoreApplication::translate("quizlesson", "tabs");
}
// Aiken quizzes.
inline QString answersOutOfOrder(const QString& letter, QChar expected)
{
    return QCoreApplication::translate("quizlesson",
                                       "the answers go A, B, C, D, but this one is %1 where %2 belongs")
        .arg(letter, expected);
}
inline QString noAnswerLineAfter(int line)
{
    return QCoreApplication::translate(
               "quizlesson",
               "the question that starts on line %1 has no \"ANSWER: X\" line after its answers")
        .arg(line);
}
inline QString answerCount(qsizetype answers)
{
    return QCoreApplication::translate("quizlesson",
                                       "this question has %1 answers, but a lesson's question has 4 (A to D)")
        .arg(answers);
}
inline QString trueFalseQuestion()
{
    return QCoreApplication::translate(
        "quizlesson", "this is a True/False question, but a lesson's question has 4 answers (A to D)");
}
inline QString notAnAnswer(const QString& letter)
{
    return QCoreApplication::translate("quizlesson", "\"%1\" is not one of the answers A to D").arg(letter);
}
inline QString noAnswerLine()
{
    return QCoreApplication::translate(
        "quizlesson", "the question that starts here has no \"ANSWER: X\" line after its answers");
}
// GIFT files: what is left out of them, and why one is refused.
inline QString giftDescription()
{
    return QCoreApplication::translate("quizlesson", "a description, not a question, is left out");
}
inline QString giftEssay()
{
    return QCoreApplication::translate("quizlesson",
                                       "an essay question is left out; a lesson holds multiple choice only");
}
inline QString giftNumerical()
{
    return QCoreApplication::translate(
        "quizlesson", "a numerical question is left out; a lesson holds multiple choice only");
}
inline QString giftTrueFalse()
{
    return QCoreApplication::translate(
        "quizlesson", "a true-false question is left out; a lesson holds multiple choice only");
}
inline QString giftMatching()
{
    return QCoreApplication::translate(
        "quizlesson", "a matching question is left out; a lesson holds multiple choice only");
}
inline QString giftShortAnswer()
{
    return QCoreApplication::translate(
        "quizlesson", "a short-answer question is left out; a lesson holds multiple choice only");
}
inline QString giftAnswerCount(qsizetype answers)
{
    return QCoreApplication::translate(
               "quizlesson",
               "a multiple-choice question of %1 answers is left out; a lesson's question has 4")
        .arg(answers);
}
inline QString giftPartialCredit()
{
    return QCoreApplication::translate("quizlesson",
                                       "a multiple-choice question that is not one answer right "
                                       "and three wrong is left out");
}
inline QString giftTitleNotClosed()
{
    return QCoreApplication::translate("quizlesson",
                                       "the question's title that starts here has no closing ::");
}
inline QString giftAnswersNotClosed()
{
    return QCoreApplication::translate("quizlesson", "the answers that start here have no closing }");
}
// Anki notes, KVTML word lists, and the wrong answers drawn for them.
inline QString noteFields(qsizetype fields)
{
    return QCoreApplication::translate(
               "quizlesson",
               "this note has %1 fields, but a question is a note of 2 (front and back; the wrong answers "
               "are drawn from the other notes) or of 5 (question, correct answer, three wrong answers)")
        .arg(fields);
}
inline QString noQuestionTranslation(int id)
{
    return QCoreApplication::translate(
               "quizlesson", "this entry has no translation %1 for its question (--columns picks others)")
        .arg(id);
}
inline QString noAnswerTranslation(int id)
{
    return QCoreApplication::translate(
               "quizlesson", "this entry has no translation %1 for its answer (--columns picks others)")
        .arg(id);
}
inline QString nestedTooDeep(int deepest)
{
    return QCoreApplication::translate(
               "quizlesson", "the elements here are nested more than %1 deep; a word list needs far fewer")
        .arg(deepest);
}
inline QString tooManyAttributes(int most)
{
    return QCoreApplication::translate(
               "quizlesson", "this element has more than %1 attributes; a word list's have one or two")
        .arg(most);
}
inline QString notKvtml2()
{
    return QCoreApplication::translate("quizlesson", "this is not a KVTML 2 word list");
}
inline QString tooFewAnswers(qsizetype answers)
{
    return QCoreApplication::translate(
               "quizlesson", "this entry needs wrong answers, but the file holds only %1 different answers; "
                             "a list of at least 4 gives three wrong answers to every entry")
        .arg(answers);
}
// speak and voices.
inline QString nothingToSpeak()
{
    return QCoreApplication::translate("quizlesson", "has nothing to speak");
}
inline QString speakFieldQuestion()
{
    return QCoreApplication::translate("quizlesson", "Question");
}
inline QString speakFieldAnswer()
{
    return QCoreApplication::translate("quizlesson", "Correct Ans.");
}
inline QString largerThanALesson(const QString& path)
{
    return QCoreApplication::translate("quizlesson", "%1: is larger than a lesson of 99 questions").arg(path);
}
inline QString cannotSpeakLesson(const QString& path, const QString& error)
{
    return QCoreApplication::translate("quizlesson", "%1: cannot speak: %2").arg(path, error);
}
inline QString cannotSpeak(const QString& error)
{
    return QCoreApplication::translate("quizlesson", "cannot speak: %1").arg(error);
}
inline QString noSuchVoice(const QString& path, const QString& voice)
{
    return QCoreApplication::translate("quizlesson", "%1: there is no voice %2; quizlesson voices lists them")
        .arg(path, voice);
}
// What spelling says of its word list.
inline QString spellingNeedsWordsAndLesson()
{
    return QCoreApplication::translate("quizlesson", "spelling needs one WORDS file and -o LESSON");
}
inline QString languageTakes()
{
    return QCoreApplication::translate("quizlesson", "--language takes en, de, fr or es");
}
inline QString tooManyWords(const QString& path, qsizetype words, int most)
{
    return QCoreApplication::translate(
               "quizlesson", "%1 holds %2 words, and a lesson holds at most %3 questions: split the "
                             "list into lists of %3 words or fewer")
        .arg(path)
        .arg(words)
        .arg(most);
}
inline QString holdsNoWords()
{
    return QCoreApplication::translate("quizlesson", "holds no words");
}
inline QString lineWithoutWord()
{
    return QCoreApplication::translate("quizlesson", "the line has no word before its comma");
}
inline QString wordTooLong(const QString& word, int longest)
{
    return QCoreApplication::translate("quizlesson", "%1 is longer than the %2 characters of an answer")
        .arg(word)
        .arg(longest);
}
inline QString noDictionary(const QString& language, const QString& path, const QString& package)
{
    return QCoreApplication::translate("quizlesson",
                                       "there is no dictionary of the language %1 at %2, so a wrong spelling "
                                       "could be a real word: install the package %3")
        .arg(language, path, package);
}
inline QString whichIsRight()
{
    return QCoreApplication::translate("quizlesson", "Which is right?");
}
inline QString fewerSpellings(const QString& word, int made, int wanted)
{
    return QCoreApplication::translate(
               "quizlesson", "only %1 of the %2 wrong spellings of %3 could be made; the rest of its "
                             "row is blank")
        .arg(made)
        .arg(wanted)
        .arg(word);
}
inline QString spellingsMade(const QString& word, const QString& spellings)
{
    return QCoreApplication::translate("quizlesson", "the wrong spellings of %1: %2").arg(word, spellings);
}
inline QString folderCannotBeMade(const QString& folder, const QString& error)
{
    return QCoreApplication::translate("quizlesson", "%1: cannot be made: %2").arg(folder, error);
}
inline QString soundCannotBeWritten(const QString& file, const QString& error)
{
    return QCoreApplication::translate("quizlesson", "%1 cannot be written: %2").arg(file, error);
}
inline QString spokenInto(const QString& path, const QString& questions, const QString& folder)
{
    return QCoreApplication::translate("quizlesson", "%1: %2 spoken into %3").arg(path, questions, folder);
}
inline QString spokenInto(const QString& path, const QString& questions, const QString& folder, int kept)
{
    return QCoreApplication::translate(
               "quizlesson", "%1: %2 spoken into %3; %4 kept their sound (--force speaks them anew)")
        .arg(path, questions, folder, QString::number(kept));
}
// export.
inline QString questionNumberNote(const QString& number, qsizetype question)
{
    return QCoreApplication::translate("quizlesson",
                                       "Question Number: note: is %1; import of the export makes it %2")
        .arg(number, QString::number(question));
}
// export to Moodle XML: the sound files that stay behind.
inline QString soundNotFound(const QString& name)
{
    return QCoreApplication::translate("quizlesson", "the sound file %1 is not found and is left out")
        .arg(name);
}
inline QString soundNotRead(const QString& name, const QString& error)
{
    return QCoreApplication::translate("quizlesson", "the sound file %1 cannot be read (%2) and is left out")
        .arg(name, error);
}
inline QString soundTooLarge(const QString& name, qint64 bytes)
{
    return QCoreApplication::translate("quizlesson",
                                       "the sound file %1 is larger than %2 bytes and is left out")
        .arg(name, QString::number(bytes));
}
inline QString giftLeavesSoundsBehind()
{
    return QCoreApplication::translate(
        "quizlesson",
        "GIFT carries no sound files, so the lesson's stay behind; --to moodle-xml takes them along");
}
inline QString toTakes()
{
    return QCoreApplication::translate("quizlesson", "--to takes csv, gift or moodle-xml");
}
// The names over the columns of an exported lesson; import takes them back in any language.
inline QStringList columnNames(bool withSounds)
{
    QStringList names = {QCoreApplication::translate("quizlesson", "Question"),
                         QCoreApplication::translate("quizlesson", "Correct answer"),
                         QCoreApplication::translate("quizlesson", "Wrong answer 1"),
                         QCoreApplication::translate("quizlesson", "Wrong answer 2"),
                         QCoreApplication::translate("quizlesson", "Wrong answer 3")};
    if (withSounds)
        names << QCoreApplication::translate("quizlesson", "Question sound")
              << QCoreApplication::translate("quizlesson", "Correct sound")
              << QCoreApplication::translate("quizlesson", "Wrong sound 1")
              << QCoreApplication::translate("quizlesson", "Wrong sound 2")
              << QCoreApplication::translate("quizlesson", "Wrong sound 3");
    return names;
}

} // namespace lessontool::texts
