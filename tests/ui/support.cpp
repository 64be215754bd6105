// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "support.h"

#include "about_box.h"
#include "agreement_window.h"
#include "directions_screen.h"
#include "information_screen.h"
#include "welcome_screen.h"

#include <QDir>
#include <QFile>

// Gives the window tests their shared means: stone pictures that can be made to fail by file name,
// a frame and a board ready for use, a table that makes each window by name, and checks on
// rendered pixels. A failure set for a file is looked up first and returned in the wording of a
// real loading error; other files go to the real loader. The fixtures hand their own fakes to the
// window they hold, and the table's rows feed tests that run over all its windows.
Result<QImage> TestStoneLoader::load(const QString &fileName) const
{
    if (auto failure = failures.find(fileName); failure != failures.end())
        return Failure{cannotLoad(QStringLiteral(ZANDREL_DATA_DIR "/") + fileName, failure->second)};
    return m_real.load(fileName);
}

// Each argument is replaced on its own: a test that hands in only hooks still gets the services of
// `platform`, and the other way round.
FrameFixture::FrameFixture(std::optional<InfoServices> info, std::optional<ProgramHooks> hooks)
    : frame({hooks ? *hooks : platform.hooks(), BoardServices{shared, clock, random}, pictures,
             info ? *info : platform.services()})
{
    frame.resize(1024, 768);
}

// Returns false when the window does not become active in time, so a test that sends keys has to
// check the result.
bool FrameFixture::loadActive()
{
    frame.load();
    frame.activateWindow();
    return QTest::qWaitForWindowActive(&frame);
}

QStringList FrameFixture::menuBarTexts() const
{
    QStringList texts;
    for (QAction *action : frame.menuBar()->actions())
        texts << action->text();
    return texts;
}

// Compares the actions themselves and their order, not their texts, so a different menu with the
// same words does not pass.
bool FrameFixture::showsOwnMenu() const
{
    return frame.menuBar()->actions() == frame.ownMenu();
}

// The text must match exactly, including any "&" that marks a shortcut letter. Returns null when
// there is no such item.
QAction *FrameFixture::menuItem(const QString &text) const
{
    for (QAction *action : frame.menuBar()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// A failed check leaves only this function; the calling test goes on with its next line.
void FrameFixture::choose(const QString &text)
{
    QAction *action = menuItem(text);
    QVERIFY2(action,
             qPrintable(QStringLiteral("no \"%1\" in the menu bar: %2")
                                .arg(text, menuBarTexts().join(u','))));
    QMenuBar *bar = frame.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
}

// Null both when no such window is open and when it is not held by an MDI subwindow.
QMdiSubWindow *FrameFixture::holderOf(const QMetaObject &windowClass) const
{
    ChildWindow *window = frame.childOf(windowClass);
    return window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
}

QString FrameFixture::activeTitle() const
{
    QMdiSubWindow *active = frame.workspace()->currentSubWindow();
    return active ? active->widget()->windowTitle() : QString();
}

BoardFixture::BoardFixture()
{
    // Connected before load(), so that a failure reported while loading is recorded too.
    QObject::connect(&board, &BoardWindow::failed,
                     [this](const QString &message) { failures << message; });
    board.load();
    board.resize(800, 520);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
}

QColor colourAt(QWidget *widget, QPoint point)
{
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // The grabbed image is in device pixels. The added half aims at the middle of the logical
    // pixel: at a ratio of 2, x = 10 reads column 21, and at 1.5, x = 3 reads column 5.
    return QColor(image.pixel(int((point.x() + 0.5) * ratio), int((point.y() + 0.5) * ratio)));
}

bool drawsColour(QWidget *widget, QColor colour)
{
    // In this format each pixel is opaque, as is the value rgb() gives, so the comparison depends
    // on red, green and blue alone.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour.rgb())
                return true;
        }
    }
    return false;
}

namespace {

// Loads while the window's own type is still known, since QWidget has no load(), and then passes
// it on as a plain QWidget.
template<typename Window>
std::unique_ptr<QWidget> loaded(std::unique_ptr<Window> window)
{
    window->load();
    return window;
}

} // namespace

// Built on the first call and kept until the program ends, so references to it stay valid.
const std::vector<std::pair<QString, WindowMaker>> &everyWindow()
{
    static const std::vector<std::pair<QString, WindowMaker>> windows{
            {"agreement",
             {[](FakeInfoPlatform &) { return std::make_unique<AgreementWindow>(); },
              AgreementWindow::ControlPlaces}},
            {"welcome",
             {[](FakeInfoPlatform &) { return loaded(std::make_unique<WelcomeScreen>()); },
              WelcomeScreen::ControlPlaces}},
            {"board",
             {[](FakeInfoPlatform &) {
                  // The board's services outlive every board made here.
                  static TurnState shared;
                  // Being static, these serve every board made from this entry, so what one board
                  // changes in them is still there for the next.
                  static FixedClock clock;
                  static ScriptedRandom random;
                  static TestStoneLoader pictures;
                  return loaded(std::make_unique<BoardWindow>(BoardServices{shared, clock, random},
                                                              pictures));
              },
              BoardWindow::ControlPlaces}},
            {"directions",
             {[](FakeInfoPlatform &) { return loaded(std::make_unique<DirectionsScreen>()); },
              DirectionsScreen::ControlPlaces}},
            {"information",
             {[](FakeInfoPlatform &platform) {
                  return loaded(std::make_unique<InformationScreen>(platform.links));
              },
              InformationScreen::ControlPlaces}},
            {"About",
             {[](FakeInfoPlatform &platform) {
                  return loaded(std::make_unique<AboutBox>(platform.hooks(), platform.services()));
              },
              AboutBox::ControlPlaces}},
    };
    return windows;
}

// An unknown name is a mistake in the test itself, so qFatal stops the whole program instead of
// returning an empty maker.
WindowMaker windowMaker(const QString &name)
{
    for (const auto &[known, make] : everyWindow()) {
        if (known == name)
            return make;
    }
    qFatal("no window called %s", qPrintable(name));
}

void addDirectionRows()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void addEveryWindowRows()
{
    QTest::addColumn<WindowMaker>("make");
    for (const auto &[name, make] : everyWindow())
        QTest::newRow(qPrintable(name)) << make;
}

// Starts from white, sum 765, and takes a pixel only when its sum is smaller, so an all-white
// widget gives white. By this measure (200, 0, 0) is darker than (100, 100, 100): 200 against 300.
QColor darkestColour(QWidget *widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRgb darkest = qRgb(255, 255, 255);
    const auto weight = [](QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel); };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (weight(image.pixel(x, y)) < weight(darkest))
                darkest = image.pixel(x, y);
        }
    }
    return QColor(darkest);
}
