// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// save_once <folder> <name> <text>: replaces the file in the folder as the program replaces
// its answer, for a test to watch from outside.
#include "folder_files.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    FolderFiles files(QFile::decodeName(argv[1]), {});
    const QString error = files.replace(OwnFiles::Folder::Program, QFile::decodeName(argv[2]),
                                        QByteArray(argv[3]));
    if (!error.isEmpty())
        std::fprintf(stderr, "save_once: %s\n", qPrintable(error));
    return error.isEmpty() ? 0 : 1;
}
