#include "version_text.h"

#include "project_version.h"

#include <QCoreApplication>

QString versionText()
{
    //: Label: 273 x 15 px, 11 px, in the About box; 297 x 33 px, 30 px bold italic serif, on the welcome window. %1 the version number
    return QCoreApplication::translate("VersionText", "Version %1").arg(QLatin1String(ZANDREL_VERSION));
}
