#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

// A handle to an open registry key, or to one of the roots.
using RegistryKey = std::uintptr_t;

inline constexpr RegistryKey HKEY_LOCAL_MACHINE = 0x80000002;

// The kinds of value a key holds.
inline constexpr std::uint32_t REG_SZ = 1;    // text, ending in a 0 character
inline constexpr std::uint32_t REG_DWORD = 4; // a 32-bit number, low byte first

// A hierarchical store of named values under keys, read in three calls as the Windows
// registry is: open a key, query one of its values, close the key. Key and value names
// are 8-bit text. Every call reports whether it succeeded.
class Registry
{
public:
    virtual ~Registry() = default;

    virtual bool openKey(RegistryKey root, const QByteArray &keyName, std::uint32_t accessMask, RegistryKey &key) = 0;
    // Copies the value into data; size becomes the number of bytes copied. Fails for a
    // missing value, or one that does not fit.
    virtual bool queryValue(RegistryKey key, const QByteArray &valueName, std::uint32_t &type,
                            std::span<char> data, std::uint32_t &size) = 0;
    // Closing a key that is not open does nothing.
    virtual void closeKey(RegistryKey key) = 0;
};

// This system's stand-in for the registry. It holds one key, where the system
// information tool is: HKEY_LOCAL_MACHINE "SOFTWARE\Microsoft\Shared Tools\MSINFO",
// whose value "PATH" is the full path of the first of the known tools found on PATH,
// and is missing when none is installed. Names match without regard to case, as in the
// registry.
class SystemToolRegistry final : public Registry
{
public:
    // The tools looked for, in order.
    static const QStringList &tools();
    // The path of the first tool found on PATH, or an empty text.
    static QString findTool();

    bool openKey(RegistryKey root, const QByteArray &keyName, std::uint32_t accessMask, RegistryKey &key) override;
    bool queryValue(RegistryKey key, const QByteArray &valueName, std::uint32_t &type, std::span<char> data,
                    std::uint32_t &size) override;
    void closeKey(RegistryKey key) override;
};
