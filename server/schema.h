// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "database_address.h"

#include <QSqlDatabase>
#include <QString>

// The tables of the list, one numbered schema for both databases. Each step
// brings a database from the version before it to its own number.
namespace Schema {

inline constexpr int CurrentVersion = 2;

enum class Readiness { Ready, Failed, TooNew };

// Creates or upgrades the tables of an open database in one transaction.
// TooNew: the database was written by a later server, which this one must
// not touch.
Readiness migrate(QSqlDatabase &database, DatabaseAddress::Kind kind, QString *problem);

} // namespace Schema
