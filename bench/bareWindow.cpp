// SPDX-License-Identifier: GPL-3.0-or-later
// A bare window of 50 plain Qt widgets of the kinds Lumiweave's window holds, in Qt's own look and
// at the same size: what any such window costs to start, to compare Lumiweave's start-up with.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(782, 541);
    int placed = 0;
    const auto place = [&](QWidget* widget, int width, int height) {
        widget->setGeometry(8 + (placed % 6) * 128, 8 + (placed / 6) * 60, width, height);
        ++placed;
    };
    for (int i = 0; i < 4; ++i)
        place(new QGroupBox(QStringLiteral("Frame %1").arg(i), &window), 120, 50);
    for (int i = 0; i < 20; ++i)
        place(new QRadioButton(QStringLiteral("Option %1").arg(i), &window), 100, 17);
    for (int i = 0; i < 10; ++i)
        place(new QLineEdit(QStringLiteral("Text %1").arg(i), &window), 100, 19);
    for (int i = 0; i < 13; ++i)
        place(new QLabel(QStringLiteral("Label %1").arg(i), &window), 100, 17);
    for (int i = 0; i < 2; ++i)
        place(new QPushButton(QStringLiteral("Button %1").arg(i), &window), 65, 32);
    place(new QScrollBar(Qt::Horizontal, &window), 121, 17);
    window.showMaximized();
    return app.exec();
}
