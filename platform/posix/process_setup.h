// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QByteArray>

// What the program puts right at the very start of main(), before Qt or any library
// opens a descriptor: the process made safe against how it was started.
namespace ProcessSetUp {

// Any of the standard descriptors 0, 1 and 2 that was closed (as some launchers and
// service managers leave them) is opened on /dev/null. Otherwise the next file opened,
// the display's connection for one, would take its number, and the first warning written
// to standard error would go into it.
void openClosedStandardStreams();

// Raises the soft limits on open files, memory (address space) and the stack as far as
// the hard ones let them: the display, fonts and the files saved each take descriptors,
// and Qt's threads and libraries take memory. The stack goes up to 8 MiB at most.
void raiseLimits();

// The least the program runs with. A window takes a dozen descriptors before it shows, and
// a message box more, so with fewer a save that fails could not even be reported; with
// less memory Qt cannot start the thread that reads the display's events and waits
// forever; with a smaller stack it crashes.
constexpr long FewestOpenFiles = 64;
constexpr long LeastMemoryKiB = 256 * 1024;
constexpr long LeastStackKiB = 256;

// The line to write on standard error and end with status 1 when a limit is below that,
// before any window is tried; empty when every limit is high enough.
QByteArray limitTooLow();

// Ends the program with a line on standard error and status 1 when memory runs out, in
// place of an abort.
void endPlainlyWhenMemoryRunsOut();

// Under a file-size limit, a write beyond it fails with EFBIG, which a save reports,
// instead of SIGXFSZ ending the program.
void letFileSizeLimitFailWrites();

// With standard output or error a pipe whose reader has gone, a write fails (EPIPE) and is
// dropped, instead of SIGPIPE ending the program. The signal is caught, not ignored: a
// program started from here gets its default action back, as exec resets caught signals.
void dropOutputNobodyReads();

// Until stopWaitingForDisplay(), an alarm of the given seconds: when it goes off, the line
// is written on standard error and the program ends with status 1 at once. Only what is
// safe in a signal handler is done then; the line is kept in a buffer of its own (a longer
// one is cut).
void endAfter(unsigned seconds, const QByteArray &line);
void stopWaitingForDisplay();

// The files of the desktop's settings that libraries read on the program's only thread,
// where a named pipe or a device put in their place would hold the program for ever:
// fontconfig's configuration (read for the first text drawn), the compose table (the first
// key pressed), X's defaults and the cursor theme (the first cursor shown). The line to end
// with, naming the first that is not an ordinary file; empty when none is such. (The icon
// theme is checked apart, on a thread of its own, and left unused where it fails.)
QByteArray desktopSettingsProblem();

} // namespace ProcessSetUp

// While it lives (around starting another program), SIGXFSZ has its default action: an
// ignored signal stays ignored across exec, and the program started is not ours to change.
class DefaultFileSizeSignalForChildren
{
public:
    DefaultFileSizeSignalForChildren();
    ~DefaultFileSizeSignalForChildren();
    DefaultFileSizeSignalForChildren(const DefaultFileSizeSignalForChildren &) = delete;
    DefaultFileSizeSignalForChildren &operator=(const DefaultFileSizeSignalForChildren &) = delete;

private:
    void (*m_old)(int);
};

// While it lives (around making the application object), Qt cannot fall back on making a
// runtime folder under /tmp (/tmp/runtime-<user>) when XDG_RUNTIME_DIR is unset or not
// fit to use: Qt looks for a file there while it starts. The warnings Qt gives about it are
// dropped; there is no folder to warn about.
class RuntimeFolderKeptOutOfTmp
{
public:
    RuntimeFolderKeptOutOfTmp();
    ~RuntimeFolderKeptOutOfTmp();
    RuntimeFolderKeptOutOfTmp(const RuntimeFolderKeptOutOfTmp &) = delete;
    RuntimeFolderKeptOutOfTmp &operator=(const RuntimeFolderKeptOutOfTmp &) = delete;

private:
    QByteArray m_oldTemporaryFolder;
    bool m_hadTemporaryFolder = false;
};
