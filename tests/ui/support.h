// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

// What the window tests share (the zandrel_test_support library): fake services for a
// frame, the board and the frame ready to use, and helpers to look at windows. The texts
// that must fit are tst_texts' own, the place tables' shape places.h's.

#include "board_window.h"
#include "fakes.h"
#include "folder_files.h"
#include "info_fakes.h"
#include "main_frame.h"
#include "picture_box.h"
#include "place_table.h"
#include "stone_loader.h"
#include "turn_state.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Loads the real stone pictures from the data folder, but can be told that a file fails.
class TestStoneLoader final : public StoneLoader
{
public:
    std::map<QString, QString> failures; // file name -> reason
    Result<QImage> load(const QString &fileName) const override;

private:
    FolderFiles m_files{QStringLiteral(ZANDREL_DATA_DIR), {}};
    StoneFileLoader m_real{m_files};
};

// A frame with a clock, draws and pictures of the test's choosing, and the information
// screens' platform faked unless the test hands in its own. Message boxes and the end of
// the run are recorded in `platform` instead of shown and carried out.
struct FrameFixture
{
    FakeInfoPlatform platform;
    TurnState shared;
    FixedClock clock;
    ScriptedRandom random;
    TestStoneLoader pictures;
    MainFrame frame;

    explicit FrameFixture(std::optional<InfoServices> info = {},
                          std::optional<ProgramHooks> hooks = {});

    // Starts the frame as the program does, and makes it the active window, where keys go.
    bool loadActive();

    QStringList menuBarTexts() const;
    // Whether the menu bar shows the frame's own menu.
    bool showsOwnMenu() const;
    QAction *menuItem(const QString &text) const;
    // Chooses an item of the menu bar the way a user does: a click on it.
    void choose(const QString &text);

    QMdiSubWindow *holderOf(const QMetaObject &windowClass) const;
    template<class Window>
    QMdiSubWindow *holderOf() const
    {
        return holderOf(Window::staticMetaObject);
    }
    QString activeTitle() const;
};

template<typename T>
T *control(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qWarning("no control named %s", qPrintable(name));
    return found;
}

// The board window on its own, as a top-level window, with the services a frame gives it.
struct BoardFixture
{
    TurnState shared;
    FixedClock clock;
    ScriptedRandom random;
    TestStoneLoader pictures;
    BoardWindow board{BoardServices{shared, clock, random}, pictures};
    QStringList failures;

    BoardFixture();

    template<typename T = QWidget>
    T *at(const QString &name)
    {
        return control<T>(&board, name);
    }

    PictureBox *space(int index)
    {
        return at<PictureBox>(QStringLiteral("Picture1(%1)").arg(index));
    }
    QString caption() { return at<QLabel>("Label1")->text(); }
    QString counter(const char *name) { return at<QLabel>(name)->text(); }

    void press(const char *name) { QTest::mouseClick(at<QAbstractButton>(name), Qt::LeftButton); }
    void clickSpace(int index) { QTest::mouseClick(space(index), Qt::LeftButton); }

    // A click where the user would click: at a point of the window, reaching whatever lies
    // topmost there.
    void clickAt(QPoint point)
    {
        QTest::mouseClick(board.windowHandle(), Qt::LeftButton, {}, point);
    }

    QImage stoneFile(int number)
    {
        return QImage(QStringLiteral(ZANDREL_DATA_DIR "/stone%1.bmp").arg(number + 1));
    }
};

// The colour at a point of a widget's own rendering, in logical pixels.
QColor colourAt(QWidget *widget, QPoint point);
// Whether a widget's own rendering has a pixel of exactly that colour: a text drawn in it.
bool drawsColour(QWidget *widget, QColor colour);
// The darkest pixel of a widget's own rendering, by the sum of its components.
QColor darkestColour(QWidget *widget);

// Each window of the program with texts of its own, made and loaded as the frame makes it,
// on the platform given, and the table of its controls' places.
struct WindowMaker
{
    std::function<std::unique_ptr<QWidget>(FakeInfoPlatform &)> make;
    PlaceTable places;

    std::unique_ptr<QWidget> operator()(FakeInfoPlatform &platform) const { return make(platform); }
};
Q_DECLARE_METATYPE(WindowMaker)
// Every window, by name ("agreement", "board", "About"...); tst_frame names a window the
// menus open that is missing here.
const std::vector<std::pair<QString, WindowMaker>> &everyWindow();
WindowMaker windowMaker(const QString &name);
// A "direction" column, with a row left to right and one right to left; the test lays the
// windows out that way with QGuiApplication::setLayoutDirection, and its cleanup() sets it
// back.
void addDirectionRows();
// A "make" column, and a row for each window.
void addEveryWindowRows();
