/*
 * Stands in for the registry, file check, process starter, link opener and program hooks,
 * answering from data the test sets up and recording what was asked. A test fills in the answers
 * first, runs the code, then reads the records. FakeInfoPlatform keeps one of each and hands them
 * out together, so it has to outlive whatever it equips.
 */
#pragma once

#include "files.h"
#include "info_services.h"
#include "link_opener.h"
#include "process_starter.h"
#include "program_hooks.h"
#include "registry.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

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

// A registry that holds the values it is given, and keeps the record of its calls.
class FakeRegistry final : public Registry
{
public:
    struct Value {
        std::uint32_t type;
        QByteArray data;
    };
    // (root, key name) -> value name -> value
    std::map<std::pair<RegistryKey, QByteArray>, std::map<QByteArray, Value>> keys;
    // Makes openKey throw before it records anything, so accessMasks does not grow on that call.
    bool throwOnOpen = false;

    QList<std::uint32_t> accessMasks;
    // Handles opened and not yet closed; empty at the end of a test means nothing was left open.
    std::set<RegistryKey> open;
    int closes = 0;

    // Files the value under HKEY_LOCAL_MACHINE; a second put of the same name replaces the first.
    void put(const QByteArray &keyName, const QByteArray &valueName, std::uint32_t type, const QByteArray &data)
    {
        keys[{HKEY_LOCAL_MACHINE, keyName}][valueName] = {type, data};
    }

    bool openKey(RegistryKey root, const QByteArray &keyName, std::uint32_t accessMask, RegistryKey &key) override
    {
        if (throwOnOpen)
            throw std::runtime_error("registry unreachable");
        // Noted before the lookup, so an open that fails on a missing key is recorded too.
        accessMasks << accessMask;
        const auto found = keys.find({root, keyName});
        if (found == keys.end())
            return false;
        // Handles count up from 100 and are not reused: opening one key twice gives 100 and 101,
        // so a stale handle cannot pass for a newer one.
        key = m_next++;
        // Points into keys. Map nodes stay put when others are added, so a later put() is
        // harmless, but erasing the key would leave this dangling.
        m_opened[key] = &found->second;
        open.insert(key);
        return true;
    }

    bool queryValue(RegistryKey key, const QByteArray &valueName, std::uint32_t &type, std::span<char> data,
                    std::uint32_t &size) override
    {
        const auto opened = m_opened.find(key);
        // m_opened still lists closed handles, so the open set decides whether one may be read.
        if (opened == m_opened.end() || !open.count(key))
            return false;
        const auto value = opened->second->find(valueName);
        // Five bytes do not go into a four-byte span: the call fails, leaving type, size and
        // buffer untouched.
        if (value == opened->second->end() || std::size_t(value->second.data.size()) > data.size())
            return false;
        std::copy(value->second.data.begin(), value->second.data.end(), data.begin());
        type = value->second.type;
        size = std::uint32_t(value->second.data.size());
        return true;
    }

    void closeKey(RegistryKey key) override
    {
        // Counts calls, even one for a handle that is not open.
        ++closes;
        open.erase(key);
    }

private:
    RegistryKey m_next = 100;
    std::map<RegistryKey, std::map<QByteArray, Value> *> m_opened;
};

// Only answers whether a file is there.
class FakeFileCheck final : public Files
{
public:
    QStringList files;
    // Mutable so that the const exists() can record the path.
    mutable QStringList asked;

    bool exists(const QString &path) const override
    {
        asked << path;
        return files.contains(path);
    }
};

// Runs nothing: a start succeeds when the exact name is in installed.
class FakeProcessStarter final : public ProcessStarter
{
public:
    QStringList installed;
    QStringList started; // every attempt, in order

    bool start(const QString &program) override
    {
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

// The fakes together, and message boxes and the end of the run recorded.
struct FakeInfoPlatform {
    FakeRegistry registry;
    FakeFileCheck files;
    FakeProcessStarter processes;
    FakeLinkOpener links;
    QStringList messages;
    QList<int> ends;

    InfoServices services() { return {registry, files, processes, links}; }
    ProgramHooks hooks()
    {
        // Both message hooks write to one list, in call order. They capture this, so the platform
        // must stay where it is.
        return {[this](const QString &text) { messages << text; }, [this](const QString &text) { messages << text; },
                [this](int status) { ends << status; }};
    }
};
