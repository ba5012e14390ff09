// SPDX-License-Identifier: GPL-3.0-or-later

#include "markerTooltips.h"

#include "lesson/lessonWindow.h"
#include "records/markerRecords.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>
#include <algorithm>

namespace {

// "… a další běh", "… a další 3 běhy", "… a dalších 95 běhů": the language's plural forms
// come from its catalogue (Czech's too).
QString earlierRuns(int count) {
    return QCoreApplication::translate("markerTooltips", "… a dalších %n běhů", nullptr, count);
}

class MarkerTooltips final : public QObject {
    Q_OBJECT

  public:
    explicit MarkerTooltips(LessonWindow& window) : QObject(&window.widget()), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_.widget() || event->type() != QEvent::ToolTip)
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        // The canvas lies at the window's origin and a run draws in its pixels.
        const std::vector<MarkerRecord> found = markersAt(window_.lesson().markers, help->pos());
        if (found.empty())
            return false;
        QRectF area;
        for (const MarkerRecord& record : found) {
            const double reach = markerReach(record.marker);
            area |= QRectF(record.marker.x - reach, record.marker.y - reach, 2 * reach, 2 * reach);
        }
        // The tip goes when the pointer leaves the markers it tells of.
        QToolTip::showText(help->globalPos(), markerTooltipText(found), &window_.widget(),
                           area.toAlignedRect());
        return true;
    }

  private:
    LessonWindow& window_;
};

} // namespace

QString markerTooltipText(const std::vector<MarkerRecord>& runs) {
    QStringList lines;
    // With 110 runs, 95 are only counted and the last 15 described. The size is made an int before
    // the subtraction: an unsigned one would wrap round to a huge number when there are fewer than
    // 15 runs.
    const int earlier = std::max(0, int(runs.size()) - tooltipRunsShown);
    if (earlier > 0)
        lines << earlierRuns(earlier);
    for (auto run = runs.begin() + earlier; run != runs.end(); ++run)
        lines << describeRun(*run);
    return lines.join(u'\n');
}

void installMarkerTooltips(LessonWindow& window) {
    window.widget().installEventFilter(new MarkerTooltips(window));
}

#include "markerTooltips.moc"
