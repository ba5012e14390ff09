// SPDX-License-Identifier: GPL-3.0-or-later

#include "systemColours.h"

#include "colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QColor systemColour(unsigned index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 16: // button shadow
        return palette.color(QPalette::Active, QPalette::Dark);
    case 15: // button face
        return palette.color(QPalette::Active, QPalette::Button);
    case 9: // text of an active title bar: no palette role, classic white
        return QColor(255, 255, 255);
    default:
        return QColor(0, 0, 0);
    }
}

} // namespace

QColor resolveColour(Colour colour) {
    if (colour & systemColourFlag)
        return systemColour(colour & 0xFFu);
    return QColor(colour & 0xFFu, (colour >> 8) & 0xFFu, (colour >> 16) & 0xFFu);
}
