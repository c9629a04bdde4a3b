#include <QApplication>
#include <QWidget>

// The yardstick for the programs' start-up: an empty Qt window and nothing else.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.show();
    return app.exec();
}
