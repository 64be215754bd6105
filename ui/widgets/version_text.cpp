#include "version_text.h"

#include "project_version.h"

#include <QCoreApplication>

QString versionText()
{
    return QCoreApplication::translate("VersionText", "Version %1").arg(QLatin1String(ZANDREL_VERSION));
}
