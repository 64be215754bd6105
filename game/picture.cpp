// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "picture.h"

// The base is built first, so its message copies both strings before they are moved.
PictureLoadError::PictureLoadError(std::string file, std::string reason)
    : std::runtime_error(file + ": " + reason)
    , m_file(std::move(file))
    , m_reason(std::move(reason))
{ }
