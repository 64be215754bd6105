// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "folder_files.h"

#include <sys/types.h>

#include <vector>

// Who the program runs as, for judging a file's mode bits.
struct Identity
{
    uid_t user = 0;
    gid_t group = 0;
    std::vector<gid_t> otherGroups;

    static Identity ofThisProcess();
};

// Whether the mode bits let the user write: the owner's bits for the owner, the group's for
// a member of the group, the others' for everyone else. Root is judged like anyone else,
// though the system would let it write, so that a file or folder marked read-only stays
// read-only for root too. A folder also needs its search bit to take a new entry.
bool modeLetsWriteFile(mode_t mode, uid_t owner, gid_t group, const Identity &who);
bool modeLetsWriteInFolder(mode_t mode, uid_t owner, gid_t group, const Identity &who);

// What may be written, by the mode bits as they apply to the user.
class ModeBitRules final : public WriteRules
{
public:
    explicit ModeBitRules(Identity who)
        : m_who(std::move(who))
    { }

    bool letsReplace(const QFileInfo &file) const override;
    bool letsAddTo(const QFileInfo &folder) const override;
    bool isOwn(const QFileInfo &folder) const override;
    bool othersMayChange(const QFileInfo &folder) const override;

private:
    Identity m_who;
};
