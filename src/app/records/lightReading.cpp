// SPDX-License-Identifier: GPL-3.0-or-later

#include "lightReading.h"

#include "frequency.h"

QString lightForReading(const QString& frequencyText, const QString& noun) {
    QString colour;
    switch (classifyFrequency(frequencyText)) {
    case Light::Blue:
        colour = QStringLiteral("modré");
        break;
    case Light::Red:
        colour = QStringLiteral("červené");
        break;
    case Light::Other:
        return QStringLiteral("kmitočet %1").arg(frequencyText);
    }
    return noun.isEmpty() ? colour : colour + u' ' + noun;
}
