// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "link_opener.h"

#include "process_setup.h"

#include <QProcess>
#include <QUrl>

void DesktopLinkOpener::openLink(const QString &address)
{
    // xdg-open, started here rather than through QDesktopServices: before it starts the
    // opener, Qt looks for a sandbox's mark in the runtime folder, and where XDG_RUNTIME_DIR
    // is not set it makes /tmp/runtime-<user> for that, which outlives the program. The
    // address goes as one argument, encoded; no shell reads it.
    const DefaultFileSizeSignalForChildren asBorn;
    QProcess::startDetached(QStringLiteral("xdg-open"),
                            {QUrl(address).toString(QUrl::FullyEncoded)});
}
