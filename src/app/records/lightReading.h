// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A run's light as the lesson's tools name it: "modré" or "červené", followed by noun where one
// is given ("modré světlo"), and any other frequency text as it was typed ("kmitočet 1,7").
QString lightForReading(const QString& frequencyText, const QString& noun = {});
