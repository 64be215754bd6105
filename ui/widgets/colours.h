// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QColor>

// Colours as the layout gives them: &H00BBGGRR&, blue in the high byte.
constexpr QRgb fromBgr(quint32 bbggrr)
{
    return qRgb(int(bbggrr & 0xff), int((bbggrr >> 8) & 0xff), int((bbggrr >> 16) & 0xff));
}

namespace Colours {
constexpr QRgb Black = fromBgr(0x00000000);
constexpr QRgb White = fromBgr(0x00FFFFFF);
constexpr QRgb PureBlue = fromBgr(0x00FF0000); // link labels
constexpr QRgb BoardBackground = fromBgr(0x00C0FFFF); // light yellow
constexpr QRgb PlayersFrame = fromBgr(0x00FFFF80);
constexpr QRgb ScoreFrame = fromBgr(0x00C0C0FF);
constexpr QRgb ScoreCaption = fromBgr(0x00404040);
constexpr QRgb StoneFrame = fromBgr(0x00FFC0FF);
constexpr QRgb WelcomeBackground = fromBgr(0x00FFFFC0); // light cyan
constexpr QRgb LogoBackground = fromBgr(0x00C0C0C0);
constexpr QRgb EtchShadow = fromBgr(0x00808080);

// The window system's colours, as the standard Windows scheme has them.
constexpr QRgb WindowText = fromBgr(0x00000000);
constexpr QRgb CaptionText = fromBgr(0x00FFFFFF);
constexpr QRgb ApplicationWorkspace = fromBgr(0x00ABABAB);
constexpr QRgb Shadow3D = fromBgr(0x00808080);
constexpr QRgb DarkShadow3D = fromBgr(0x00404040);
constexpr QRgb Light3D = fromBgr(0x00C8D0D4);
constexpr QRgb Highlight3D = fromBgr(0x00FFFFFF);
} // namespace Colours
