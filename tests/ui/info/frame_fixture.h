/*
 * Builds a main frame on fakes for the interface tests and lets them read its child windows and
 * menu bar back. A test constructs it, calls frame.load(), then drives the frame through its menu
 * items.
 */
#pragma once

#include "../../core/fakes.h"
#include "info_fakes.h"
#include "mdiform1.h"
#include "module1.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <optional>

// The main frame with the board's services faked and the information screens' services
// faked unless the test hands in its own.
struct FrameFixture {
    // Built in this order and destroyed in reverse, so the services exist before the frame that is
    // handed them and outlive it.
    FakeInfoPlatform platform;
    Module1 shared;
    FixedClock clock;
    ScriptedRandom random;
    FakePictureLoader pictures;
    MDIForm1 frame;

    // Each argument falls back on its own: with services given and no hooks, messages still land
    // in platform.messages.
    explicit FrameFixture(std::optional<InfoServices> info = {}, std::optional<ProgramHooks> hooks = {})
        : frame({hooks ? *hooks : platform.hooks(), {shared, clock, random, pictures, "."},
                 info ? *info : platform.services()})
    {
    }

    // Null when no such window is open, and also when its parent is not an MDI subwindow.
    QMdiSubWindow *holderOf(ChildKind kind) const
    {
        ChildWindow *window = frame.child(kind);
        return window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
    }

    QStringList menuBarTexts() const
    {
        QStringList texts;
        for (const QAction *action : frame.menuBar()->actions())
            texts << action->text();
        return texts;
    }

    // The text has to match exactly, case included; null when no item has it.
    QAction *menuItem(const QString &text) const
    {
        for (QAction *action : frame.menuBar()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
};
