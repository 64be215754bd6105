#pragma once

#include "files.h"

// The files on this computer's disks.
class LocalFiles : public Files
{
public:
    bool exists(const QString &path) const override;
};
