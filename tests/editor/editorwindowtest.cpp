#include "tests/editor/editorwindowtest.h"

#include "common/ui/scaledarea.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstring>

EditorWindowTest::EditorWindowTest()
{
    window = std::make_unique<editor::EditorWindow>(ops, prompts, [this] { ++ends; });
}

void EditorWindowTest::startWith(const QString& path)
{
    prompts.files.push_back(path);
    window->start();
}

void EditorWindowTest::click(const char* button)
{
    auto* found = window->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(found, nullptr) << button;
    found->click();
}

void EditorWindowTest::type(int box, const QString& text)
{
    QWidget* widget = boxWidget(box);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->setText(text);
    else
        static_cast<QPlainTextEdit*>(widget)->setPlainText(text);
}

QString EditorWindowTest::box(int index) const
{
    QWidget* widget = boxWidget(index);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    return static_cast<QPlainTextEdit*>(widget)->toPlainText();
}

double EditorWindowTest::boxPoints(int index) const
{
    return ui::ScaledArea::of(*window)->designFont(*boxWidget(index)).pointSizeF();
}

QWidget* EditorWindowTest::boxWidget(int index) const
{
    return window->findChild<QWidget*>(QStringLiteral("FieldBox%1").arg(index));
}

QLabel* EditorWindowTest::label(int number) const
{
    return window->findChild<QLabel*>(number == 12 ? QStringLiteral("RecordsLabel")
                                                   : QStringLiteral("BoxLabel%1").arg(number - 1));
}

support::LessonBuilder EditorWindowTest::colourLesson(const QString& introduction, const QString& help)
{
    return support::LessonBuilder()
        .header("Colours", "14", introduction, help, "4")
        .question("Sky", "blue", "red", "green", "grey", "1")
        .question("Grass", "green", "blue", "black", "white", "2")
        .question("Snow", "white", "green", "red", "blue", "3")
        .question("Coal", "black", "white", "grey", "red", "4");
}

lesson::LessonRecord EditorWindowTest::recordOf(const QByteArray& file, int recordNumber)
{
    lesson::LessonRecord::Bytes bytes;
    bytes.fill('\0');
    const qsizetype at = qsizetype(recordNumber - 1) * lesson::kRecordLength;
    if (at + lesson::kRecordLength <= file.size())
        std::memcpy(bytes.data(), file.constData() + at, bytes.size());
    return lesson::LessonRecord::fromBytes(bytes);
}

std::vector<QString> slotTexts(const lesson::LessonRecord& record)
{
    std::vector<QString> texts;
    for (int slot = 1; slot <= lesson::kSlotCount; ++slot)
        texts.push_back(record.text(slot));
    return texts;
}
