// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/applicationIdentity.h"

#include <QGuiApplication>
#include <QIcon>

void declareApplicationIdentity() {
    // The window's WM_CLASS takes its class from the application name, and the launcher's
    // StartupWMClass names that class: fixed here, so a renamed or relinked binary still groups.
    QGuiApplication::setApplicationName(QStringLiteral("lumiweave"));
    // The launcher's file name: Wayland's app id and the desktop-file hints on X.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lumiweave.Lumiweave"));
    // Built into the binary, so the window has its icon from the build folder too.
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.lumiweave.Lumiweave.png")));
}
