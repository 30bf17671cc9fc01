// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/development_mode.h"

// Development mode as the build decided it: the CMake option
// ZANDREL_DEVELOPMENT_MODE, off in every normal build.
class BuildDevelopmentMode final : public DevelopmentMode {
public:
    bool active() const override { return ZANDREL_DEVELOPMENT_MODE; }
};
