// SPDX-License-Identifier: GPL-3.0-or-later

#include "markerRecords.h"

#include "Controls.h"
#include "controlNames.h"
#include "frequency.h"
#include "numberText.h"
#include "records/lightReading.h"
#include "records/ratioReading.h"

#include <QCoreApplication>
#include <QLineF>
#include <cmath>

namespace {

// Markers are dots of a few pixels; a hand on a mouse or a projector's pointer needs a little more.
constexpr double pointingSlack = 2;

} // namespace

std::optional<MarkerRecord> finishedRunRecord(int run, const Controls& controls) {
    const QString written = controls.getText(ctl::nPomer);
    if (written == ratioText(std::nullopt))
        return std::nullopt;
    const QString frequencyText = controls.getText(ctl::nKmitocet);
    const double kinks = textToNumber(controls.getText(ctl::nPocet));
    const auto marker =
        dispersionMarker(kinks, textToNumber(written), classifyFrequency(frequencyText));
    if (!marker)
        return std::nullopt;
    return MarkerRecord{run,
                        static_cast<int>(kinks),
                        static_cast<int>(textToNumber(controls.getText(ctl::nTrajektorie))),
                        frequencyText,
                        written,
                        *marker};
}

FinishedRun finishedRun(int run, const Controls& controls, const RunOutcome& outcome,
                        std::chrono::nanoseconds duration) {
    return {run,
            static_cast<int>(textToNumber(controls.getText(ctl::nPocet))),
            static_cast<int>(textToNumber(controls.getText(ctl::nTrajektorie))),
            controls.getText(ctl::nKmitocet),
            outcome.ratio,
            outcome.resultantLength,
            std::chrono::duration<double>(duration).count()};
}

QString describeRun(const MarkerRecord& record) {
    // One pass over the pattern: a typed frequency text may itself hold "%5".
    const double ratio = textToNumber(record.ratioText);
    // The counts take the language's plural forms (Czech: 1 zlom, 2 až 4 zlomy, 0 and 5 or more
    // zlomů) from its catalogue.
    return QCoreApplication::translate("markerRecords",
                                       "Běh %1: %2, %3, %4, poměr %5, relativní pravděpodobnost %6")
        .arg(QString::number(record.run),
             QCoreApplication::translate("markerRecords", "%n zlomů", nullptr, record.kinks),
             QCoreApplication::translate("markerRecords", "%n tras", nullptr, record.paths),
             lightForReading(record.frequencyText,
                             QCoreApplication::translate("markerRecords", "světlo")),
             ratioForReading(ratio), probabilityForReading(ratio));
}

double markerReach(const DispersionMarker& marker) {
    // The dot reaches half the pen's width beyond its radius.
    return marker.radius + marker.penWidth / 2.0 + pointingSlack;
}

std::vector<MarkerRecord> markersAt(const std::vector<MarkerRecord>& records, QPointF point) {
    std::vector<MarkerRecord> found;
    for (const MarkerRecord& record : records) {
        const DispersionMarker& m = record.marker;
        if (QLineF(point, QPointF(m.x, m.y)).length() <= markerReach(m))
            found.push_back(record);
    }
    return found;
}
