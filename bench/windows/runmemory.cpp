// The runner's peak memory through a whole run of a lesson, from the welcome window through every
// question to the results window, beside the floor: a bare maximised window that shows a line of
// text. Prints peak_kb=N (the process's peak resident set) once the last window has been drawn.
//
//   runmemory bare|run [QUESTIONS]
//
// Run it on a display with a window manager, which maximises the windows as a desktop does.
#include "bench/windows/runnerfixture.h"
#include "common/lessonrecord.h"
#include "runner/ui/runnerapp.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace {

// The lesson's file and the count the learner asks for.
class RunPrompts final : public common::Prompts {
public:
    RunPrompts(QString lesson, int questions) : m_lesson(std::move(lesson)), m_questions(questions) {}
    common::Answer message(const QString&, const QString&, common::Buttons, common::Icon) override
    {
        return common::Answer::Ok;
    }
    QString input(const QString&, const QString&, const QString&) override
    {
        return QString::number(m_questions);
    }
    std::optional<QString> openFile(const common::OpenFileRequest&) override { return m_lesson; }

private:
    QString m_lesson;
    int m_questions;
};

bool writeLesson(const QString& path, int questions)
{
    QByteArray bytes;
    lesson::LessonRecord header;
    header.setText(lesson::Title, QStringLiteral("Spelling Bee"));
    header.setText(lesson::FontSize, QStringLiteral("28"));
    header.setText(lesson::TotalQuestions, QString::number(questions));
    bytes.append(header.bytes().data(), lesson::kRecordLength);
    for (int k = 1; k <= questions; ++k) {
        lesson::LessonRecord record;
        record.setText(lesson::Question, QStringLiteral("Day after today %1").arg(k));
        record.setText(lesson::CorrectAnswer, QStringLiteral("tomorrow %1").arg(k));
        record.setText(lesson::WrongAnswer1, QStringLiteral("tommorow"));
        record.setText(lesson::WrongAnswer2, QStringLiteral("tomorow"));
        record.setText(lesson::WrongAnswer3, QStringLiteral("tommorrow"));
        record.setText(lesson::QuestionNumber, QString::number(k));
        bytes.append(record.bytes().data(), lesson::kRecordLength);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void press(QWidget& window, Qt::Key key)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(u'a' + (key - Qt::Key_A))));
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, down.text());
    QApplication::sendEvent(target, &down);
    QApplication::sendEvent(target, &up);
}

// Each step after the windows had time to be mapped and drawn, as a learner's eyes wait for them,
// from the program's own event loop, as the learner's keys come.
void after(std::function<void()> step)
{
    QTimer::singleShot(150, std::move(step));
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int questions = args.value(2, QStringLiteral("45")).toInt();
    const auto done = [] {
        std::printf("peak_kb=%ld\n", peakKilobytes());
        QCoreApplication::quit();
    };
    if (args.value(1) == QLatin1String("bare")) {
        QLabel bare(QStringLiteral("Bare window"));
        bare.showMaximized();
        after(done);
        return app.exec();
    }
    if (args.value(1) != QLatin1String("run")) {
        std::fprintf(stderr, "usage: runmemory bare|run [QUESTIONS]\n");
        return 2;
    }
    bench::Services fakes;
    const QString lesson = fakes.historyFolder.filePath(QStringLiteral("lesson.txt"));
    if (!writeLesson(lesson, questions))
        return 1;
    RunPrompts prompts(lesson, questions);
    runner::RunnerServices services{prompts,     fakes.clock,   fakes.random,           fakes.printer,
                                    fakes.sound, fakes.history, lesson::posixFileOps(), [] {}};
    runner::RunnerApp run(services);
    run.showWelcome();
    std::function<void()> answer = [&] {
        if (run.results())
            return after(done);
        if (!run.questions()) {
            QCoreApplication::exit(1);
            return;
        }
        runner::QuestionWindow& window = *run.questions();
        press(window, Qt::Key(Qt::Key_A + run.state().CorrectPosition - 1));
        press(window, Qt::Key_N);
        after(answer);
    };
    after([&] {
        run.welcome()->continueChosen();
        after(answer);
    });
    return app.exec();
}
