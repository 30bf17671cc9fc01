// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A busy site: two zandrel-scores instances on one PostgreSQL behind a real
// nginx with the README's configuration. Many players, each from an address
// of its own, submit at once; every acknowledged result must be listed
// exactly once, with a place that fits the order the results came in, and
// the limit per address must hold for both instances together, even while
// one instance is killed outright.
#include "http_exchange.h"
#include "score_list_database.h"
#include "scores_program.h"
#include "throwaway_nginx.h"
#include "throwaway_postgres.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <functional>

namespace {

const QString NamePrefix = QStringLiteral("crowd ");
// nginx takes ten submissions of an address at once, then one every six seconds.
constexpr int Burst = 10;
constexpr qint64 RefillMs = 6000;
// The game needs the place up to the first one off the list.
constexpr qint64 PlaceCap = 101;
constexpr int CrowdLimitMs = 180'000;

struct Submission {
    QString name;
    int score = 0;
    qint64 game = 0;
    bool repeat = false; // the player's first result sent again
};

struct Exchange {
    Submission submission;
    qint64 sentAt = 0; // positions in the order of events
    qint64 answeredAt = 0;
    HttpConnection::Response reply;

    bool stored() const { return reply.ok && reply.body.startsWith("sve u redu###OK"); }
    bool alreadyListed() const { return reply.ok && reply.body == "sve u redu###vec je na listi"; }
    bool refused() const { return reply.ok && reply.body == "sve u redu###greska"; }
    qint64 place() const { return reply.body.mid(int(sizeof("sve u redu###OK")) - 1).toLongLong(); }
};

// Players, each on its own loopback address and kept-open connection, each
// sending its submissions one after the other; all players at once.
class Crowd {
public:
    using Progress = std::function<void(const std::vector<Exchange> &)>;

    Crowd(quint16 port, int players, int freshEach, bool repeatFirst) {
        for (int player = 0; player < players; ++player) {
            std::vector<Submission> script;
            for (int k = 0; k < freshEach; ++k) {
                const qint64 index = qint64(player) * freshEach + k;
                // Every score different, so that every place is unambiguous.
                script.push_back({NamePrefix + QStringLiteral("%1-%2").arg(player).arg(k),
                                  int(1 + (index * 7919) % 100'003), 1000 + index, false});
            }
            if (repeatFirst)
                script.push_back({script.front().name, script.front().score, script.front().game, true});
            players_.push_back(std::make_unique<Player>(
                port, QHostAddress(QStringLiteral("127.0.1.%1").arg(player + 1)), std::move(script)));
        }
    }

    // Runs every player to its end; progress sees each answer as it comes.
    std::vector<Exchange> run(const Progress &progress = {}) {
        QEventLoop loop;
        int running = int(players_.size());
        for (auto &player : players_)
            player->next(*this, progress, [&] {
                if (--running == 0)
                    loop.quit();
            });
        QTimer::singleShot(CrowdLimitMs, &loop, &QEventLoop::quit);
        if (running > 0)
            loop.exec();
        EXPECT_EQ(running, 0) << "players still waiting for an answer";
        return exchanges_;
    }

private:
    struct Player {
        Player(quint16 port, const QHostAddress &from, std::vector<Submission> script)
            : connection(QStringLiteral("127.0.0.1"), port, nullptr, from), script(std::move(script)) {}

        void next(Crowd &crowd, const Progress &progress, const std::function<void()> &finished) {
            if (done == script.size()) {
                finished();
                return;
            }
            const Submission &s = script[done];
            const qint64 sentAt = ++crowd.events_;
            connection.get("/getscore.asp?v=20007&n=" + QUrl::toPercentEncoding(s.name) +
                               "&s=" + QByteArray::number(s.score) + "&g=" + QByteArray::number(s.game) + "&l=eng",
                           [&crowd, this, s, sentAt, progress, finished](const HttpConnection::Response &reply) {
                               crowd.exchanges_.push_back({s, sentAt, ++crowd.events_, reply});
                               ++done;
                               if (progress)
                                   progress(crowd.exchanges_);
                               QTimer::singleShot(0, &connection, [&crowd, this, progress, finished] {
                                   next(crowd, progress, finished);
                               });
                           });
        }

        HttpConnection connection;
        std::vector<Submission> script;
        size_t done = 0;
    };

    std::vector<std::unique_ptr<Player>> players_;
    std::vector<Exchange> exchanges_;
    qint64 events_ = 0;
};

class ScaleOut : public ::testing::Test {
protected:
    static void SetUpTestSuite() { postgres_ = ThrowawayPostgres::start(&whyNoPostgres_); }
    static void TearDownTestSuite() { postgres_.reset(); }

    void SetUp() override {
        if (ThrowawayNginx::program().isEmpty())
            GTEST_SKIP() << "nginx is not installed (no nginx on the path); scripts/install-deps.sh installs it";
        if (!postgres_)
            GTEST_SKIP() << "PostgreSQL could not be started: " << whyNoPostgres_.toStdString();
        static int next = 0;
        const QString name = QStringLiteral("scale_%1").arg(++next);
        QString problem;
        address_ = postgres_->createDatabase(name, &problem);
        ASSERT_FALSE(address_.isEmpty()) << problem.toStdString();
        database_ = std::make_unique<ScoreListDatabase>(QStringLiteral("QPSQL"), [this, name](QSqlDatabase &db) {
            db.setHostName(QStringLiteral("127.0.0.1"));
            db.setPort(postgres_->port());
            db.setUserName(QStringLiteral("postgres"));
            db.setDatabaseName(name);
        });
        QList<quint16> ports;
        for (QProcess &instance : instances_) {
            QByteArray said;
            // The limit is nginx's, for all instances together.
            ports << startScoresProgram(instance, QStringLiteral(ZANDREL_SCORES_PROGRAM),
                                        {"--database", address_, "--limit", "0", "--trusted-proxy", "127.0.0.1"},
                                        &said);
            ASSERT_NE(ports.last(), 0) << said.toStdString();
        }
        nginx_ = ThrowawayNginx::start(ports, &problem);
        ASSERT_TRUE(nginx_) << problem.toStdString();
    }

    void TearDown() override {
        nginx_.reset();
        for (QProcess &instance : instances_) {
            if (instance.state() != QProcess::NotRunning) {
                EXPECT_EQ(stopScoresProgram(instance), 0);
            }
        }
    }

    // The log lines of an instance so far.
    QByteArray log(int instance) {
        logs_[instance] += instances_[instance].readAllStandardError();
        return logs_[instance];
    }
    int submissionsServed(int instance) { return int(log(instance).count("GET /getscore.asp 200")); }

    QHash<QString, ScoreListDatabase::Stored> storedRows() {
        QString problem;
        QHash<QString, ScoreListDatabase::Stored> rows = database_->rowsByName(NamePrefix, &problem);
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        return rows;
    }

    // Every "###OK" is exactly one row; a submission answered otherwise is at
    // most one row; nothing is listed that nobody sent.
    void expectEveryAcknowledgedResultListedOnce(const std::vector<Exchange> &exchanges,
                                                 const QHash<QString, ScoreListDatabase::Stored> &rows) {
        QSet<QString> sent;
        for (const Exchange &e : exchanges) {
            sent.insert(e.submission.name);
            const int count = rows.value(e.submission.name).count;
            if (e.stored() || e.alreadyListed()) {
                EXPECT_EQ(count, 1) << e.submission.name.toStdString() << ": " << e.reply.body.toStdString();
            } else {
                EXPECT_LE(count, 1) << e.submission.name.toStdString();
            }
            if (e.submission.repeat) {
                EXPECT_FALSE(e.stored()) << "a repeat was stored again: " << e.submission.name.toStdString();
            }
        }
        for (auto row = rows.begin(); row != rows.end(); ++row)
            EXPECT_TRUE(sent.contains(row.key())) << "listed but never sent: " << row.key().toStdString();
    }

    // A place counts the results above it when it was stored: at least those
    // acknowledged before it was sent, at most all that are above it now.
    void expectPlacesConsistent(const std::vector<Exchange> &exchanges,
                                const QHash<QString, ScoreListDatabase::Stored> &rows) {
        std::vector<int> finalScores;
        for (const ScoreListDatabase::Stored &row : rows)
            finalScores.push_back(row.score);
        std::sort(finalScores.begin(), finalScores.end(), std::greater<>());
        for (const Exchange &e : exchanges) {
            if (!e.stored() || e.submission.repeat)
                continue;
            const int score = e.submission.score;
            qint64 lowest = 1;
            for (const Exchange &other : exchanges) {
                if (other.stored() && !other.submission.repeat && other.submission.score > score &&
                    other.answeredAt < e.sentAt)
                    ++lowest;
            }
            const qint64 highest =
                1 + (std::lower_bound(finalScores.begin(), finalScores.end(), score, std::greater<>()) -
                     finalScores.begin());
            const qint64 place = std::min(e.place(), PlaceCap);
            EXPECT_GE(place, std::min(lowest, PlaceCap)) << e.submission.name.toStdString();
            EXPECT_LE(place, std::min(highest, PlaceCap)) << e.submission.name.toStdString();
        }
    }

    // The page, read through nginx, shows the hundred best of the database in order.
    void expectPageListsTheBest(const QHash<QString, ScoreListDatabase::Stored> &rows) {
        std::vector<std::pair<int, QString>> best;
        for (auto row = rows.begin(); row != rows.end(); ++row)
            best.push_back({row->score, row.key()});
        std::sort(best.begin(), best.end(), std::greater<>());
        QStringList expected;
        for (size_t i = 0; i < best.size() && i < 100; ++i)
            expected << best[i].second;
        const HttpConnection::Response page = httpGet(nginx_->port(), "/zandrel/highscores.asp");
        EXPECT_EQ(page.status, 200);
        static const QRegularExpression cell(QStringLiteral("<td class=\"name\">(.*?)</td>"));
        QStringList listed;
        for (const QRegularExpressionMatch &match : cell.globalMatch(QString::fromUtf8(page.body)))
            listed << match.captured(1);
        EXPECT_EQ(listed.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    }

    static std::unique_ptr<ThrowawayPostgres> postgres_;
    static QString whyNoPostgres_;
    QString address_;
    std::unique_ptr<ScoreListDatabase> database_;
    QProcess instances_[2];
    QByteArray logs_[2];
    std::unique_ptr<ThrowawayNginx> nginx_;
};

std::unique_ptr<ThrowawayPostgres> ScaleOut::postgres_;
QString ScaleOut::whyNoPostgres_;

TEST_F(ScaleOut, TwoInstancesBehindNginxListEveryAcknowledgedResultOnce) {
    // Nine requests a player stay within nginx's burst.
    Crowd crowd(nginx_->port(), 48, Burst - 2, true);
    const std::vector<Exchange> exchanges = crowd.run();
    ASSERT_EQ(exchanges.size(), 48u * (Burst - 1));
    for (const Exchange &e : exchanges) {
        if (e.submission.repeat) {
            EXPECT_TRUE(e.alreadyListed()) << e.submission.name.toStdString() << ": " << e.reply.body.toStdString();
        } else {
            EXPECT_TRUE(e.stored()) << e.submission.name.toStdString() << ": " << e.reply.body.toStdString();
        }
    }
    const QHash<QString, ScoreListDatabase::Stored> rows = storedRows();
    EXPECT_EQ(rows.size(), 48 * (Burst - 2));
    expectEveryAcknowledgedResultListedOnce(exchanges, rows);
    expectPlacesConsistent(exchanges, rows);
    expectPageListsTheBest(rows);

    // Both instances took their share, and saw the players' own addresses
    // through nginx's X-Forwarded-For.
    EXPECT_GT(submissionsServed(0), 0);
    EXPECT_GT(submissionsServed(1), 0);
    EXPECT_TRUE(log(0).contains(" 127.0.1.") && log(1).contains(" 127.0.1.")) << log(0).left(400).toStdString();
}

TEST_F(ScaleOut, TheLimitPerAddressHoldsForBothInstancesTogether) {
    QElapsedTimer elapsed;
    elapsed.start();
    Crowd greedy(nginx_->port(), 1, Burst + 6, false);
    const std::vector<Exchange> exchanges = greedy.run();
    int stored = 0;
    for (const Exchange &e : exchanges) {
        EXPECT_TRUE(e.stored() || e.refused()) << e.reply.body.toStdString();
        stored += e.stored() ? 1 : 0;
    }
    // nginx lets one more through for every six seconds the run took.
    EXPECT_GE(stored, Burst);
    EXPECT_LE(stored, Burst + elapsed.elapsed() / RefillMs);
    EXPECT_TRUE(exchanges.back().refused());
    EXPECT_EQ(storedRows().size(), stored);
    // Each instance alone would have let every one of them through.
    EXPECT_GT(submissionsServed(0), 0);
    EXPECT_GT(submissionsServed(1), 0);

    // Another address is not held back by it.
    const HttpConnection::Response other =
        httpGet(nginx_->port(), "/getscore.asp?v=20007&n=other&s=5&g=99999999&l=eng");
    EXPECT_TRUE(other.body.startsWith("sve u redu###OK")) << other.body.toStdString();
}

TEST_F(ScaleOut, AnInstanceKilledDuringLoadLosesNothingAcknowledged) {
    Crowd crowd(nginx_->port(), 48, Burst - 2, true);
    int servedByTheOtherBefore = -1;
    const std::vector<Exchange> exchanges = crowd.run([&](const std::vector<Exchange> &so) {
        if (so.size() == 120) {
            servedByTheOtherBefore = submissionsServed(1);
            ::kill(pid_t(instances_[0].processId()), SIGKILL);
        }
    });
    instances_[0].waitForFinished(30000);
    ASSERT_EQ(instances_[0].state(), QProcess::NotRunning);
    EXPECT_EQ(instances_[0].exitStatus(), QProcess::CrashExit);
    ASSERT_GE(servedByTheOtherBefore, 0);
    ASSERT_EQ(exchanges.size(), 48u * (Burst - 1));

    const QHash<QString, ScoreListDatabase::Stored> rows = storedRows();
    expectEveryAcknowledgedResultListedOnce(exchanges, rows);
    expectPlacesConsistent(exchanges, rows);
    expectPageListsTheBest(rows);
    // The load went on through the instance that was left.
    EXPECT_GT(submissionsServed(1), servedByTheOtherBefore);
    int stored = 0;
    for (const Exchange &e : exchanges)
        stored += e.stored() ? 1 : 0;
    EXPECT_GT(stored, 300);
}

// The README shows the very configuration these tests run.
TEST(NginxSite, TheReadmeShowsTheConfigurationTheTestsRun) {
    QFile site(QStringLiteral(ZANDREL_NGINX_SITE));
    QFile readme(QStringLiteral(ZANDREL_README));
    ASSERT_TRUE(site.open(QIODevice::ReadOnly) && readme.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(site.readAll()).split(QLatin1Char('\n'));
    // The file's own copyright lines stay out of the README.
    while (!lines.isEmpty() && (lines.first().startsWith(QLatin1String("# SPDX-")) || lines.first().isEmpty()))
        lines.removeFirst();
    QStringList indented;
    for (const QString &line : lines)
        indented << (line.isEmpty() ? line : QStringLiteral("    ") + line);
    EXPECT_TRUE(QString::fromUtf8(readme.readAll()).contains(indented.join(QLatin1Char('\n'))))
        << "README.md should show " << site.fileName().toStdString() << " as an indented block";
}

} // namespace
