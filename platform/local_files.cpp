/*
 * Existence follows symbolic links, so a dangling link counts as missing.
 */
#include "local_files.h"

#include <QFileInfo>

bool LocalFiles::exists(const QString &path) const
{
    return QFileInfo::exists(path);
}
