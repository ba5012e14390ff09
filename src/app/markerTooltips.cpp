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
        QRect area;
        for (const MarkerRecord& record : found) {
            lines << describeRun(record);
            const QPoint centre(qRound(record.marker.x), qRound(record.marker.y));
            area |= QRect(centre - QPoint(4, 4), QSize(9, 9));
        }
        // The tip goes when the pointer leaves the markers it tells of.
        QToolTip::showText(help->globalPos(), lines.join(u'\n'), &window_, area);
        return true;
    }

  private:
    Window& window_;
};

} // namespace

void installMarkerTooltips(Window& window) {
    window.installEventFilter(new MarkerTooltips(window));
}
