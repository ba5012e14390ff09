// SPDX-License-Identifier: GPL-3.0-or-later

#include "classicLook.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QPalette>
#include <QStyleFactory>

namespace {

// The classic scheme: button face 192, shadow 128, white highlight; white text boxes.
QPalette classicPalette() {
    const QColor face(192, 192, 192);
    // The order is window text, button, light, dark, mid, text, bright text, base, window: the
    // face colour serves both buttons and window, and base is the white of the text boxes.
    QPalette palette(Qt::black, face, Qt::white, QColor(128, 128, 128), QColor(160, 160, 160),
                     Qt::black, Qt::white, Qt::white, face);
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // These must follow the calls above: setColor() without a group sets a role for all groups, so
    // a later ButtonText call would turn disabled captions black again.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    return palette;
}

// The family each of the window's faces is drawn with, found when the look is applied.
QHash<QString, QString> familyOfFace;

// The face where it is installed, else the first of its substitutes that is, else the face
// itself, for Qt to fall back from.
QString installedFamily(const QString& face, const QStringList& installed) {
    for (const QString& family : QStringList(face) + QFont::substitutes(face))
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return face;
}

} // namespace

QString classicFamily(const QString& face) {
    return familyOfFace.value(face, face);
}

void applyClassicLook() {
    // Free systems carry the Liberation fonts, drawn to the same metrics as these faces.
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    const QStringList installed = QFontDatabase::families();
    for (const QString& face : {QStringLiteral("Times New Roman"), QStringLiteral("Arial"),
                                QStringLiteral("MS Sans Serif")})
        familyOfFace.insert(face, installedFamily(face, installed));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QApplication::setPalette(classicPalette());
    QFont uiFont(classicFamily(QStringLiteral("MS Sans Serif")));
    uiFont.setPointSizeF(8);
    QApplication::setFont(uiFont);
}
