// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QByteArrayView>
#include <QString>

// A file name's bytes as a message shows them: UTF-8 as its characters, and every byte
// that is not part of one, or that belongs to a character that would not show or would
// turn the text around (control and format characters, line and paragraph separators),
// as \xNN; a backslash shows as \\. Two different names never show alike.
QString readablePath(QByteArrayView bytes);
