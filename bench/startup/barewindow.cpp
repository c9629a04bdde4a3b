// The floor for start-up figures: a Qt Widgets window of a given size and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QWidget window;
    window.resize(args.value(1, QStringLiteral("640")).toInt(), args.value(2, QStringLiteral("480")).toInt());
    window.show();
    return app.exec();
}
