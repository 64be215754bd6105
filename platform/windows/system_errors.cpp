// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "system_errors.h"

#include <windows.h>

using SystemErrors::Sentence;

namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack.
constexpr DWORD DiskQuotaExceeded = 1295;

// Windows' own numbers (GetLastError) for the same failures.
constexpr struct
{
    // Each number stands here once, while several may share a sentence: ERROR_CRC and
    // ERROR_IO_DEVICE both give DiskFault. A number entered twice would answer with its first row.
    DWORD error;
    Sentence sentence;
} Sentences[] = {
        {ERROR_FILE_NOT_FOUND, Sentence::Missing},
        {ERROR_PATH_NOT_FOUND, Sentence::Missing},
        {ERROR_ACCESS_DENIED, Sentence::NotAllowed},
        {ERROR_PRIVILEGE_NOT_HELD, Sentence::NotAllowed},
        {ERROR_WRITE_PROTECT, Sentence::ReadOnlyDisk},
        {ERROR_DISK_FULL, Sentence::DiskFull},
        {ERROR_HANDLE_DISK_FULL, Sentence::DiskFull},
        {DiskQuotaExceeded, Sentence::QuotaUsedUp},
        {ERROR_FILE_TOO_LARGE, Sentence::FileTooLarge},
        {ERROR_TOO_MANY_OPEN_FILES, Sentence::ProgramFilesUsedUp},
        {ERROR_CANT_RESOLVE_FILENAME, Sentence::TooManyLinks},
        {ERROR_DIRECTORY, Sentence::PartNotFolder},
        {ERROR_ALREADY_EXISTS, Sentence::SomethingThere},
        {ERROR_FILE_EXISTS, Sentence::SomethingThere},
        {ERROR_FILENAME_EXCED_RANGE, Sentence::NameTooLong},
        {ERROR_CRC, Sentence::DiskFault},
        {ERROR_READ_FAULT, Sentence::DiskFault},
        {ERROR_WRITE_FAULT, Sentence::DiskFault},
        {ERROR_IO_DEVICE, Sentence::DiskFault},
        {ERROR_NOT_ENOUGH_MEMORY, Sentence::NoMemory},
        {ERROR_OUTOFMEMORY, Sentence::NoMemory},
        {ERROR_SHARING_VIOLATION, Sentence::InUse},
        {ERROR_LOCK_VIOLATION, Sentence::InUse},
        {ERROR_BUSY, Sentence::InUse},
        {ERROR_NOT_READY, Sentence::DeviceGone},
        {ERROR_DEV_NOT_EXIST, Sentence::DeviceGone},
        {ERROR_NOT_SAME_DEVICE, Sentence::OtherDisk},
};

} // namespace

// Goes through the table row by row. A number without a row gives nullopt, so a caller has to deal
// with having no sentence.
std::optional<Sentence> SystemErrors::sentenceFor(int error)
{
    for (const auto &entry : Sentences) {
        // SystemFiles::lastError() hands the DWORD on as an int. The cast turns it back, so both
        // sides compare as unsigned numbers.
        if (entry.error == DWORD(error))
            return entry.sentence;
    }
    return std::nullopt;
}

// Plain decimal, so ERROR_ACCESS_DENIED comes out as "5".
QString SystemErrors::codeOf(int error)
{
    return QString::number(error);
}

// Asks for US English whatever language the user's Windows speaks. An empty string means that the
// system has no such text for the number.
QString SystemErrors::englishText(int error)
{
    wchar_t *text = nullptr;
    // With ALLOCATE_BUFFER the system makes the buffer and writes its address into text, hence the
    // cast of a pointer to a pointer. IGNORE_INSERTS leaves marks such as %1 standing, as no
    // arguments are given to fill them.
    const DWORD length
            = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                     | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, DWORD(error), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                             reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    if (length == 0 || !text)
        return {};
    // Copied before the buffer is freed. Trimming takes off the line end that system messages
    // carry, without which the test for a full stop below would miss it.
    const QString message = QString::fromWCharArray(text, int(length)).trimmed();
    LocalFree(text);
    // The system ends its sentences with a full stop; ours follow in a sentence of our own.
    return message.endsWith(u'.') ? message.chopped(1) : message;
}
