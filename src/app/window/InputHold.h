// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>

class QEvent;
class QWindow;

// Holds the user's input while a run blocks the window and applies it when the run has ended, so
// that it ends exactly as the same input made at the idle window after the run.
//
// Input is held where the window system's events reach a top-level window, before any widget
// has seen them, as plain values: what was done, where on the screen, with which buttons and
// keys, and when. It is applied through Qt's own entry for window-system input, one event at a
// time, so that Qt decides everything again as it would at the idle window: which window gets
// it (the one under the pointer, the popup that grabs the pointer, the focused window, the
// window a button was pressed in), double clicks (from the events' times), shortcuts, menus
// closed by a click, and windows a modal dialog blocks. Between two events the event loop runs
// as it would between a user's movements: controls repaint (a line edit scrolls its text), and a
// window that the previous event opened or closed is waited for until the window system has
// given it the focus, so keys that follow reach it. While a mouse button is held, the events are
// applied with the time between them they were made with: pressing an arrow of a scroll bar
// repeats as long as it was held. Window-system requests (repaints, the close button) are never
// held.
class InputHold final : public QObject {
    Q_OBJECT

  public:
    enum class Verdict {
        Hold, // applied after the run
        Pass, // delivered now
        Drop, // neither delivered nor applied
    };
    // Decides, for input during a run, what the plain rules would not: run keys, menus, drops,
    // dialogs. Returns Hold to leave the event to the plain rules. A key is asked about twice:
    // first as a QEvent::ShortcutOverride (Pass lets it act as a shortcut now; anything else
    // leaves the shortcut to be looked up when the key is applied), then as the key press.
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
    bool applying() const { return applying_ > 0; }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    struct Held {
        unsigned long timestamp; // when it was made, by the window system's clock
        bool timed;              // made while a mouse button was held: keeps its time
        std::function<void(unsigned long shift)> apply;
    };

    void stopHolding();
    void hold(QObject* receiver, QEvent* event);
    void applyOne(const Held& next, const Held* previous, unsigned long shift);

    Rules rules_;
    std::deque<Held> held_;
    bool holding_ = false;
    int applying_ = 0; // nested applies (a run started by applied input applies its own)
    // The latest shortcut override was let through: its shortcut acts now.
    bool passShortcut_ = false;
    // Mouse buttons down in the input held so far.
    int buttonsHeldDown_ = 0;
    // Where the applied press of the buttons now down went.
    QPointer<QWindow> pressedIn_;
    // The latest time stamp of any input seen or applied, to keep applied times after it.
    unsigned long latest_ = 0;
};
