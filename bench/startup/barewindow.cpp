// The floor for start-up figures: a Qt Widgets main window of a given size with a menu bar and a
// line of text, as an ordinary program shows one, and nothing else. With "plain" it is a lone
// label instead, which sets up its fonts only after it is mapped.
//   barewindow WIDTH HEIGHT [plain]
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QSize size(args.value(1, QStringLiteral("640")).toInt(),
                     args.value(2, QStringLiteral("480")).toInt());
    QLabel plain(QStringLiteral("Bare window"));
    QMainWindow window;
    QWidget* shown = &plain;
    if (args.value(3) != QLatin1String("plain")) {
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.setCentralWidget(new QLabel(QStringLiteral("Bare window")));
        shown = &window;
    }
    shown->resize(size);
    shown->show();
    return app.exec();
}
