#include "link_opener.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopLinkOpener::OpenLink(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}
