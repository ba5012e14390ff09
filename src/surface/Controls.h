// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// The operations the program performs on the window's controls, which are named by their
// object names (see controlNames.h).
class Controls {
  public:
    virtual ~Controls() = default;

    virtual void setVisible(const QString& control, bool shown) = 0;
    // Moves a label's top-left corner, in the canvas's current unit.
    virtual void setPosition(const QString& label, float left, float top) = 0;
    virtual QString getText(const QString& textBox) const = 0;
    // The box's text whenever it is called, the box found once: for a reader that asks again and
    // again, as a run does for its settings.
    virtual std::function<QString()> textReader(const QString& textBox) const {
        return [this, textBox] { return getText(textBox); };
    }
    virtual void setText(const QString& textBox, const QString& text) = 0;
    virtual bool isSelected(const QString& optionButton) const = 0;
    // Selects the button in its group and runs its Click handler before returning.
    virtual void select(const QString& optionButton) = 0;
    virtual std::int16_t scrollValue(const QString& scrollBar) const = 0;
    virtual void closeWindow() = 0;
};
