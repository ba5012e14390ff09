// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <deque>
#include <functional>

class QEvent;

// Holds the user's input while a run blocks the window and applies it when the run has ended, in
// the order it was made and with the result it would have had at the idle window.
//
// Input is held where the window system's events reach a top-level window, after the toolkit has
// classified them (double clicks) and before any widget has seen them; it is applied by sending
// each event to that window again, one at a time. Mouse and wheel events are held as plain values
// and built anew when applied: the toolkit's own copy of a pointer event shares its point with
// the device's live point, which later input rewrites (a held press would be applied as a
// release). Window-system requests (repaints, the close button) are never held.
class InputHold final : public QObject {
  public:
    enum class Verdict {
        Hold, // applied after the run
        Pass, // delivered now
        Drop, // neither delivered nor applied
    };
    // Decides, for input during a run, what the plain rules would not: run keys, menus, drops.
    // Returns Hold to leave the event to the plain rules.
    using Rules = std::function<Verdict(QObject* receiver, QEvent* event)>;

    explicit InputHold(Rules rules);
    ~InputHold() override;

    // From now on, holds input.
    void start();
    // Stops holding and applies what is held, in order. Input applied here may start another
    // run, which holds what is made meanwhile behind what is still waiting here.
    void apply();
    // Stops holding and forgets what is held.
    void discard();
    bool holding() const { return holding_; }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    void hold(QObject* receiver, QEvent* event);

    Rules rules_;
    std::deque<std::function<void()>> held_;
    bool holding_ = false;
};
