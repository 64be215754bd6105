#pragma once

#include <QString>

// "Version " and the program's version, in the user's language.
QString versionText();
