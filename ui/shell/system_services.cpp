#include "system_services.h"

#include <QCoreApplication>

FrameServices SystemServices::forFrame()
{
    return {hooks,
            {shared, clock, random, pictures, QCoreApplication::applicationDirPath().toStdString()},
            {registry, files, processes, links}};
}
