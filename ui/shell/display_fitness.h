// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Scales and colour depths the program cannot draw at. Qt takes whatever scale it is given:
// at QT_SCALE_FACTOR=0 or nan the X server refuses the window and the program idles without
// one, at -2 it draws a black window of 65216 x 65216 pixels, and a font DPI of 100,000
// gives a scale of 1,041; on a display of 8-bit colour Qt's painter has no engine and the
// agreement crashes. Each is caught before any window is made.
namespace DisplayFitness {

// The scales the program draws at, whatever sets them (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI, the desktop's font DPI): below half its size the
// texts are too small to read, and above eight times its windows take hundreds of
// megabytes and more than the largest screens.
constexpr qreal LeastScale = 0.5;
constexpr qreal MostScale = 8;
// The fewest bits of colour Qt paints on: 15 (5 bits each of red, green and blue).
constexpr int LeastDepth = 15;

// Before the application object is made: a QT_SCALE_FACTOR that Qt would read as a number
// but that is no scale (zero, negative, not a number or infinite) is dropped, and the
// program draws at its usual size. The line that says so, or empty when there is nothing
// to drop.
QByteArray dropMeaninglessScale();

// The line to end with when a screen's scale, as the settings named make it, is not one
// the program draws at; empty when it is.
QByteArray scaleProblem(qreal scale, const QString &settings);

// The line to end with when the display shows fewer bits of colour than Qt paints on;
// empty when it shows enough.
QByteArray depthProblem(int depth, const QString &display);

// Once the application object is made, before any window: the line to end with, with
// status 1, when a screen cannot be drawn on; empty when every one can.
QByteArray problem();

} // namespace DisplayFitness
