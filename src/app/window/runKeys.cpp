// SPDX-License-Identifier: GPL-3.0-or-later

#include "runKeys.h"

// Sorts a key press into a run action, with Ctrl, Alt and Meta ruled out before the key is looked
// at. Shift changes only PageDown, PageUp and Right, so Shift+F5 starts a run just as F5 does.
RunKey runKeyOf(int key, Qt::KeyboardModifiers modifiers, bool intoText) {
    modifiers &= ~Qt::KeypadModifier;
    // Keys with Ctrl, Alt or Meta are shortcuts of their own, never run keys.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return RunKey::None;
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (key) {
    case Qt::Key_Escape:
        return RunKey::Stop;
    case Qt::Key_P:
    case Qt::Key_Pause:
        return RunKey::PauseOrGoOn;
    case Qt::Key_B:
    case Qt::Key_Period:
        // P has no such exception: it pauses or goes on even when intoText is true.
        return intoText ? RunKey::None : RunKey::PauseOrGoOn;
    case Qt::Key_PageDown:
        return shift ? RunKey::Step : RunKey::Next;
    case Qt::Key_PageUp:
        return shift ? RunKey::None : RunKey::Back;
    case Qt::Key_Right:
        return shift ? RunKey::None : RunKey::Right;
    case Qt::Key_F5:
        return RunKey::Start;
    default:
        return RunKey::None;
    }
}
