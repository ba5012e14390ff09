// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Controls.h"
#include "records/lessonRecord.h"

#include <QHash>
#include <QPointF>
#include <QString>

// The controls a run played again reads and writes: the settings it recorded, and whatever the
// runs and preview waves write, kept for the window to show once the lesson is rebuilt.
class ReplayControls final : public Controls {
  public:
    // What the next run reads.
    void setSettings(const RecordedSettings& settings);

    void setVisible(const QString& control, bool shown) override;
    void setPosition(const QString& label, float left, float top) override;
    QString getText(const QString& textBox) const override;
    void setText(const QString& textBox, const QString& text) override;
    bool isSelected(const QString& optionButton) const override;
    void select(const QString& optionButton) override;
    std::int16_t scrollValue(const QString& scrollBar) const override;
    void closeWindow() override {}

    // What was written, by control name.
    const QHash<QString, bool>& shown() const { return shown_; }
    const QHash<QString, QPointF>& positions() const { return positions_; }
    const QHash<QString, QString>& texts() const { return texts_; }

  private:
    QHash<QString, QString> texts_;
    QHash<QString, bool> shown_;
    QHash<QString, QPointF> positions_;
    RecordedSettings settings_;
};
