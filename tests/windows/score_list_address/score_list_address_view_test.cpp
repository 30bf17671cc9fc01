// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/state.h"
#include "platform/qt_translation.h"
#include "platform/web_site.h"
#include "support/fakes.h"
#include "windows/score_list_address/score_list_address.h"
#include "windows/score_list_address/score_list_address_view.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The settings key is the section and the key joined with a slash, the form under which
// MemorySettingsStore keeps it.
const QString kKey = web_site::kSection + QLatin1Char('/') + web_site::kKey;

struct Case {
    const char *typed;
    // When stored is set, it is the exact text expected in the settings after Ok.
    const char *stored; // nullptr: refused, nothing stored
};

TEST(ScoreListAddressView, OkStoresAnHttpOrHttpsAddressAndRefusesAnythingElse) {
    // Refused: other schemes, plain words, empty text, a bare scheme and an address with a query.
    // Accepted: surrounding spaces and a trailing slash are trimmed, and an IP address with a port
    // is kept as typed.
    const Case cases[] = {
        {"ftp://x", nullptr},
        {"not an address", nullptr},
        {"", nullptr},
        {"https://", nullptr},
        {"http://scores.example.net/club?x=1", nullptr},
        {"  https://scores.example.net/club/  ", "https://scores.example.net/club"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case gets its own store, dialog and view, so a refused case cannot leave anything
        // behind for the next.
        MemorySettingsStore settings;
        ScoreListAddress dialog(settings);
        EXPECT_EQ(dialog.address, "") << "the placeholder is not offered as an address";
        ScoreListAddressView view(dialog, nullptr);
        view.show();
        view.addressEdit()->setText(QString::fromLatin1(c.typed));
        // Ok is pressed through the button box's own button, so it takes the same path as a real
        // click.
        QTest::mouseClick(view.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        if (c.stored) {
            EXPECT_EQ(view.result(), QDialog::Accepted);
            EXPECT_EQ(settings.values.value(kKey), c.stored);
            EXPECT_FALSE(view.errorLabel()->isVisible());
        } else {
            // A refused address leaves the dialog open, stores nothing and shows the error label.
            EXPECT_TRUE(view.isVisible()) << "the dialog stays open";
            EXPECT_FALSE(settings.values.contains(kKey)) << "nothing stored";
            EXPECT_TRUE(view.errorLabel()->isVisible());
            EXPECT_EQ(view.errorLabel()->text(), "This is not an http or https address.");
        }
    }
}

TEST(ScoreListAddressView, ItOffersTheAddressInUseInThePlayersLanguageAndCancelKeepsIt) {
    MemorySettingsStore settings;
    settings.values.insert(kKey, "https://club.example.org/list/");
    QtTranslation translation;
    // Serbian is set before the dialog and view are built, so the title and error come out in
    // Serbian.
    translation.setLanguage(lang::Serbian);
    ScoreListAddress dialog(settings);
    ScoreListAddressView view(dialog, nullptr);
    view.show();
    EXPECT_EQ(view.windowTitle(), "Adresa liste rezultata");
    // The stored address is offered without its trailing slash.
    EXPECT_EQ(view.addressEdit()->text(), "https://club.example.org/list");

    view.addressEdit()->setText(QStringLiteral("ftp://x"));
    QTest::mouseClick(view.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(view.errorLabel()->text(), "Ovo nije http ili https adresa.");
    QTest::mouseClick(view.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(view.result(), QDialog::Rejected);
    // Cancel writes nothing: the stored value keeps its trailing slash, though the edit showed it
    // without one.
    EXPECT_EQ(settings.values.value(kKey), "https://club.example.org/list/");
}

} // namespace
