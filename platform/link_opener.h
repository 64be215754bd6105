// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QString>

// Hands a web address to whatever opens such addresses on this desktop.
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;

    // Nothing is reported back: with no handler or no network, nothing happens.
    virtual void openLink(const QString &address) = 0;
};

// The desktop's default handler (xdg-open on Linux, the shell on Windows), given the address
// as one URL; no command line ever sees it.
class DesktopLinkOpener final : public LinkOpener
{
public:
    void openLink(const QString &address) override;
};
