// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// Where the scores are kept, as given on the command line:
//   sqlite:PATH
//   postgresql://user@host[:port]/database[?connect_timeout=N&sslmode=MODE&host=SOCKETFOLDER]
// A password is refused here, where anyone on the machine reads it in the
// process list: it comes the usual PostgreSQL way (PGPASSWORD or a password
// file), which the driver reads itself.
struct DatabaseAddress {
    enum class Kind { SQLite, PostgreSQL };
    Kind kind = Kind::SQLite;
    QString path; // SQLite file
    QString host; // PostgreSQL: a name, an address or a socket folder
    int port = 5432;
    QString user;
    QString database;
    QString connectOptions; // for the QPSQL driver, "key=value;key=value"

    QString describe() const;
};

// Nothing, with the reason in *problem, when the text is not a usable address.
std::optional<DatabaseAddress> parseDatabaseAddress(const QString &text, QString *problem);
