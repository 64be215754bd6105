// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "session_bus.h"

#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

// Looks for a session bus in two environment values and changes the environment only where neither
// leads to one. An address that is set counts as found without a test that anything answers there;
// one set but empty counts as unset.
bool SessionBus::canBeFound(const QByteArray &address, const QByteArray &runtimeFolder)
{
    if (!address.isEmpty())
        return true;
    if (runtimeFolder.isEmpty())
        return false;
    // As libdbus looks: a socket owned by this user.
    struct stat bus
    { };
    const QByteArray path = runtimeFolder + "/bus";
    return ::stat(path.constData(), &bus) == 0 && S_ISSOCK(bus.st_mode) && bus.st_uid == ::getuid();
}

void SessionBus::keepFromStartingOne()
{
    if (!canBeFound(qgetenv("DBUS_SESSION_BUS_ADDRESS"), qgetenv("XDG_RUNTIME_DIR")))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
