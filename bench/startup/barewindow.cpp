// The floors for start-up figures: a plain Qt widget of a given size, shown as a window, and nothing
// else in it; and with --text, a label of that size that shows a line of text, the fair floor for a
// program that shows text (it loads the font database and a font, as every program that draws a
// word must).
//   barewindow WIDTH HEIGHT [--text]
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    std::unique_ptr<QWidget> window;
    if (args.contains(QStringLiteral("--text")))
        window = std::make_unique<QLabel>(QStringLiteral("A bare window with a line of text"));
    else
        window = std::make_unique<QWidget>();
    window->resize(args.value(1, QStringLiteral("640")).toInt(),
                   args.value(2, QStringLiteral("480")).toInt());
    window->show();
    return app.exec();
}
