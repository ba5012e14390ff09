/*
 * Words a frequency text for display: classifyFrequency chooses between two translated colour
 * names, and a text that is neither light is quoted as it stands, with the noun left out.
 */
#include <QCoreApplication>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lightReading.h"

#include "frequency.h"

QString lightForReading(const QString& frequencyText, const QString& noun) {
    QString colour;
    switch (classifyFrequency(frequencyText)) {
    case Light::Blue:
        colour = QCoreApplication::translate("lightReading", "modré");
        break;
    case Light::Red:
        colour = QCoreApplication::translate("lightReading", "červené");
        break;
    case Light::Other:
        return QCoreApplication::translate("lightReading", "kmitočet %1").arg(frequencyText);
    }
    return noun.isEmpty() ? colour : colour + u' ' + noun;
}
