// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// The list's database reached directly, beside the server: to fill it before
// a load and to count what a load left in it.
class ScoreListDatabase {
public:
    using SetUp = std::function<void(QSqlDatabase &)>;

    // driver: QSQLITE or QPSQL; setUp names the file or the server.
    ScoreListDatabase(QString driver, SetUp setUp) : driver_(std::move(driver)), setUp_(std::move(setUp)) {}

    // Adds `rows` results of other players in one statement, into the tables
    // the server created. Their games start at FirstPreloadedGame, their
    // names with "player ". Reports
    // false with the reason in *problem.
    bool preload(qint64 rows, QString *problem) const;

    struct Stored {
        int count = 0; // rows under the name
        int score = 0; // the highest of them
    };
    // The rows under each name starting with `prefix`; empty with the reason
    // in *problem when the database could not be read.
    QHash<QString, Stored> rowsByName(const QString &prefix, QString *problem) const;

    // The games of preloaded rows start here.
    static constexpr qint64 FirstPreloadedGame = 1'500'000'000;

private:
    bool withDatabase(const std::function<bool(QSqlDatabase &)> &work, QString *problem) const;

    QString driver_;
    SetUp setUp_;
};
