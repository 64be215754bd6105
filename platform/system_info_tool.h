// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QString>
#include <QStringList>

// The system information tools the About box can start, in the order they are looked for.
const QStringList &systemInfoToolNames();

// The full path of the first of those tools that PATH finds as a program one may run;
// empty when none is installed. PATH is read at each call.
QString findSystemInfoTool();
