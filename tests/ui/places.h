// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

// The place tables of the window tests, one shape for every window: the control's
// objectName and its rectangle in twips, as the layout gives it.
//
//     void Test::controlsStandAtTheirPlaces_data() { addPlaceColumns(); placeRow("cmdOK", 4245,
//     2880, 1467, 345); } void Test::controlsStandAtTheirPlaces() { ...; verifyPlace(&window); }
//
// A table may add columns of its own after these, and fill them on the row placeRow gives.

#include <QTest>

class QWidget;

void addPlaceColumns();
QTestData &placeRow(const char *control, int x, int y, int width, int height);
// The current row's control, found by name in the window, stands where its twips put it.
void verifyPlace(const QWidget *window);
