// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "link_opener.h"

#include "process_setup.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopLinkOpener::openLink(const QString &address)
{
    const DefaultFileSizeSignalForChildren asBorn;
    QDesktopServices::openUrl(QUrl(address));
}
