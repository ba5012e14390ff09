// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/applicationIdentity.h"

#include "windowIconPixels.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

void declareApplicationIdentity() {
    // The window's WM_CLASS takes its class from the application name, and the launcher's
    // StartupWMClass names that class: fixed here, so a renamed or relinked binary still groups.
    QGuiApplication::setApplicationName(QStringLiteral("lumiweave"));
    // The launcher's file name: Wayland's app id and the desktop-file hints on X.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lumiweave.Lumiweave"));
    // The launcher's icon, its pixels built into the binary (windowIconPixels.h, made from the
    // PNG by the build): no image file is read and none of Qt's image plugins is loaded.
    const QImage icon(reinterpret_cast<const uchar*>(windowIconPixels), windowIconWidth,
                      windowIconHeight, QImage::Format_ARGB32);
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}
