// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Qt ends the run with abort() when its platform plugin cannot reach the display, after
// lines that advise reinstalling the program. While the application object is made, this
// holds Qt's messages back: if the run is ending because no display could be opened, it
// says so plainly on standard error, one line for each display tried, and ends it with
// status 1; otherwise Qt's messages are passed on as they were.
//
//     DisplayFailureReport displayFailure;
//     QApplication app(argc, argv);
//     displayFailure.stopWatching();
class DisplayFailureReport
{
public:
    DisplayFailureReport();
    ~DisplayFailureReport();
    DisplayFailureReport(const DisplayFailureReport &) = delete;
    DisplayFailureReport &operator=(const DisplayFailureReport &) = delete;

    // Passes on the messages held back and puts Qt's message handling back as it was.
    void stopWatching();

    // The line to tell the user when Qt said this while opening its display, if it says
    // that a display could not be opened. Qt's Wayland plugin names no display: the one
    // meant is WAYLAND_DISPLAY's, given here.
    static std::optional<QString> explain(const char *category, const QString &message,
                                          const QString &waylandDisplay);

    // The line to tell the user when the display named by the environment takes the
    // connection and never answers: the one for a display that cannot be opened, as Qt's
    // X11 plugin (or its Wayland one, where Qt would choose it) would have it.
    static QByteArray lineForSilentDisplay();

private:
    bool m_watching = true;
};
