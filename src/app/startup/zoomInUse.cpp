// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/zoomInUse.h"

#include <QSettings>
#include <memory>

namespace {

ZoomInUse inUse;

// Named here rather than by the application object: the remembered zoom is read before it exists.
std::unique_ptr<QSettings> programSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("lumiweave"), QStringLiteral("lumiweave"));
}

const QString zoomKey = QStringLiteral("zoom");

} // namespace

ZoomInUse zoomInUse() {
    return inUse;
}

void setZoomInUse(const ZoomInUse& zoom) {
    inUse = zoom;
}

QString zoomText(const Zoom& zoom) {
    return zoom.fit ? QStringLiteral("fit") : QString::number(zoom.factor);
}

std::optional<Zoom> rememberedZoom() {
    const QString text = programSettings()->value(zoomKey).toString();
    if (text == QStringLiteral("fit"))
        return Zoom{true, 0};
    // A hand-edited or damaged value is read as --zoom reads it, and left out when it is no zoom.
    if (const std::optional<double> factor = zoomFromText(text))
        return Zoom{false, *factor};
    return std::nullopt;
}

void rememberZoom(const Zoom& zoom) {
    programSettings()->setValue(zoomKey, zoomText(zoom));
}
