// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

// The window tests' check of a window against its own place table (place_table.h):
//
//     void Test::controlsStandAtTheirPlaces_data() { addPlaceRows(AboutBox::ControlPlaces); }
//     void Test::controlsStandAtTheirPlaces() { ...; verifyPlace(&window, AboutBox::ControlPlaces); }
//
// A test may add columns of its own after "control", and fill them on the row it names.
// Whether the tables hold the layout's figures is tst_places' one check.

#include "place_table.h"

#include <QTest>

class QWidget;

// A "control" column and a row for each control of the table.
void addPlaceRows(PlaceTable table);
// The control named stands where its row puts it within its container: there, or mirrored
// within the container (x becomes the container's width minus x minus the width) when the
// container lays out right to left. A control of its own size is checked by its place alone.
void verifyPlace(const QWidget *window, PlaceTable table, const QString &control);
// The same for the current row's control.
void verifyPlace(const QWidget *window, PlaceTable table);
