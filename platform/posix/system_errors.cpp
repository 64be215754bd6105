// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "system_errors.h"

#include <cerrno>
#include <cstring>

#include <locale.h>

using SystemErrors::Sentence;

namespace {

// Pairs errno values with the sentences that explain them. Several codes may share a sentence, as
// EACCES and EPERM both give NotAllowed. The lookup runs from the top and stops at the first
// match, so a second entry for the same code would have no effect.
constexpr struct
{
    int error;
    Sentence sentence;
} Sentences[] = {
        {ENOENT, Sentence::Missing},
        {EACCES, Sentence::NotAllowed},
        {EPERM, Sentence::NotAllowed},
        {EROFS, Sentence::ReadOnlyDisk},
        {ENOSPC, Sentence::DiskFull},
        {EDQUOT, Sentence::QuotaUsedUp},
        {EFBIG, Sentence::FileTooLarge},
        {EMFILE, Sentence::ProgramFilesUsedUp},
        {ENFILE, Sentence::SystemFilesUsedUp},
        {ELOOP, Sentence::TooManyLinks},
        {ENOTDIR, Sentence::PartNotFolder},
        {EEXIST, Sentence::SomethingThere},
        {EISDIR, Sentence::Folder},
        {ENAMETOOLONG, Sentence::NameTooLong},
        {EIO, Sentence::DiskFault},
        {ENOMEM, Sentence::NoMemory},
        {EBUSY, Sentence::InUse},
        {ETXTBSY, Sentence::InUse},
        {ENXIO, Sentence::DeviceGone},
        {ENODEV, Sentence::DeviceGone},
        {EXDEV, Sentence::OtherDisk},
};

} // namespace

std::optional<Sentence> SystemErrors::sentenceFor(int error)
{
    for (const auto &entry : Sentences) {
        if (entry.error == error)
            return entry.sentence;
    }
    // A code outside the table, such as EINVAL, gives no sentence, and the caller has to allow for
    // that.
    return std::nullopt;
}

QString SystemErrors::codeOf(int error)
{
    // Null comes back for a number without a name, and its digits are given instead: ENOENT gives
    // "ENOENT", 99999 gives "99999".
    const char *name = strerrorname_np(error);
    return name ? QString::fromLatin1(name) : QString::number(error);
}

// In the C locale, whatever language the user's locale speaks.
QString SystemErrors::englishText(int error)
{
    // Made at the first call and kept for the rest of the run, so it is not freed. If it cannot be
    // made, this and later calls give an empty text.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return plain == locale_t(nullptr) ? QString() : QString::fromUtf8(strerror_l(error, plain));
}
