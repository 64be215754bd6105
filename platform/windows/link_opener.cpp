// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "link_opener.h"

#include <QDesktopServices>
#include <QUrl>

// Qt hands the address to the shell (ShellExecute), which opens the user's browser.
void DesktopLinkOpener::openLink(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}
