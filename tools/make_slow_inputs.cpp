// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// Writes the files made to cost the program time into a folder, for the benchmark and the
// end-to-end tests:  make_slow_inputs <folder>
// stones/ holds the stone files, agreements/ the agreement texts; each name says what the
// file is made of.

#include "slow_inputs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool writeAll(const QString &folder, const QList<SlowInputs::Named> &files)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const SlowInputs::Named &file : files) {
        QFile out(folder + u'/' + file.name);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt's JPEG writer is a plugin, found through the application.
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_slow_inputs <folder>\n");
        return 2;
    }
    const QString folder = QFile::decodeName(argv[1]);
    if (!writeAll(folder + QStringLiteral("/stones"), SlowInputs::stoneFiles())
        || !writeAll(folder + QStringLiteral("/agreements"), SlowInputs::agreementTexts())) {
        std::fprintf(stderr, "make_slow_inputs: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
