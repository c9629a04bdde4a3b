<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>common</name>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Number of Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is blank, but must be a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is out of range; use a size from 10 to 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is %1, but a lesson needs at least 1 question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Ans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Ans. Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Ans1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Ans1. Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Ans2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Ans2. Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Ans3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Ans3. Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is an answer already; a learner sees two answers alike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is missing: the file is shorter than one record of %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no lesson file was chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program has changed or moved this lesson.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lesson file to open at once, as if chosen in the Open dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one lesson can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop: no display found (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ended early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>practice, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the history file cannot be opened or written here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program kept the history busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the history file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the history was written by a newer version of quizmaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the history database failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the speech library libespeak-ng is not installed (Debian package libespeak-ng1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the speech library libespeak-ng lacks %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the speech library found no voice data (Debian package espeak-ng-data)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>is %1, but the file holds only %n question record(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>That filename is illegal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That device appears to be unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file is already open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyond the end-of-file marker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is not ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Number of Questions is blank: 1 is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Number of Questions %1 is less than 1: 1 is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Number of Questions %1 is more than the %2: %3 is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size %1 is more than %2: 45 is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Ans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Ans1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Ans2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Ans3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmark</source>
        <extracomment>The program&apos;s name; keep it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Record %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File  (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create File?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 does not exist. Do you want to create it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+A  Add a record after the last
Alt+D  Delete the record shown
Alt+P, Page Up  Previous record
Alt+N, Page Down  Next record
Alt+I  Insert a question after the one shown
Alt+U, Alt+W  Move the question up, down
Alt+T  Table view, and back (Alt+R)
Ctrl+Z, Ctrl+Shift+Z  Undo, redo
Ctrl+V in the table  Paste rows from a spreadsheet
Alt+O  Open File
Alt+X  Exit
F1  These keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open that file!  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file is not a lesson file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Whole Number of Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last %1 bytes of %2 are not a whole record. A lesson ends so when the editor was stopped while saving; any other file is not a lesson.

Cut those %1 bytes and edit the lesson? No leaves the file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is empty. Do you want to make it a new lesson?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson Cannot Be Written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This lesson is on a read-only disk or file system, so it cannot be changed there. Copy it to a folder you can write to, then open the copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no permission to change this lesson file. Ask its owner, or copy it to a folder of your own and open the copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no permission to create files in this folder. Choose a folder of your own for the new lesson.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson Changed Elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program has changed or moved this lesson since you opened it.

Choose Yes to keep your version, with the change you are making, as a new lesson beside it: %1. The editor then opens that one.

Choose No to open the lesson as the other program left it. Your change to it here is then dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program has changed or moved this lesson since you opened it.

Choose Yes to keep your version, with the change you are making, as a new lesson beside it: %1.

Choose No to leave the lesson as the other program left it. Your version of it is then dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program has moved or removed this lesson since you opened it. Your version, with the change you are making, is saved again under its name: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (edited)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (edited %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no records less than 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no records greater than %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About to delete file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the last record in the file. Deleting it will delete the entire file. Record Editor will also be closed. Choose OK to delete the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound File :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Ans. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Ans1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Ans2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Ans3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help #1 Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Number of Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready for the runner: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (and %2 more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready for the runner: %1; but %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not ready: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the first %1 characters are kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored as ?: the marked characters are not in Windows-1252</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECORDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Total to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes multiple-choice lessons for quizrunner.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quizlesson</name>
    <message>
        <source>the answers go A, B, C, D, but this one is %1 where %2 belongs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the question that starts on line %1 has no &quot;ANSWER: X&quot; line after its answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this question has %1 answers, but a lesson&apos;s question has 4 (A to D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the answers A to D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the question that starts here has no &quot;ANSWER: X&quot; line after its answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this note has %1 fields, but a question is a note of 2 (front and back; the wrong answers are drawn from the other notes) or of 5 (question, correct answer, three wrong answers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the quoted field that starts here has no closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted field goes on after its closing quote, but fields here are separated by %1; --separator says which character separates them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this entry has no translation %1 for its %2 (--columns picks others)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is not a KVTML 2 word list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; (U+%2) is not in Windows-1252 and would be stored as &quot;?&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 characters long, but a field keeps %3 (a line break counts two); --truncate keeps the first %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#%1 is not a setting of a lesson; the settings are #title, #font-size, #introduction and #help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a WAV file, but columns 6 to 10 hold the sound files of the question and its answers (a column of notes has no place here)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this row has %1 fields, but a question has 5 (question, correct answer, three wrong answers) and up to 5 sound-file names after them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this row has %1 fields separated by %2, but a question has 5 (question, correct answer, three wrong answers) and up to 5 sound-file names after them; --separator says which character separates them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong sound 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong sound 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong sound 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first row names the columns and is left out (--no-header keeps it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds no questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a lesson holds at most %1 questions, and this is question %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: quizlesson check [--strict] LESSON...
       quizlesson import FILE -o LESSON [--from FORMAT] [--separator C] [--header|--no-header]
                  [--columns Q,A] [--seed N] [--title T] [--font-size N] [--introduction T]
                  [--help-text T] [--truncate] [--force]
       quizlesson export LESSON [-o CSV] [--force]
       quizlesson history [--learner NAME] [--lesson LESSON] [--csv]
       quizlesson speak LESSON [--say question|answer] [--voice NAME] [--rate N] [--force]
       quizlesson voices
       quizlesson --help | --version
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks, makes and unmakes the lesson files of quizbuilder and quizrunner.

  check      says for each LESSON whether quizrunner runs it, and if not, every reason
             as file:record:field: message; warns of what a learner would stumble on
  import     makes LESSON from a CSV file saved by a spreadsheet, one row a question:
             question, correct answer, three wrong answers, then optionally the sound
             files (.wav) of the question and of the four answers; or from a KVTML word
             list, an Anki &quot;Notes in Plain Text&quot; export or an Aiken quiz
  export     writes LESSON as CSV, its header as #title:, #font-size:, #introduction:
             and #help: lines (to standard output without -o)
  history    lists the runs quizrunner recorded, of one learner or of LESSON as it is now
  speak      speaks each question of LESSON into a WAV file in a folder beside it,
             named after it, and names the file in the question&apos;s sound slot; a slot
             that names a file already keeps it
  voices     lists the voices speak takes: identifier, language, name

  --strict             check: warnings fail too
  -o, --output FILE    the file to write
  --from FORMAT        csv, kvtml, anki or aiken (told by the file&apos;s content)
  --separator C        CSV: comma, semicolon, tab or the character (found from the file)
  --header, --no-header  CSV: the first row names the columns, or is a question
  --columns Q,A        KVTML: the translations of the question and the answer (0,1)
  --seed N             the same N draws the same wrong answers for a word list
  --title T            the lesson&apos;s title
  --font-size N        points of the question and answer texts, 10 to 60 (20)
  --introduction T     the introduction shown on request
  --help-text T        the help shown after the introduction
  --truncate           keep the first 20 characters of a longer text instead of refusing
  --force              replace FILE if it exists; speak: speak every question anew
  --say WHAT           speak: the question (the default) or the correct answer
  --voice NAME         speak: a voice&apos;s identifier, name or language (en)
  --rate N             speak: words a minute, 80 to 450 (175)

Exit status: 0 when every lesson runs, 1 when one would be refused or cannot be
written, 2 when the command line is wrong.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ready for the runner: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: ready for the runner: %2 (%n warning(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from takes csv, kvtml, anki or aiken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--separator takes comma, semicolon, tab or one character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--columns takes two translation numbers, as 0,1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: is larger than %2 bytes, too large for a lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not UTF-8 and was read as Windows-1252</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong answers of %1 drawn from the other entries; --seed %2 draws the same again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question Number: note: is %1; import of the export makes it %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--say takes question or answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rate takes words a minute from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check needs at least one LESSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import needs one FILE and -o LESSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export needs one LESSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>history takes options only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speak needs one LESSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voices takes nothing more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: is larger than a lesson of 99 questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot speak: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: there is no voice %2; quizlesson voices lists them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Ans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has nothing to speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 spoken into %3; %4 kept their sound (--force speaks them anew)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 spoken into %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot speak: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this entry needs wrong answers, but the file holds only %1 different answers; a list of at least 4 gives three wrong answers to every entry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>runner</name>
    <message>
        <source>Quellora W95 Ver. 2.00</source>
        <extracomment>The program&apos;s name and version; keep it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fastest way to create multiple choice tests and lessons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The purpose of this program is to allow one to prepare and run a lesson or test  for themselves or their children in vocabulary, spelling, antonym, synonym, math, or languages....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1- After selecting the Quillmark icon a window will appear.  The window will allow you to create or select an existing *.txt file.  Select an existing *.txt file or create your own.  A window will appear that will allow you to enter the number of questions; default is one, title, introduction and help of your lesson.  You can enter between one and fifty questions per lesson.  Enter the title of the lesson you are creating and the font size you desire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each field (question, answer, intrduction or help) can have up to 20 characters maximum. On Quellora lesson screen, point and click over the blue area to activate the introduction and help (reminder where to get help and introduction).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2- Select the add icon.  If you are creating a new lesson select the add icon to begin adding your questions and responses.  If it is an existing lesson then select the previous or next icons to move within the lesson.  If you select the delete icon it will delete the current question (screen currently displayed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3- Enter your total number of questions.  Default is 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4- Enter the one correct and three incorrect responses to your. The first answer alway a correct answer; Each run, the software will randomly displays them in different location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5- Click the add  icon.  Then proceed to the next question and repeat the previous steps.  When you have entered all questions and responses select the exit icon.  You should have returned to the Windows 95.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6- Select the Quellora icon to begin a lesson.  The open data file window should appear.  To begin your lesson select the previously created text file from Quillmark and following the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting a copy of this help for your reference by using NotePad to open and print the readme.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUELLORA</source>
        <extracomment>The program&apos;s name; keep it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no data file or there is a problem in data file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Choice Test #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WELCOME   TO   QUELLORA VER. 2.00</source>
        <extracomment>QUELLORA is the program&apos;s name; keep it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title picture: a chalkboard reading Multiple Choice, above four answer tiles A to D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Helps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Learner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New learner...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;obody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who is taking the test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A learner&apos;s name has at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Data File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons  •  Tests  •  Certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs a multiple-choice lesson as a test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question # %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;NEXT QUESTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU MADE %1%, YOUR GRADE IS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run could not be recorded in the history. The results above are not affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most missed in this lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a lesson to see its most missed questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed in this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (%3×)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Practise these</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the runs shown as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The runs could not be saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove learner&apos;s history...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove every run of %1 from the history? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history cannot be opened now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was missed in this run, so there is nothing to practise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson %1 is no longer there, so its questions cannot be practised.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson %1 was changed since this run, so the missed questions may no longer be in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MISSED QUESTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>PRACTICE OF %n MISSED QUESTION(S) OF %1
MISSED AGAIN</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRACTISE &amp;MISSED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks just the missed questions again. Key: M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was missed, so there is nothing to practise. Key: M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer %1 is stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer %1 does not accept jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer %1 did not take it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate could not be printed: %1.

It was saved as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate could not be printed: %1.

It could not be saved in %2 either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le&amp;sson</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
