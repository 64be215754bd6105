// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QString>

#include <optional>

// The system's error numbers, as systemReason() tells them; each system's own file says
// which number is which (posix/system_errors.cpp, windows/system_errors.cpp).
namespace SystemErrors {

// What went wrong, in the words of one sentence of the catalogue each.
enum class Sentence {
    Missing,
    NotAllowed,
    ReadOnlyDisk,
    DiskFull,
    QuotaUsedUp,
    FileTooLarge,
    ProgramFilesUsedUp,
    SystemFilesUsedUp,
    TooManyLinks,
    PartNotFolder,
    SomethingThere,
    Folder,
    NameTooLong,
    DiskFault,
    NoMemory,
    InUse,
    DeviceGone,
    OtherDisk,
};

// The sentence for the error, when it has one.
std::optional<Sentence> sentenceFor(int error);
// The system's code for the error ("EHOSTDOWN"), which reads the same in every language, or
// its number when it has none.
QString codeOf(int error);
// The system's own text for the error in English, or nothing when it has none.
QString englishText(int error);

} // namespace SystemErrors
