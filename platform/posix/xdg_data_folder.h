// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

// What the user's data folder is chosen from: the environment as the program found it.
struct DataFolderEnvironment
{
    std::optional<QByteArray> xdgDataHome; // XDG_DATA_HOME, when it is set
    std::optional<QByteArray> home; // HOME, when it is set
    // The user's home as the password database gives it; asked only when needed.
    std::function<std::optional<QByteArray>()> passwordHome;

    static DataFolderEnvironment ofThisProcess();
};

// The folder for the user's own files of the named program, by the XDG base directory
// rules: <XDG_DATA_HOME>/<program> when that is an absolute path (a relative one is
// invalid and ignored, so the answer never depends on the folder the program was started
// in), else <home>/.local/share/<program>, the home being HOME when that is an absolute
// path and the password database's otherwise. Empty when no home can be found.
QByteArray xdgDataFolder(const DataFolderEnvironment &environment, const QByteArray &program);
