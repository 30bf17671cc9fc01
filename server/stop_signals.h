// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets SIGTERM and SIGINT end the event loop, so a stopping service finishes
// the request at hand and closes its database cleanly.
void quitOnStopSignals();
