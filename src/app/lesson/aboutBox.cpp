// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutBox.h"

#include "lumiweaveVersion.h"
#include "shared/windowTitle.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QtGlobal>

QString aboutHtml() {
    return QCoreApplication::translate(
               "aboutBox", "<h2>Lumiweave %1</h2>"
                           "<p>Feynmanův obraz světla pro výuku: náhodné trasy fotonu, šipky fází, "
                           "Cornuova spirála a disperze.</p>"
                           "<p>Licence: GNU General Public License verze 3 nebo pozdější "
                           "(GPL-3.0-or-later). Program je svobodný software a šíří se bez "
                           "jakékoli záruky.</p>"
                           "<p><a href=\"%2\">%2</a></p>"
                           "<p>Qt %3</p>")
        .arg(QStringLiteral(LUMIWEAVE_VERSION), webAddress, QString::fromLatin1(qVersion()));
}

void showAbout(QWidget& window) {
    auto* box = new QMessageBox(QMessageBox::Information,
                                QCoreApplication::translate("aboutBox", "O programu Lumiweave"),
                                aboutHtml(), QMessageBox::Ok, &window);
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setTextFormat(Qt::RichText);
    box->setTextInteractionFlags(Qt::TextBrowserInteraction);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A window to read, not a question: it blocks nothing, so a remote's keys start a run from
    // it as from every window of the program.
    box->setWindowModality(Qt::NonModal);
    box->show();
}
