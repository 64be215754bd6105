// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "mode_bits.h"

#include <algorithm>

#include <unistd.h>

namespace {

// The three bits (read, write, search) of the class that applies to the user.
mode_t bitsFor(mode_t mode, uid_t owner, gid_t group, const Identity &who)
{
    if (who.user == owner)
        return (mode >> 6) & 7;
    const bool member = who.group == group
            || std::find(who.otherGroups.begin(), who.otherGroups.end(), group)
                    != who.otherGroups.end();
    return member ? (mode >> 3) & 7 : mode & 7;
}

// The owner's, group's and others' bits as the file's mode has them (QFile's values keep
// the three classes four bits apart).
mode_t modeOf(const QFileInfo &entry)
{
    const auto bits = uint(entry.permissions().toInt());
    return mode_t(((bits >> 12) & 7) << 6 | ((bits >> 4) & 7) << 3 | (bits & 7));
}

} // namespace

Identity Identity::ofThisProcess()
{
    Identity who{geteuid(), getegid(), {}};
    const int count = getgroups(0, nullptr);
    if (count > 0) {
        who.otherGroups.resize(std::size_t(count));
        const int got = getgroups(count, who.otherGroups.data());
        who.otherGroups.resize(std::size_t(std::max(got, 0)));
    }
    return who;
}

bool modeLetsWriteFile(mode_t mode, uid_t owner, gid_t group, const Identity &who)
{
    return bitsFor(mode, owner, group, who) & 2;
}

bool modeLetsWriteInFolder(mode_t mode, uid_t owner, gid_t group, const Identity &who)
{
    return (bitsFor(mode, owner, group, who) & 3) == 3;
}

std::unique_ptr<WriteRules> WriteRules::ofThisUser()
{
    return std::make_unique<ModeBitRules>(Identity::ofThisProcess());
}

bool ModeBitRules::letsReplace(const QFileInfo &file) const
{
    return modeLetsWriteFile(modeOf(file), file.ownerId(), file.groupId(), m_who);
}

bool ModeBitRules::letsAddTo(const QFileInfo &folder) const
{
    return modeLetsWriteInFolder(modeOf(folder), folder.ownerId(), folder.groupId(), m_who);
}

bool ModeBitRules::isOwn(const QFileInfo &folder) const
{
    return folder.ownerId() == m_who.user;
}

bool ModeBitRules::othersMayChange(const QFileInfo &folder) const
{
    return folder.permissions() & (QFile::WriteGroup | QFile::WriteOther);
}
