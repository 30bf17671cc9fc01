#pragma once

#include "platform/browser.h"

// Hands a web address to the desktop, which opens the player's browser.
class DesktopBrowser final : public Browser {
public:
    void open(const QString &address) override;
};
