// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "places.h"

#include <QWidget>

// One table drives both halves of a place test: its names become the test rows, and the row being
// run is then looked up in the same table and compared with the widget's geometry. The expected
// rectangle is worked out in the parent's coordinates, first its size and then its mirrored
// position.
void addPlaceRows(PlaceTable table)
{
    QTest::addColumn<QString>("control");
    for (const ControlPlace &row : table)
        QTest::newRow(row.name) << QString::fromLatin1(row.name);
}

void verifyPlace(const QWidget *window, PlaceTable table, const QString &control)
{
    const auto *found = window->findChild<const QWidget *>(control);
    QVERIFY2(found, qPrintable(QStringLiteral("no control named %1").arg(control)));
    const ControlPlace &row = Places::of(table, control.toLatin1().constData());
    QRect expected = row.pixels();
    // Taking over the control's own size leaves only its position to differ. This comes before the
    // mirroring, which needs the final width.
    if (row.sizing == ControlPlace::OwnSize)
        expected.setSize(found->size());
    // In a parent 391 wide, a control at x = 104 and 100 wide is expected at 391 - 104 - 100 =
    // 187.
    if (found->parentWidget()->layoutDirection() == Qt::RightToLeft)
        expected.moveLeft(found->parentWidget()->width() - expected.x() - expected.width());
    QVERIFY2(found->geometry() == expected,
             qPrintable(QStringLiteral("%1 stands at %2,%3 %4 x %5, not at %6,%7 %8 x %9")
                                .arg(control)
                                .arg(found->x())
                                .arg(found->y())
                                .arg(found->width())
                                .arg(found->height())
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(expected.width())
                                .arg(expected.height())));
}

void verifyPlace(const QWidget *window, PlaceTable table)
{
    QFETCH(QString, control);
    // Passes the fetched name on, so this works only inside a test whose data has a "control"
    // column.
    verifyPlace(window, table, control);
}
