// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "program_identity.h"

#include "desktop_entry_id.h"

#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <QWindow>

namespace {

// The program's own copy of its icon, in the sizes a window manager shows (a title bar,
// a task bar, a window switcher): the pictures installed into the icon theme. Qt decodes
// each picture as it is added, so the larger installed sizes are left to the theme.
QIcon ownIcon()
{
    QIcon icon;
    for (const int size : {48, 64})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

// The icon as the desktop's icon theme has it, where the program is installed (or the
// theme draws its own). Finding it means parsing the theme's index of hundreds of folders,
// which costs more than the rest of the start-up, so it is done once the first window has
// painted: until then the windows show the program's own copy.
class ThemeIconAfterFirstPaint final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed()) {
            // The window paints as this event is handled; the theme is read right after.
            QTimer::singleShot(0, qApp, [] {
                const QIcon themed = QIcon::fromTheme(DesktopEntryId);
                if (!themed.isNull())
                    QGuiApplication::setWindowIcon(themed);
            });
            deleteLater();
            qApp->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

void setUpProgramIdentity()
{
    // No organisation name: the user's own files go straight to ~/.local/share/zandrel. On
    // X11 the name is also every window's class (WM_CLASS), which the desktop entry names as
    // its StartupWMClass so that a dock groups the windows under their launcher.
    QCoreApplication::setApplicationName(QStringLiteral("zandrel"));
    QGuiApplication::setDesktopFileName(DesktopEntryId);

    QGuiApplication::setWindowIcon(ownIcon());
    qApp->installEventFilter(new ThemeIconAfterFirstPaint(qApp));
}
