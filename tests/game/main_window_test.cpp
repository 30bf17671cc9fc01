// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/game_fixture.h"

namespace {

// The main window as the secondary windows see it; their own tests stand in
// a fake for it.
using MainWindowTest = GameFixture;

TEST_F(MainWindowTest, NewTimingsAreKeptInRangeStoredAndTakenByTheBoardEvenWhenTheStoreRefusesThem) {
    load();
    form->setTimings(5, 9000);
    EXPECT_EQ(form->walkSpeed(), 10);
    EXPECT_EQ(form->danceTime(), 5000);
    EXPECT_EQ(form->walkTimer->interval(), 10);
    EXPECT_EQ(form->removalTimer->interval(), 5000);
    EXPECT_EQ(settings.values.value("Settings/Timer1"), "10");
    EXPECT_EQ(settings.values.value("Settings/Timer2"), "5000");

    settings.refuseWrites = true;
    form->setTimings(450, 600);
    EXPECT_EQ(settings.values.value("Settings/Timer1"), "10");
    EXPECT_EQ(settings.values.value("Settings/Timer2"), "5000");
    EXPECT_EQ(form->walkTimer->interval(), 450);
    EXPECT_EQ(form->removalTimer->interval(), 600);
    EXPECT_TRUE(host.messages.empty()) << "not reported";
}

} // namespace
