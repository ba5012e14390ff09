// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The help window's text, as HTML, in the language installed (Czech without a catalogue): the
// diagrams, the controls, the keys and three settings to start a lesson with.
QString helpHtml();
