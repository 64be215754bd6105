// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <memory>
#include <stdexcept>
#include <string>

// A picture the platform has loaded. The game only holds and passes it; the window draws it.
class Picture
{
public:
    virtual ~Picture() = default;
};

// Pictures never change once loaded, so sharing one is as good as copying it.
using PictureHandle = std::shared_ptr<const Picture>;

// A picture file that could not be loaded, with the file and the reason.
class PictureLoadError : public std::runtime_error
{
public:
    PictureLoadError(std::string file, std::string reason);

    const std::string &file() const { return m_file; }
    const std::string &reason() const { return m_reason; }

private:
    std::string m_file;
    std::string m_reason;
};

// Reads the picture files beside the program; the platform provides it.
class PictureLoader
{
public:
    virtual ~PictureLoader() = default;

    // Reads the picture file of that name in the program's folder. Throws PictureLoadError,
    // naming the file in full, when it is missing or is not a picture.
    virtual PictureHandle load(const std::string &fileName) = 0;
};
