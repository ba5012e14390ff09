// SPDX-License-Identifier: GPL-3.0-or-later

#include "ratioReading.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

QString ratioForReading(std::optional<double> ratio) {
    if (!ratio)
        return QCoreApplication::translate("ratioReading", "nedefinováno");
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // From 1000 on (a run's ratio so far, early in a stepped run) three digits would need an
    // exponent, which a class does not read: whole numbers then, rounded to three digits.
    if (std::abs(*ratio) >= 1000) {
        const double unit = std::pow(10.0, std::floor(std::log10(std::abs(*ratio))) - 2);
        return locale.toString(std::round(*ratio / unit) * unit, 'f', 0);
    }
    return locale.toString(*ratio, 'g', 3);
}

QString probabilityForReading(std::optional<double> ratio) {
    if (!ratio)
        return ratioForReading(ratio);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(1 / (*ratio * *ratio), 'f', 2);
}
