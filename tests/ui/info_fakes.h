// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "info_services.h"
#include "link_opener.h"
#include "process_starter.h"
#include "program_hooks.h"
#include "system_info_tool.h"

#include "url_catcher.h"

#include <QString>
#include <QStringList>

// Runs nothing. A start succeeds only if the very same string is in installed, so a test lists
// full paths, and an empty list makes every start fail.
class FakeProcessStarter final : public ProcessStarter
{
public:
    QStringList installed;
    QStringList started; // every attempt, in order

    bool start(const QString &program) override
    {
        // Noted before the outcome is known, so failed attempts are listed too.
        started << program;
        return installed.contains(program);
    }
};

class FakeLinkOpener final : public LinkOpener
{
public:
    QStringList opened;

    void openLink(const QString &address) override { opened << address; }
};

// Finds the tool it is told, or none.
class FakeSystemInfoTool final : public SystemInfoTool
{
public:
    QString path;

    QString find() const override { return path; }
};

// The fakes together, and message boxes and the end of the run recorded.
struct FakeInfoPlatform
{
    FakeProcessStarter processes;
    FakeLinkOpener links;
    FakeSystemInfoTool systemInfo;
    QStringList messages;
    // The status of each request to end the run. Recording it ends nothing, so the test carries
    // on.
    QList<int> ends;

    InfoServices services() { return {processes, links, systemInfo}; }
    ProgramHooks hooks()
    {
        return {[this](const QString &text) { messages << text; },
                [this](const QString &text) { messages << text; },
                [this](int status) { ends << status; }};
    }
};
