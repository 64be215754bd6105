/*
 * Finds the system information tool through the registry and starts it. startSystemInfo first asks
 * getKeyValue for a path it can start as it stands, and only when that fails for a folder, to
 * which it adds the program name. Whatever does not end in a started process, a std::exception
 * included, falls through to the one message at the end.
 */
#include "system_info.h"

#include <QCoreApplication>

#include <array>
#include <exception>

bool getKeyValue(Registry &registry, RegistryKey keyRoot, const QString &keyName, const QString &subKeyRef,
                 QString &keyVal)
{
    RegistryKey hKey = 0;
    if (registry.openKey(keyRoot, keyName.toLocal8Bit(), KeyAccessMask, hKey)) {
        std::array<char, 1024> tmpVal{};
        std::uint32_t keyValSize = tmpVal.size();
        std::uint32_t keyValType = 0;
        if (registry.queryValue(hKey, subKeyRef.toLocal8Bit(), keyValType, tmpVal, keyValSize)) {
            // Text that fills the buffer may have no closing 0, so the search for its end stops at
            // 1024 bytes.
            const QByteArray text(tmpVal.data(), qsizetype(qstrnlen(tmpVal.data(), uint(tmpVal.size()))));
            if (keyValType == REG_SZ) {
                keyVal = QString::fromLocal8Bit(text);
            } else if (keyValType == REG_DWORD) {
                // The number's four bytes, low byte first; the buffer was all zeros, so a
                // shorter value reads as if padded.
                std::uint32_t number = 0;
                // Goes from the highest byte down: the bytes 2A 01 00 00 build 0x12A, which
                // becomes "&h12A".
                for (int i = 3; i >= 0; --i)
                    number = (number << 8) | std::uint8_t(tmpVal[std::size_t(i)]);
                keyVal = QStringLiteral("&h") + QString::number(number, 16).toUpper();
            }
            registry.closeKey(hKey);
            return true;
        }
    }
    keyVal.clear();
    registry.closeKey(hKey);
    return false;
}

void startSystemInfo(const InfoServices &services, const ProgramHooks &hooks)
{
    try {
        QString sysInfoPath;
        bool found = getKeyValue(services.registry, HKEY_LOCAL_MACHINE,
                                 QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"),
                                 sysInfoPath);
        // This lookup yields only a folder, so found stays false until the joined path is known to
        // exist; a bare folder is never started.
        if (!found
            && getKeyValue(services.registry, HKEY_LOCAL_MACHINE,
                           QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"),
                           sysInfoPath)) {
            const QString program = sysInfoPath + QStringLiteral("\\MSINFO32.EXE");
            if (services.files.exists(program)) {
                sysInfoPath = program;
                found = true;
            }
        }
        if (found && services.processes.start(sysInfoPath))
            return;
    } catch (const std::exception &) {
        // Whatever went wrong, the user hears only that the tool is unavailable.
    }
    //: Message box text, wraps, no fixed width
    hooks.showMessage(QCoreApplication::translate("StartSysInfo", "System Information Is Unavailable At This Time"));
}
