// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dispersion.h"
#include "records/finishedRuns.h"
#include "runPathSum.h"

#include <QPointF>
#include <QString>
#include <chrono>
#include <optional>
#include <vector>

class Controls;

// One finished run of the lesson that put a marker on the dispersion chart.
struct MarkerRecord {
    int run; // its number in the lesson, from 1
    int kinks;
    int paths;
    QString frequencyText; // "1", the text of 0.5, or a factor the user typed
    QString ratioText;     // nPomer's text as the run left it
    DispersionMarker marker;
};

// The record of a run that has just ended normally, read from the settings and nPomer; none when
// the run drew no marker.
std::optional<MarkerRecord> finishedRunRecord(int run, const Controls& controls);

// The table's record of a run that has just ended normally, marker or not.
FinishedRun finishedRun(int run, const Controls& controls, const RunOutcome& outcome,
                        std::chrono::nanoseconds duration);

// "Běh 3: 8 zlomů, 100 tras, modré světlo, poměr 2,92, relativní pravděpodobnost 0,12".
QString describeRun(const MarkerRecord& record);

// How far from its centre a marker answers the pointer.
double markerReach(const DispersionMarker& marker);
// The records whose marker shows at this point of the canvas, in the order of their runs.
std::vector<MarkerRecord> markersAt(const std::vector<MarkerRecord>& records, QPointF point);
