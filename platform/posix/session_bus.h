// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QByteArray>

// The session bus (D-Bus) Qt joins for screen readers and the desktop's services. Where
// none is set and none is at its usual place, libdbus starts one of its own (dbus-launch
// and a dbus-daemon), which outlives the program and writes ~/.dbus.
namespace SessionBus {

// Whether a session bus can be found without starting one, given DBUS_SESSION_BUS_ADDRESS
// and XDG_RUNTIME_DIR: an address is set, or the user's bus listens at
// $XDG_RUNTIME_DIR/bus (a socket of theirs).
bool canBeFound(const QByteArray &address, const QByteArray &runtimeFolder);

// Where none can be found, tells libdbus (and anything this program starts) that there is
// none, so that nothing starts one: DBUS_SESSION_BUS_ADDRESS becomes "disabled:", an
// address that cannot be reached. Call it before the application object is made.
void keepFromStartingOne();

} // namespace SessionBus
