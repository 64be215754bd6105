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

// Raises the soft limit on open files to the hard one: the display, fonts and the files
// saved each take descriptors.
void raiseOpenFileLimit();

// The fewest open files the program runs with: a window takes a dozen before it shows,
// and a message box more, so with fewer a save that fails could not even be reported.
constexpr long FewestOpenFiles = 64;

// The line to write on standard error and end with status 1 when fewer files than that may
// be open, before any window is tried; empty when there are enough.
QByteArray tooFewOpenFiles();

// Ends the program with a line on standard error and status 1 when memory runs out, in
// place of an abort.
void endPlainlyWhenMemoryRunsOut();

// Under a file-size limit, a write beyond it fails with EFBIG, which a save reports,
// instead of SIGXFSZ ending the program.
void letFileSizeLimitFailWrites();

} // namespace ProcessSetUp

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
