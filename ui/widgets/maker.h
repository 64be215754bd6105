#pragma once

#include "project_version.h"

#include <QCoreApplication>
#include <QString>

// The application title: the frame's caption, and the title of every message box.
inline const QString ApplicationTitle = QStringLiteral("Zandrel");

// "Version " and the program's version, in the user's language.
inline QString versionText()
{
    //: Label: 273 x 15 px, 11 px, in the About box; 297 x 33 px, 30 px bold italic serif, on the welcome window. %1 the version number
    return QCoreApplication::translate("VersionText", "Version %1").arg(QLatin1String(ZANDREL_VERSION));
}

// Who made the game, for every screen that names the maker.
namespace Maker {
inline const QString Name = QStringLiteral("Brindlemoor");
inline const QString Company = QStringLiteral("Brindlemoor Software");
inline const QString Copyright = QStringLiteral("Copyright (c) 2026 Brindlemoor");
inline const QString Street = QStringLiteral("17 Larkspur Row");
// Short enough for the narrow city box of the information screen.
inline const QString CityLine = QStringLiteral("Ely, ZZ 00017");
inline const QString Telephone = QStringLiteral("(555) 555-0174");
inline const QString Host = QStringLiteral("brindlemoor.example");

inline QString homePage()
{
    return QStringLiteral("http://") + Host + QStringLiteral("/");
}

// The page that lists the maker's other software.
inline QString softwarePage()
{
    return QStringLiteral("http://") + Host + QStringLiteral("/kesh/educat.php");
}
} // namespace Maker
