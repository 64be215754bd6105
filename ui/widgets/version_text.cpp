#include "version_text.h"

#include "project_version.h"

#include <QCoreApplication>

QString VersionText()
{
    return QCoreApplication::translate("VersionText", "Version %1").arg(QLatin1String(ZANDREL_VERSION));
}
