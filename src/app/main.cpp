// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Window.h"
#include "app/applicationIdentity.h"
#include "app/classicLook.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    declareApplicationIdentity();
    applyClassicLook();
    Window window;
    window.showMaximized();
    return app.exec();
}
