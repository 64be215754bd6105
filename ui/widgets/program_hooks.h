// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QString>

#include <functional>

// How the run tells the user something and how it stops. The program shows message boxes
// and ends the process at once; tests put in their own.
struct ProgramHooks
{
    // A message box with the application title, the text and an "OK" button.
    std::function<void(const QString &text)> showMessage;
    // The same, marked as an error.
    std::function<void(const QString &text)> showError;
    // Stops at once: no further handler runs and nothing is saved.
    std::function<void(int status)> endProgram;

    // Reports the trouble, then ends the run with a failure status.
    void fail(const QString &text) const
    {
        showError(text);
        endProgram(1);
    }

    static ProgramHooks real();
};
