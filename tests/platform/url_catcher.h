// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Catches the addresses Qt would hand to the desktop: QDesktopServices::setUrlHandler(
// scheme, &catcher, "catchUrl").
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void catchUrl(const QUrl &url) { urls << url; }
};
