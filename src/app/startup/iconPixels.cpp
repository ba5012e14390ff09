// SPDX-License-Identifier: GPL-3.0-or-later
// Run by the build: writes the pixels of the window icon's PNG as a C++ header, so that the
// program sets its icon without reading an image file, which made Qt load its image plugins at
// every start. Usage: iconPixels ICON.png HEADER.h
#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: iconPixels ICON.png HEADER.h\n", stderr);
        return 2;
    }
    const QString png = QString::fromLocal8Bit(argv[1]);
    const QImage icon = QImage(png).convertToFormat(QImage::Format_ARGB32);
    if (icon.isNull()) {
        std::fprintf(stderr, "iconPixels: cannot read %s as an image\n", argv[1]);
        return 1;
    }
    QByteArray text;
    text += "// Made by the build from " + png.section(u'/', -1).toUtf8() +
            " (src/app/startup/iconPixels.cpp).\n#pragma once\n\n#include <cstdint>\n\n";
    text += "inline constexpr int windowIconWidth = " + QByteArray::number(icon.width()) + ";\n";
    text += "inline constexpr int windowIconHeight = " + QByteArray::number(icon.height()) + ";\n";
    text += "// Row by row, each pixel 0xAARRGGBB (QImage::Format_ARGB32).\n";
    text += "inline constexpr std::uint32_t windowIconPixels[] = {\n";
    for (int y = 0; y < icon.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(icon.constScanLine(y));
        for (int x = 0; x < icon.width(); ++x)
            text += "0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') +
                    (x % 8 == 7 ? ",\n" : ", ");
    }
    text += "};\n";
    QSaveFile header(QString::fromLocal8Bit(argv[2]));
    if (!header.open(QIODevice::WriteOnly) || header.write(text) != text.size() ||
        !header.commit()) {
        std::fprintf(stderr, "iconPixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
