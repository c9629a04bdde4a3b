// The floor for start-up figures: a plain Qt widget of a given size, shown as a window, and
// nothing else in it.
//   barewindow WIDTH HEIGHT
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
