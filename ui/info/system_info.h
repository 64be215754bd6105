#pragma once

#include "info_services.h"
#include "program_hooks.h"

#include <QString>

#include <cstdint>

// What a key is opened for: query and set values, create and list sub-keys, notify,
// create links and read its security.
inline constexpr std::uint32_t KeyAccessMask = 0x2003F;

// Reads the value subKeyRef of the key keyName under keyRoot into keyVal: its text up to
// the first 0 character for a text value, "&h" and its hexadecimal digits for a 32-bit
// number, keyVal unchanged for any other kind. A missing key or value gives "" and false.
bool getKeyValue(Registry &registry, RegistryKey keyRoot, const QString &keyName, const QString &subKeyRef,
                 QString &keyVal);

// Starts the system information tool where the registry says it is; when it cannot,
// for whatever reason, says so in a message box.
void startSystemInfo(const InfoServices &services, const ProgramHooks &hooks);
