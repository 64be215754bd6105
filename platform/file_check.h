#pragma once

#include <QString>

// Whether a file is there.
class FileCheck
{
public:
    virtual ~FileCheck() = default;

    virtual bool fileExists(const QString &path) const = 0;
};

// The local file system: true for a file (or a link to one), false for a folder or nothing.
class LocalFileCheck final : public FileCheck
{
public:
    bool fileExists(const QString &path) const override;
};
