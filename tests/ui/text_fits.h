// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QStringList>

class QWidget;

// Why the texts of a window's controls do not show whole in their boxes, one line for
// each that does not; empty when all do. A label, a button and a frame's caption clip what
// does not fit; an option button shows only what lies inside its frame.
QStringList textMisfits(const QWidget *window);
