// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QString>

class QWidget;

// The look every window is laid out for: a fixed style, palette and font, independent of
// the desktop's theme (whose fonts would not fit the layout's boxes), with focus marks
// that wait for the keyboard. The fonts are those of the language the texts are in
// ("ja", "zh_CN"...; empty for English).
void setUpAppearance(const QString &language = {});

// Focus marks as Windows shows them: hidden in a window until the user first presses a
// key there, then drawn on whatever holds the focus, for the rest of the window's life.
// "A window" is a top-level one: the frame's children share the frame's marks, as on
// Windows, where a key anywhere in a frame shows the marks of all its children.
namespace FocusMarks {
// Starts watching the keyboard for every window of the program. Safe to call again.
void install();
// Whether the widget's window shows focus marks yet.
bool shown(const QWidget *widget);
} // namespace FocusMarks
