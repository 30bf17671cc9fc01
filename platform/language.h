// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The languages of the texts (`language`).
namespace lang {
constexpr int16_t English = 0;
constexpr int16_t Serbian = 1;
// Whether `language` is one of the two; some windows show nothing for any other value.
constexpr bool known(int16_t language) { return language == English || language == Serbian; }
} // namespace lang
