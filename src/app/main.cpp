#include "app/Window.h"
#include "app/classicLook.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    applyClassicLook();
    Window window;
    window.showMaximized();
    return app.exec();
}
