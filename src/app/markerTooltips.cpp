// SPDX-License-Identifier: GPL-3.0-or-later

#include "markerTooltips.h"

#include "app/Window.h"
#include "app/markerRecords.h"

#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>

namespace {

class MarkerTooltips final : public QObject {
  public:
    explicit MarkerTooltips(Window& window) : QObject(&window), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::ToolTip)
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        // The canvas lies at the window's origin and a run draws in its pixels.
        const std::vector<MarkerRecord> found = markersAt(window_.lesson().markers, help->pos());
        if (found.empty())
            return false;
        QStringList lines;
        QRectF area;
        for (const MarkerRecord& record : found) {
            lines << describeRun(record);
            const double reach = markerReach(record.marker);
            area |= QRectF(record.marker.x - reach, record.marker.y - reach, 2 * reach, 2 * reach);
        }
        // The tip goes when the pointer leaves the markers it tells of.
        QToolTip::showText(help->globalPos(), lines.join(u'\n'), &window_, area.toAlignedRect());
        return true;
    }

  private:
    Window& window_;
};

} // namespace

void installMarkerTooltips(Window& window) {
    window.installEventFilter(new MarkerTooltips(window));
}
