// SPDX-License-Identifier: GPL-3.0-or-later

#include "largerThanScreenNotice.h"

#include <QCoreApplication>
#include <QMessageBox>

// Reports without holding up the start: open() shows the box modal to the window and returns at
// once, so main can go on to the event loop that serves it.
void showLargerThanScreenNotice(QWidget& window) {
    auto* box = new QMessageBox(
        QMessageBox::Information,
        QCoreApplication::translate("largerThanScreenNotice", "Okno je větší než obrazovka"),
        QCoreApplication::translate(
            "largerThanScreenNotice",
            "Okno se na obrazovku nevejde ani bez zvětšení. Tlačítka Start a Konec mohou ležet "
            "mimo obrazovku: běh spustíte klávesou PageDown, program ukončíte zavřením okna."),
        QMessageBox::Ok, &window);
    box->setObjectName(QStringLiteral("largerThanScreenNotice"));
    // Nobody keeps the pointer, so closing the box frees it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
