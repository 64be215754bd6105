#pragma once

#include <QString>

// Whether a file is there, for tools found by their path. The program's own files are read
// and written through OwnFiles.
class Files
{
public:
    virtual ~Files() = default;

    virtual bool exists(const QString &path) const = 0;
};
