#pragma once

// What the window tests share: fake services for a frame, and helpers to look at windows.

#include "../core/fakes.h"
#include "info/info_fakes.h"
#include "folder_files.h"
#include "form1.h"
#include "image_picture.h"
#include "picture_box.h"
#include "mdiform1.h"
#include "module1.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Loads the real pictures from the data folder, but can be told that a file fails.
class TestPictureLoader final : public PictureLoader
{
public:
    std::map<std::string, std::string> failures; // file name -> reason
    PictureHandle load(const std::string &fileName) override
    {
        if (auto failure = failures.find(fileName); failure != failures.end())
            throw PictureLoadError(ZANDREL_DATA_DIR "/" + fileName, failure->second);
        return m_real.load(fileName);
    }

private:
    FolderFiles m_files{OpenFolder::open(ZANDREL_DATA_DIR), {}};
    ImagePictureLoader m_real{m_files};
};

// A frame with a clock, draws and pictures of the test's choosing, and the information
// screens' platform faked unless the test hands in its own. Message boxes and the end of
// the run are recorded in `platform` instead of shown and carried out.
struct FrameFixture {
    FakeInfoPlatform platform;
    Module1 shared;
    FixedClock clock;
    ScriptedRandom random;
    TestPictureLoader pictures;
    MDIForm1 frame;

    explicit FrameFixture(std::optional<InfoServices> info = {}, std::optional<ProgramHooks> hooks = {})
        : frame({hooks ? *hooks : platform.hooks(), BoardServices{shared, clock, random, pictures},
                 info ? *info : platform.services()})
    {
        frame.resize(1024, 768);
    }

    // Starts the frame as the program does, and makes it the active window, where keys go.
    bool loadActive()
    {
        frame.load();
        frame.activateWindow();
        return QTest::qWaitForWindowActive(&frame);
    }

    QStringList menuBarTexts() const
    {
        QStringList texts;
        for (QAction *action : frame.menuBar()->actions())
            texts << action->text();
        return texts;
    }

    QAction *menuItem(const QString &text) const
    {
        for (QAction *action : frame.menuBar()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // Chooses an item of the menu bar the way a user does: a click on it.
    void choose(const QString &text)
    {
        QAction *action = menuItem(text);
        QVERIFY2(action, qPrintable(QStringLiteral("no \"%1\" in the menu bar: %2").arg(text, menuBarTexts().join(u','))));
        QMenuBar *bar = frame.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    }

    QMdiSubWindow *holderOf(ChildKind kind) const
    {
        ChildWindow *window = frame.child(kind);
        return window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
    }

    QString activeTitle() const
    {
        QMdiSubWindow *active = frame.workspace()->currentSubWindow();
        return active ? active->widget()->windowTitle() : QString();
    }
};

template <typename T>
T *control(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qWarning("no control named %s", qPrintable(name));
    return found;
}

// The board window on its own, as a top-level window, with the services a frame gives it.
struct BoardFixture {
    Module1 shared;
    FixedClock clock;
    ScriptedRandom random;
    TestPictureLoader pictures;
    Form1 board{BoardServices{shared, clock, random, pictures}};
    QStringList failures;

    BoardFixture()
    {
        QObject::connect(&board, &ChildWindow::failed, [this](const QString &message) { failures << message; });
        board.load();
        board.resize(800, 520);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
    }

    template <typename T = QWidget>
    T *at(const QString &name) { return control<T>(&board, name); }

    PictureBox *space(int index) { return at<PictureBox>(QStringLiteral("Picture1(%1)").arg(index)); }
    QString caption() { return at<QLabel>("Label1")->text(); }
    QString counter(const char *name) { return at<QLabel>(name)->text(); }

    void press(const char *name) { QTest::mouseClick(at<QAbstractButton>(name), Qt::LeftButton); }
    void clickSpace(int index) { QTest::mouseClick(space(index), Qt::LeftButton); }

    // A click where the user would click: at a point of the window, reaching whatever lies
    // topmost there.
    void clickAt(QPoint point) { QTest::mouseClick(board.windowHandle(), Qt::LeftButton, {}, point); }

    QImage stoneFile(int number)
    {
        return QImage(QStringLiteral(ZANDREL_DATA_DIR "/stone%1.bmp").arg(number + 1));
    }
};

// The colour at a point of a widget's own rendering, in logical pixels.
inline QColor colourAt(QWidget *widget, QPoint point)
{
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return QColor(image.pixel(int((point.x() + 0.5) * ratio), int((point.y() + 0.5) * ratio)));
}
