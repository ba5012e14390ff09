// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ties the running window to its launcher: the names that docks and taskbars match it by, and the
// icon they show for it. Called once, right after the application object is made.
void declareApplicationIdentity();
