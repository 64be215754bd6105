#pragma once

// What the window tests share: fake services for a frame, and helpers to look at windows.

#include "../core/fakes.h"
#include "image_picture.h"
#include "mdiform1.h"
#include "module1.h"

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Loads real pictures, but can be told that a file fails.
class TestPictureLoader final : public PictureLoader
{
public:
    std::map<std::string, std::string> failures;
    PictureHandle load(const std::string &path) override
    {
        if (auto failure = failures.find(path); failure != failures.end())
            throw PictureLoadError(path, failure->second);
        return m_real.load(path);
    }

private:
    ImagePictureLoader m_real;
};

// A frame with a clock, draws and pictures of the test's choosing, whose message boxes
// and program ends are recorded instead of shown and carried out.
struct FrameFixture {
    Module1 shared;
    FixedClock clock;
    ScriptedRandom random;
    TestPictureLoader pictures;
    QStringList messages;
    QStringList errors;
    std::optional<int> endStatus;
    MDIForm1 frame;

    FrameFixture()
        : frame({ProgramHooks{[this](const QString &text) { messages << text; },
                              [this](const QString &text) { errors << text; },
                              [this](int status) { endStatus = status; }},
                 BoardServices{shared, clock, random, pictures, ZANDREL_DATA_DIR}})
    {
        frame.resize(1024, 768);
    }

    QStringList menuBar() const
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
        QVERIFY2(action, qPrintable(QStringLiteral("no \"%1\" in the menu bar: %2").arg(text, menuBar().join(u','))));
        QMenuBar *bar = frame.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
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

// The colour at a point of a widget's own rendering, in logical pixels.
inline QColor colourAt(QWidget *widget, QPoint point)
{
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return QColor(image.pixel(int((point.x() + 0.5) * ratio), int((point.y() + 0.5) * ratio)));
}
