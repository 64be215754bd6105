#pragma once

#include <QString>

// Who made the game, for every screen that names the maker.
namespace Maker {
inline const QString Name = QStringLiteral("Brindlemoor");
inline const QString Company = QStringLiteral("Brindlemoor Software");
inline const QString Copyright = QStringLiteral("Copyright (c) 2026 Brindlemoor");
inline const QString Street = QStringLiteral("17 Larkspur Row");
inline const QString CityLine = QStringLiteral("Fernvale, ZZ 00017");
inline const QString Telephone = QStringLiteral("(555) 555-0174");
inline const QString Host = QStringLiteral("brindlemoor.example");

inline QString homePage()
{
    return QStringLiteral("http://") + Host + QStringLiteral("/");
}
} // namespace Maker
