// The floor for start-up figures: a Qt Widgets window of a given size showing one line of text
// (any window that shows text pays for setting up the fonts), and nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QLabel window(QStringLiteral("Bare window"));
    window.resize(args.value(1, QStringLiteral("640")).toInt(), args.value(2, QStringLiteral("480")).toInt());
    window.show();
    return app.exec();
}
