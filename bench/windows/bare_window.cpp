// A bare Qt window, maximised, that the programs' start-up is measured against.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.showMaximized();
    return app.exec();
}
