#pragma once

#include "files.h"

// The files on this computer's disks.
class LocalFiles : public Files
{
public:
    bool exists(const QString &path) const override;
    Read read(const QString &path, qint64 limit) const override;
    QString replace(const QString &path, const QByteArray &bytes) override;
};
