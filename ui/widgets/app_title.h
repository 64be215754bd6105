#pragma once

#include <QString>

// The application title: the frame's caption, and the title of every message box.
inline const QString ApplicationTitle = QStringLiteral("Zandrel");
