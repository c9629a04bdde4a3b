// Shows one window of the programs on the display, as the programs show it, for framewatch to
// time from X events. Prints the window's X id on a line of its own once the window is shown.
//
//   windowhost bare|question|welcome|results|editor [FONT_POINTS] [--grab FILE [--after WxH]]
//
// With --grab the window is drawn once into FILE (PNG) instead, with random numbers that are always
// the same, so that two builds can be compared picture by picture; with --after it is drawn at
// WxH first, so that what a window keeps from an earlier size is compared too.
//
// bare: a plain label of the question window's size, the floor; N and A change its text, as they
// change the question window's. question: the question window on a lesson of 50 questions at the
// lesson font FONT_POINTS (default 24), so that N shows a new question many times over.
#include "bench/windows/runnerfixture.h"
#include "common/fileops.h"
#include "editor/ui/editorwindow.h"
#include "runner/ui/questionwindow.h"
#include "runner/ui/resultswindow.h"
#include "runner/ui/welcomewindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/signalfd.h>

namespace {

class BareLabel final : public QLabel {
public:
    BareLabel() : QLabel(QStringLiteral("Bare window")) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        setText(QStringLiteral("Bare window %1").arg(++m_presses));
        event->accept();
    }

private:
    int m_presses = 0;
};

// The middle of every range, every time: the same question, rotation and colours in every build.
class StillRandom final : public common::RandomSource {
public:
    void seedFromClock() override {}
    double next() override { return 0.5; }
};

// The watchers end the window with SIGTERM: it then quits as a closed program does, so that its
// history folder goes with it instead of staying behind in the temporary folder.
sigset_t terminateSignal()
{
    sigset_t terminate;
    sigemptyset(&terminate);
    sigaddset(&terminate, SIGTERM);
    return terminate;
}

void quitOnTerminate(QApplication& app)
{
    const sigset_t terminate = terminateSignal();
    const int fd = ::signalfd(-1, &terminate, SFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
}

} // namespace

int main(int argc, char** argv)
{
    // Blocked before Qt starts its threads, which keep the mask: the signal is read from a descriptor.
    const sigset_t terminate = terminateSignal();
    ::sigprocmask(SIG_BLOCK, &terminate, nullptr);
    QApplication app(argc, argv);
    quitOnTerminate(app);
    const QStringList args = QCoreApplication::arguments();
    const QString kind = args.value(1);
    const double points = args.value(2, QStringLiteral("24")).toDouble();
    const qsizetype grab = args.indexOf(QStringLiteral("--grab"));

    bench::Services fakes;
    StillRandom still;
    runner::RunnerServices services{fakes.prompts,
                                    fakes.clock,
                                    grab > 0 ? static_cast<common::RandomSource&>(still) : fakes.random,
                                    fakes.printer,
                                    fakes.sound,
                                    fakes.history,
                                    lesson::posixFileOps(),
                                    [] {}};
    runner::SessionState state =
        kind == QLatin1String("results") ? bench::finishedRun(99, 20) : bench::questionRun(50, points);
    runner::QuestionBank bank = bench::questionBank(50);
    std::unique_ptr<QWidget> window;
    if (kind == QLatin1String("bare")) {
        window = std::make_unique<BareLabel>();
        window->showMaximized();
    } else if (kind == QLatin1String("question")) {
        window = std::make_unique<runner::QuestionWindow>(state, bank, services);
    } else if (kind == QLatin1String("welcome")) {
        window = std::make_unique<runner::WelcomeWindow>(state, bank, services);
    } else if (kind == QLatin1String("results")) {
        window = std::make_unique<runner::ResultsWindow>(state, services);
    } else if (kind == QLatin1String("editor")) {
        window = std::make_unique<editor::EditorWindow>(lesson::posixFileOps(), fakes.prompts, [] {});
        window->showMaximized();
    } else {
        std::fprintf(stderr, "usage: windowhost bare|question|welcome|results|editor [FONT_POINTS] [--grab "
                             "FILE [--after WxH]]\n");
        return 2;
    }
    if (grab > 0) {
        const qsizetype after = args.indexOf(QStringLiteral("--after"));
        if (after > 0) {
            const QStringList size = args.value(after + 1).split(u'x');
            window->resize(size.value(0).toInt(), size.value(1).toInt());
            QCoreApplication::processEvents();
            window->grab();
        }
        // The whole screen, as a window manager maximises it.
        window->resize(window->screen()->size());
        QCoreApplication::processEvents();
        return window->grab().save(args.value(grab + 1), "PNG") ? 0 : 1;
    }
    std::printf("window=%llu\n", static_cast<unsigned long long>(window->winId()));
    std::fflush(stdout);
    return app.exec();
}
