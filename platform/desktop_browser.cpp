#include "platform/desktop_browser.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopBrowser::open(const QString &address) { QDesktopServices::openUrl(QUrl(address)); }
