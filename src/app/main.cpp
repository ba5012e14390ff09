#include "app/Window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Window window;
    window.showMaximized();
    return app.exec();
}
