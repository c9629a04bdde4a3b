/*
 * Checks what becomes of a sound name in a record when the file it leads to is missing or too
 * short. The box is emptied as soon as the record is shown, while the record in the file keeps the
 * name until the editor moves to another record and saves. The tests therefore look twice: at the
 * box after opening, and at the lesson's bytes after leaving the record.
 */
#include "tests/editor/editorwindowtest.h"

#include <QDir>

#include <ostream>

using namespace lesson;

namespace {

struct SoundCase {
    const char* name; // in the question's QuestionSound slot
    const char* file; // made in the lesson's folder; nothing: no file
    int bytes;
    bool kept;
};

// GoogleTest finds this by argument type and uses it to describe the case in its output.
void PrintTo(const SoundCase& c, std::ostream* out)
{
    *out << c.name
         << (c.file ? " beside " + std::string(c.file) + " of " + std::to_string(c.bytes) + " bytes"
                    : " with no file");
}

class SoundFileCheck : public EditorWindowTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundFileCheck, ANameThatLeadsToNoSoundIsRemovedWhenTheRecordIsSaved)
{
    const SoundCase& c = GetParam();
    const QString name = QString::fromLatin1(c.name);
    support::TempLesson lesson = support::LessonBuilder()
                                     .header("Colours", "12", "", "", "1")
                                     .question("Sky", "blue", "red", "green", "grey", "1", name)
                                     .write();
    if (c.file) {
        QDir(lesson.folder()).mkpath(QStringLiteral("Sounds"));
        // The bytes are no WAV data: the outcome turns on the file being found and on its size.
        lesson.addFile(QString::fromLatin1(c.file), QByteArray(c.bytes, 'w'));
    }
    startWith(lesson.path());
    click("NextRecord");
    EXPECT_EQ(box(1), c.kept ? name : QString());
    EXPECT_EQ(state().SavedRecord.text(QuestionSound), name) << "the slot keeps the name until the save";

    // Nothing was typed, yet leaving the record writes the removal. The header is record 1, so the
    // first question is record 2.
    click("PreviousRecord");
    EXPECT_EQ(recordOf(lesson.contents(), 2).text(QuestionSound), c.kept ? name : QString());
}

// A file of 44 bytes, the size of a plain WAV header, holds no sound, and 45 is the least that
// counts. Names match without regard to case, and a backslash divides folders.
INSTANTIATE_TEST_SUITE_P(Editor, SoundFileCheck,
                         ::testing::Values(SoundCase{"ding.wav", "ding.wav", 45, true},
                                           SoundCase{"ding.wav", "ding.wav", 44, false},
                                           SoundCase{"ding.wav", nullptr, 0, false},
                                           SoundCase{"DING.WAV", "ding.wav", 10000, true},
                                           SoundCase{"SOUNDS\\DING.WAV", "Sounds/ding.wav", 45, true},
                                           SoundCase{"C:\\SOUNDS\\DING.WAV", "Sounds/ding.wav", 44, false}));

using SoundFields = EditorWindowTest;

TEST_F(SoundFields, TheHeaderChecksItsSoundSlotsButNeverItsFontSize)
{
    LessonRecord header;
    header.setText(Title, QStringLiteral("Colours"));
    header.setText(FontSize, QStringLiteral("12"));
    header.setText(Introduction1Sound, QStringLiteral("intro.wav"));
    header.setText(Help1Sound, QStringLiteral("help.wav"));
    header.setText(TotalQuestions, QStringLiteral("1"));
    support::TempLesson lesson = support::LessonBuilder().record(header).write();
    lesson.addFile(QStringLiteral("help.wav"), QByteArray(45, 'w'));
    startWith(lesson.path());

    // A question shows its sound name in this same box, and no file is called 12, so checking by
    // box number alone would wipe the font size.
    EXPECT_EQ(box(1), QStringLiteral("12"));
    EXPECT_EQ(box(3), QString());
    EXPECT_EQ(box(7), QStringLiteral("help.wav"));
    click("NextRecord");
    const LessonRecord saved = recordOf(lesson.contents(), 1);
    EXPECT_EQ(saved.text(FontSize), QStringLiteral("12"));
    EXPECT_EQ(saved.text(Introduction1Sound), QString());
    EXPECT_EQ(saved.text(Help1Sound), QStringLiteral("help.wav"));
}

} // namespace
