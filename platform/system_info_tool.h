// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QString>

// Finds the system's information tool, for the About box to start.
class SystemInfoTool
{
public:
    virtual ~SystemInfoTool() = default;

    // The full path of the tool; empty when there is none.
    virtual QString find() const = 0;
};

// This system's own tool, looked for at each call. On Linux: the first of hardinfo,
// kinfocenter and gnome-system-monitor, in that order, that PATH finds as a program one may
// run. On Windows: System Information, where the registry says it is, or else in the
// system folder (see registry_lookup.h).
class InstalledSystemInfoTool final : public SystemInfoTool
{
public:
    QString find() const override;
};
