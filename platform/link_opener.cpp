/*
 * Passes the address as one QUrl to the desktop's URL handler.
 */
#include "link_opener.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopLinkOpener::openLink(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}
