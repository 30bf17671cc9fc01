// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game talks through Qt's network access manager, with the name put into
// the address by QUrl::toPercentEncoding. The same here, so the two meet as
// they will in the field: through QUrl's normalising, not byte-exact.
#include "backend_fixture.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace {

using NetworkClient = BackendTest;

QByteArray fetch(const QString &address) {
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(address)};
    request.setTransferTimeout(30000);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->readAll();
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    reply->deleteLater();
    return body;
}

TEST_P(NetworkClient, AGameAddressIsUnderstoodAndItsNameKeptExactly) {
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server_->port());
    const QString name = QStringLiteral("Ana & Đuro = #1 + \"<b>\"");
    const QString address = base + QStringLiteral("/getscore.asp?v=20007&n=") +
                            QString::fromLatin1(QUrl::toPercentEncoding(name)) +
                            QStringLiteral("&s=4321&g=86399123&l=srp");
    EXPECT_EQ(fetch(address), "sve u redu###OK1");
    EXPECT_EQ(fetch(address), "sve u redu###vec je na listi");
    ASSERT_EQ(stored()->best(1)->size(), 1);
    EXPECT_EQ(stored()->best(1)->first().name, name);
    EXPECT_TRUE(fetch(base + QStringLiteral("/mirbek/highscores.asp"))
                    .contains(QStringLiteral("Ana &amp; Đuro = #1 + &quot;&lt;b&gt;&quot;").toUtf8()));
}

INSTANTIATE_TEST_SUITE_P(SQLite, NetworkClient, ::testing::Values(Backend::SQLite), backendName);
INSTANTIATE_TEST_SUITE_P(PostgreSQL, NetworkClient, ::testing::Values(Backend::PostgreSQL), backendName);

} // namespace
