// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "own_files.h"
#include "result.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>

// Loads the stone pictures from the files beside the program, at each turn: a player may
// change them while the program runs. The board is handed one; tests hand in their own.
class StoneLoader
{
    Q_DECLARE_TR_FUNCTIONS(StoneLoader)

public:
    virtual ~StoneLoader() = default;

    // The picture in the stone file of that name in the program's folder. Fails with the
    // whole message for the user, cannotLoad's, when the file is missing or is not a picture.
    virtual Result<QImage> load(const QString &fileName) const = 0;

    // The message that a stone file cannot be loaded, naming the file in full and the reason.
    static QString cannotLoad(const QString &file, const QString &reason);
};

// Reads the stone files with the program's picture reader.
class StoneFileLoader final : public StoneLoader
{
public:
    explicit StoneFileLoader(const OwnFiles &files)
        : m_files(files)
    { }

    Result<QImage> load(const QString &fileName) const override;

private:
    const OwnFiles &m_files;
};

// The red stone the board starts with, built into the program.
QImage storedRedStone();
