// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "support.h"

#include "appearance.h"
#include "board_grid.h"
#include "places.h"

#include <QApplication>
#include <QSet>

// Every window's place table against the layout's figures, and every window against its
// table, left to right and mirrored.
class PlacesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpAppearance(); }
    // Qt Test runs this after each data row, failed ones included. The layout direction belongs to
    // the whole application, so without the reset a right-to-left row would mirror the windows of
    // the tests that follow.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
    void tablesHoldTheLayoutsFigures_data();
    void tablesHoldTheLayoutsFigures();
    // The tag of each row has to be the bare window name, because the test reads the window's name
    // from the tag and not from a column.
    void tablesHoldNothingElse_data() { addEveryWindowRows(); }
    void tablesHoldNothingElse();
    void gridPutsEachCellWhereTheLayoutDoes();
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void textsAndCirclesStandAtTheStartingSide_data();
    void textsAndCirclesStandAtTheStartingSide();
};

namespace {

// A window is known here by the name that windowMaker() takes and that tags the rows of
// addEveryWindowRows(); a control by its object name. Both must match exactly, as they are
// compared as strings.
struct Figure
{
    const char *window;
    const char *control;
    // May be negative: the agreement's Label2 starts at -1200 and, being 11895 wide, ends at
    // 10695.
    int x;
    int y;
    int width;
    int height;
};

// The layout's figures, as it gives them, in twips: the only place a test writes them. A
// line is given by its ends and drawn as many pixels thick as the layout says.
constexpr Figure Figures[] = {
        {"board", "Frame1", 2520, 1200, 1095, 1575},
        {"board", "Option3", 240, 1200, 1095, 255},
        {"board", "Option2", 240, 720, 1215, 375},
        {"board", "Option1", 240, 360, 1095, 195},
        {"board", "Command8", 9240, 2160, 1455, 495},
        {"board", "Command7", 10680, 1560, 615, 375},
        {"board", "Command6", 9960, 1560, 615, 375},
        {"board", "Command5", 9120, 1560, 615, 375},
        {"board", "Command4", 8280, 1560, 615, 375},
        {"board", "Picture2", 1080, 2760, 495, 495},
        {"board", "Command2", 600, 1200, 1335, 735},
        {"board", "Command1", 5520, 600, 1095, 615},
        {"board", "Frame2", 8160, 360, 3495, 2535},
        {"board", "Label6", 2520, 720, 615, 495},
        {"board", "Label5", 1800, 720, 615, 495},
        {"board", "Label4", 960, 720, 495, 495},
        {"board", "Label3", 240, 720, 495, 495},
        {"board", "Label2", 240, 240, 3015, 375},
        {"board", "Frame3", 600, 2400, 1455, 1335},
        {"board", "Label8", 4920, 4200, 2175, 375},
        {"board", "Label1", 720, 360, 2655, 375},
        {"agreement", "Label1", 2400, 240, 3855, 495},
        {"agreement", "Label2", -1200, 720, 11895, 375},
        {"agreement", "Text1", 1320, 1440, 7095, 4695},
        {"agreement", "Option1", 3480, 6360, 2655, 255},
        {"agreement", "Option2", 3480, 6720, 3255, 255},
        {"agreement", "Command1", 2640, 7200, 1815, 615},
        {"agreement", "Command2", 4920, 7200, 1575, 615},
        {"welcome", "Label3", 2520, 1560, 6495, 1215},
        {"welcome", "Label5", 3720, 4320, 4455, 495},
        {"welcome", "Label4", 3840, 5400, 5175, 495},
        {"welcome", "Label1", 4320, 6720, 3735, 495},
        {"directions", "Label10", 3960, 480, 2895, 615},
        {"directions", "Label1", 2040, 1440, 8415, 4575},
        {"information", "Label1", 720, 360, 7455, 255},
        {"information", "Label3", 720, 1200, 4215, 375},
        {"information", "lblLink", 4920, 1200, 4575, 375},
        {"information", "Label4", 720, 1800, 8055, 375},
        {"information", "Label5", 720, 2400, 5415, 255},
        {"information", "Label6", 3360, 3480, 4215, 255},
        {"information", "Label7", 3360, 3840, 3015, 495},
        {"information", "Label8", 3360, 4200, 1575, 375},
        {"information", "Label9", 3360, 4560, 1935, 375},
        {"About", "picIcon", 120, 240, 1305, 1125},
        {"About", "cmdOK", 4245, 2880, 1467, 345},
        {"About", "cmdSysInfo", 4260, 3315, 1452, 345},
        {"About", "lblLink", 1560, 2400, 3135, 255},
        {"About", "lblDescription", 1650, 1125, 2895, 1050},
        {"About", "lblTitle", 1650, 240, 3135, 480},
        // 225,2760 to 5657,2760, 1 pixel; 240,2760 to 5657,2760, 2 pixels.
        {"About", "Line1(1)", 225, 2760, 5657 - 225, 15},
        {"About", "Line1(0)", 240, 2760, 5657 - 240, 30},
        {"About", "lblVersion", 1650, 780, 4095, 225},
        {"About", "lblDisclaimer", 255, 2880, 3870, 825},
};

} // namespace

// Turns each figure into a row of its own, tagged for example "board Frame1", so that one wrong
// place fails alone and is named in the output.
void PlacesTest::tablesHoldTheLayoutsFigures_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("figure");
    for (const Figure &figure : Figures) {
        QTest::addRow("%s %s", figure.window, figure.control)
                << QString::fromLatin1(figure.window) << QString::fromLatin1(figure.control)
                << QRect(figure.x, figure.y, figure.width, figure.height);
    }
}

// Checks one direction only, that a figure has its row in the window's table with the same
// numbers. tablesHoldNothingElse() checks the other direction, and only the two together show that
// table and figures agree.
void PlacesTest::tablesHoldTheLayoutsFigures()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, figure);
    const ControlPlace &row = Places::of(windowMaker(window).places, qPrintable(control));
    // Both rectangles are built from a corner, a width and a height, so one comparison covers the
    // four numbers and a failure prints them together.
    QCOMPARE(QRect(row.x, row.y, row.width, row.height), figure);
}

// A row the layout does not give would be checked by nothing.
void PlacesTest::tablesHoldNothingElse()
{
    QFETCH(WindowMaker, make);
    const QString window = QString::fromLatin1(QTest::currentDataTag());
    // The control names the figures give for this window. For a window without figures the set
    // stays empty, and then the first row in its table fails.
    QSet<QString> given;
    for (const Figure &figure : Figures) {
        if (window == QLatin1String(figure.window))
            given << QString::fromLatin1(figure.control);
    }
    for (const ControlPlace &row : make.places)
        QVERIFY2(given.contains(QLatin1String(row.name)), row.name);
}

// Row r, column c at 3360 + 480 c, 1800 + 480 r, 495 twips square.
void PlacesTest::gridPutsEachCellWhereTheLayoutDoes()
{
    // Goes through the full rectangle of rows and columns. For row 2, column 3 the expected corner
    // is 3360 + 1440 = 4800 across and 1800 + 960 = 2760 down. Cells are 495 wide at steps of 480,
    // so neighbours share 15 twips.
    for (int row = 0; row < BoardGrid::Rows; ++row) {
        for (int column = 0; column < BoardGrid::Columns; ++column)
            QCOMPARE(BoardGrid::placeOf({row, column}),
                     Twips::rect(3360 + 480 * column, 1800 + 480 * row, 495, 495));
    }
}

void PlacesTest::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Two rows for each window, one for each direction, so a fault that shows only when mirrored
    // has its own line in the results.
    for (const auto &[name, make] : everyWindow()) {
        QTest::addRow("%s, left to right", qPrintable(name)) << make << Qt::LeftToRight;
        QTest::addRow("%s, right to left", qPrintable(name)) << make << Qt::RightToLeft;
    }
}

// Shown wider than its layout, so that a mirrored control stands off its left-to-right place.
void PlacesTest::controlsStandAtTheirPlaces()
{
    QFETCH(WindowMaker, make);
    QFETCH(Qt::LayoutDirection, direction);
    // Has to come before the window is made: a widget takes the application's direction, and the
    // comparison after the window is made shows that it did.
    QGuiApplication::setLayoutDirection(direction);
    // Declared before the window so that it is destroyed after it; the window is made with a
    // reference to this object.
    FakeInfoPlatform platform;
    const std::unique_ptr<QWidget> window = make(platform);
    QCOMPARE(window->layoutDirection(), direction);
    // Lifts the upper limit on the window's size, which would otherwise cut the wider size back
    // and leave mirrored controls where they stand left to right.
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Starts from the larger of the current and the minimum size, then adds 101 pixels of width
    // only. A 600 by 400 window with a minimum of 640 by 300 becomes 741 by 400.
    window->resize(window->size().expandedTo(window->minimumSize()) + QSize(101, 0));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    for (const ControlPlace &row : make.places) {
        // A failed check inside a helper returns from the helper alone. The test therefore asks
        // whether it has failed and stops at the first misplaced control, so the output is not
        // filled with the rest.
        verifyPlace(window.get(), make.places, QString::fromLatin1(row.name));
        if (QTest::currentTestFailed())
            return;
    }
}

void PlacesTest::textsAndCirclesStandAtTheStartingSide_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("centred");
    // The last column picks the limits used at the end of the test: false for something drawn at
    // the starting side, true for a text that must stay in the middle in both directions.
    QTest::newRow("a label aligned at the start") << "welcome"
                                                  << "Label4" << false;
    QTest::newRow("a centred label") << "welcome"
                                     << "Label3" << true;
    QTest::newRow("an option, its circle and text") << "board"
                                                    << "Option1" << false;
    QTest::newRow("an option of the agreement") << "agreement"
                                                << "Option1" << false;
}

// What a control draws lies at its left left to right, at its right right to left; a
// centred text stays in the middle.
void PlacesTest::textsAndCirclesStandAtTheStartingSide()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(bool, centred);
    // Makes a fresh window on each pass, after the direction is set, so neither picture depends on
    // a window turning round while it is shown.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QGuiApplication::setLayoutDirection(direction);
        FakeInfoPlatform platform;
        const std::unique_ptr<QWidget> made = windowMaker(window)(platform);
        made->show();
        QVERIFY(QTest::qWaitForWindowExposed(made.get()));
        QWidget *widget = made->findChild<QWidget *>(control);
        QVERIFY(widget);
        // The format without transparency lets pixels be compared as plain colour values.
        const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The background as its last column shows it left to right, its first right to left.
        const int plainColumn = direction == Qt::RightToLeft ? 0 : image.width() - 1;
        // Taken from the bottom corner on the side away from the text. A control that draws
        // something in that very pixel cannot be measured this way, since its plain area would
        // then count as drawn.
        const QRgb background = image.pixel(plainColumn, image.height() - 1);
        qint64 sum = 0;
        qint64 count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Any difference from the background counts in full, so the soft edges of letters
                // weigh as much as their cores.
                if (image.pixel(x, y) != background) {
                    sum += x;
                    ++count;
                }
            }
        }
        // A control that drew nothing fails here, before the division by the count.
        QVERIFY(count > 0);
        // The average column of the drawn pixels as a share of the width: pixels at columns 10 and
        // 30 of a picture 100 wide give 0.20.
        const double middle = double(sum) / double(count) / image.width();
        const QByteArray where = QByteArray::number(middle, 'f', 2);
        // Centred means between 0.4 and 0.6. The limits for the other two cases leave 0.45 to 0.55
        // free, so a text that lands in the middle by mistake passes neither of them.
        if (centred)
            QVERIFY2(qAbs(middle - 0.5) < 0.1, where.constData());
        else if (direction == Qt::RightToLeft)
            QVERIFY2(middle > 0.55, where.constData());
        else
            QVERIFY2(middle < 0.45, where.constData());
    }
}

// Supplies main(). The include after it is needed because the class with Q_OBJECT is declared in a
// source file, so its generated code has to be compiled along with it.
QTEST_MAIN(PlacesTest)
#include "tst_places.moc"
