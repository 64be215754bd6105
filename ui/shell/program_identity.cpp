// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "program_identity.h"

#include "desktop_entry_id.h"
#include "system_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>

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

// Where Qt's icon loader looks, as the desktop has it; kept aside while the theme is
// checked, so that nothing on this thread reads the theme meanwhile.
struct ThemePlaces
{
    QString theme;
    QStringList searchPaths;
    QStringList fallbackPaths;
};

// The icons the windows may ask the theme for: the program's own, a message box's, and
// the text box's menu.
const QStringList &themedIcons()
{
    static const QStringList names{DesktopEntryId,
                                   QStringLiteral("dialog-information"),
                                   QStringLiteral("dialog-warning"),
                                   QStringLiteral("dialog-error"),
                                   QStringLiteral("dialog-question"),
                                   QStringLiteral("edit-undo"),
                                   QStringLiteral("edit-redo"),
                                   QStringLiteral("edit-cut"),
                                   QStringLiteral("edit-copy"),
                                   QStringLiteral("edit-paste"),
                                   QStringLiteral("edit-delete"),
                                   QStringLiteral("edit-select-all")};
    return names;
}

// The values of the theme index's key in its [Icon Theme] group.
QStringList indexList(const QByteArray &index, const QByteArray &key)
{
    bool inGroup = false;
    for (const QByteArray &raw : index.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('['))
            inGroup = line == "[Icon Theme]";
        else if (inGroup && line.startsWith(key + '='))
            return QString::fromUtf8(line.mid(key.size() + 1)).split(u',', Qt::SkipEmptyParts);
    }
    return {};
}

// Every file Qt's icon loader would open for those icons, in the theme, the themes it
// inherits, hicolor and the fallback folders, is missing or an ordinary file: none is a
// named pipe or a device that would hold the loader for ever. Run off the main thread: a
// folder on a network that has gone away holds this check, not the windows.
bool themeFilesAreOrdinary(const ThemePlaces &places)
{
    // A folder's list of names is read once; only the icons' files are looked at, and
    // looking at one (its kind, where a link leads) waits on nothing.
    static const QSet<QString> files = [] {
        QSet<QString> names;
        for (const QString &name : themedIcons()) {
            for (const char *kind : {".png", ".svg", ".svgz", ".xpm"})
                names << name + QLatin1String(kind);
        }
        return names;
    }();
    const auto iconsIn = [&](const QString &folder) {
        QDirIterator entries(folder,
                             QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        while (entries.hasNext()) {
            entries.next();
            if (files.contains(entries.fileName()) && !QFileInfo(entries.filePath()).isFile())
                return false;
        }
        return true;
    };
    QStringList themes{places.theme, QStringLiteral("hicolor")};
    QSet<QString> seen;
    for (qsizetype i = 0; i < themes.size(); ++i) {
        const QString theme = themes[i].trimmed();
        if (theme.isEmpty() || seen.contains(theme))
            continue;
        seen << theme;
        for (const QString &path : places.searchPaths) {
            if (path.startsWith(u':'))
                continue; // the program's own resources
            const QString folder = path + u'/' + theme;
            const SystemFiles::FileRead index = SystemFiles::readOrdinaryFile(
                    folder + QStringLiteral("/index.theme"), 1024 * 1024);
            if (index.outcome == SystemFiles::FileRead::Missing)
                continue;
            if (index.outcome != SystemFiles::FileRead::Read)
                return false;
            themes << indexList(index.contents.bytes, "Inherits");
            for (const char *key : {"Directories", "ScaledDirectories"}) {
                for (const QString &directory : indexList(index.contents.bytes, key)) {
                    if (!iconsIn(folder + u'/' + directory.trimmed()))
                        return false;
                }
            }
        }
    }
    for (const QString &path : places.fallbackPaths) {
        if (!path.startsWith(u':') && !iconsIn(path))
            return false;
    }
    return true;
}

// The icon as the desktop's icon theme has it, where the program is installed (or the
// theme draws its own). Once the first window has painted (the theme's index lists
// hundreds of folders, and reading them costs more than the rest of the start-up), the
// theme is checked on a thread of its own; it is used, and its icon set, once the check
// has found every file it may read ordinary. Until then, and for good where the check fails or
// never ends, the windows show the program's own copy and Qt's own icons.
class ThemeIconOnceChecked final : public QObject
{
public:
    explicit ThemeIconOnceChecked(QObject *parent)
        : QObject(parent)
        , m_places{QIcon::themeName(), QIcon::themeSearchPaths(), QIcon::fallbackSearchPaths()}
    {
        QIcon::setThemeSearchPaths({});
        QIcon::setFallbackSearchPaths({});
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_painted && event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed()) {
            // The window paints as this event is handled; the theme is looked at after.
            m_painted = true;
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                startCheck();
                useThemeWhenChecked();
            });
        }
        return false;
    }

private:
    enum State { Checking, Ordinary, NotOrdinary };
    // How long the check may take: longer, and the theme is not used in this run.
    static constexpr int MostChecks = 100;
    static constexpr int CheckEveryMs = 50;

    void startCheck()
    {
        try {
            std::thread([places = m_places, state = m_state] {
                state->store(themeFilesAreOrdinary(places) ? Ordinary : NotOrdinary);
            }).detach();
        } catch (const std::system_error &) {
            m_state->store(NotOrdinary);
        }
    }

    void useThemeWhenChecked()
    {
        const int state = m_state->load();
        if (state == Checking && ++m_checks < MostChecks) {
            QTimer::singleShot(CheckEveryMs, this, [this] { useThemeWhenChecked(); });
            return;
        }
        if (state == Ordinary) {
            QIcon::setThemeSearchPaths(m_places.searchPaths);
            QIcon::setFallbackSearchPaths(m_places.fallbackPaths);
            const QIcon themed = QIcon::fromTheme(DesktopEntryId);
            if (!themed.isNull())
                QGuiApplication::setWindowIcon(themed);
        }
        deleteLater();
    }

    ThemePlaces m_places;
    std::shared_ptr<std::atomic<int>> m_state = std::make_shared<std::atomic<int>>(Checking);
    bool m_painted = false;
    int m_checks = 0;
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
    qApp->installEventFilter(new ThemeIconOnceChecked(qApp));
}
