/*
 * Looks a path up afresh through QFileInfo on each call.
 */
#include "file_check.h"

#include <QFileInfo>

bool LocalFileCheck::fileExists(const QString &path) const
{
    return QFileInfo(path).isFile();
}
