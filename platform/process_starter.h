// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QString>

// Starts another program as a process of its own.
class ProcessStarter
{
public:
    virtual ~ProcessStarter() = default;

    // Starts the program with no arguments; false when it cannot be started.
    virtual bool start(const QString &program) = 0;
};

// A detached process, started directly: no shell reads the path, so blanks or shell
// characters in it are only part of the file name.
class DetachedProcessStarter final : public ProcessStarter
{
public:
    bool start(const QString &program) override;
};
