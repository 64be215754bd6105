// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "places.h"

#include "twips.h"

#include <QWidget>

// The order has to match the values placeRow streams, and a table's own columns have to be added
// after this call.
void addPlaceColumns()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
}

// The control's name also names the row. The row comes back still open, so the caller can stream
// further values into it.
QTestData &placeRow(const char *control, int x, int y, int width, int height)
{
    return QTest::newRow(control) << QString::fromLatin1(control) << x << y << width << height;
}

// A failed check returns from this function only: the test is marked as failed, but its caller
// goes on to its next line.
void verifyPlace(const QWidget *window)
{
    QFETCH(QString, control);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, width);
    QFETCH(int, height);
    const auto *found = window->findChild<const QWidget *>(control);
    QVERIFY2(found, qPrintable(QStringLiteral("no control named %1").arg(control)));
    QCOMPARE(found->geometry(), Twips::rect(x, y, width, height));
}
