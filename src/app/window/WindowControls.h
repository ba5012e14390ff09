// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Controls.h"

// Operations on a named control look the widget up through find on every call; a missing name or
// wrong widget type ends in qFatal.
class QWidget;
class RasterCanvas;

// The control operations on the real window's widgets, found by their object names.
class WindowControls final : public Controls {
  public:
    WindowControls(QWidget& window, const RasterCanvas& canvas);

    void setVisible(const QString& control, bool shown) override;
    // Takes canvas units: at 1.5 pixels per unit, left 101 gives 151.5, rounded to pixel 152.
    void setPosition(const QString& label, float left, float top) override;
    QString getText(const QString& textBox) const override;
    // The returned reader holds a bare pointer, so it must not outlive the box.
    std::function<QString()> textReader(const QString& textBox) const override;
    void setText(const QString& textBox, const QString& text) override;
    bool isSelected(const QString& optionButton) const override;
    void select(const QString& optionButton) override;
    std::int16_t scrollValue(const QString& scrollBar) const override;
    void closeWindow() override;

  private:
    template <typename T> T& find(const QString& name) const;

    QWidget& window_;
    const RasterCanvas& canvas_;
};
