#include "system_info.h"

#include <QCoreApplication>

#include <array>
#include <exception>

bool GetKeyValue(Registry &registry, RegistryKey KeyRoot, const QString &KeyName, const QString &SubKeyRef,
                 QString &KeyVal)
{
    RegistryKey hKey = 0;
    if (registry.openKey(KeyRoot, KeyName.toLocal8Bit(), KeyAccessMask, hKey)) {
        std::array<char, 1024> tmpVal{};
        std::uint32_t KeyValSize = tmpVal.size();
        std::uint32_t KeyValType = 0;
        if (registry.queryValue(hKey, SubKeyRef.toLocal8Bit(), KeyValType, tmpVal, KeyValSize)) {
            const QByteArray text(tmpVal.data(), qsizetype(qstrnlen(tmpVal.data(), uint(tmpVal.size()))));
            if (KeyValType == REG_SZ) {
                KeyVal = QString::fromLocal8Bit(text);
            } else if (KeyValType == REG_DWORD) {
                // The number's four bytes, low byte first; the buffer was all zeros, so a
                // shorter value reads as if padded.
                std::uint32_t number = 0;
                for (int i = 3; i >= 0; --i)
                    number = (number << 8) | std::uint8_t(tmpVal[std::size_t(i)]);
                KeyVal = QStringLiteral("&h") + QString::number(number, 16).toUpper();
            }
            registry.closeKey(hKey);
            return true;
        }
    }
    KeyVal.clear();
    registry.closeKey(hKey);
    return false;
}

void StartSysInfo(const InfoServices &services, const ProgramHooks &hooks)
{
    try {
        QString SysInfoPath;
        bool found = GetKeyValue(services.registry, HKEY_LOCAL_MACHINE,
                                 QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"),
                                 SysInfoPath);
        if (!found
            && GetKeyValue(services.registry, HKEY_LOCAL_MACHINE,
                           QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"),
                           SysInfoPath)) {
            const QString program = SysInfoPath + QStringLiteral("\\MSINFO32.EXE");
            if (services.files.exists(program)) {
                SysInfoPath = program;
                found = true;
            }
        }
        if (found && services.processes.start(SysInfoPath))
            return;
    } catch (const std::exception &) {
        // Whatever went wrong, the user hears only that the tool is unavailable.
    }
    //: Message box text, wraps, no fixed width
    hooks.showMessage(QCoreApplication::translate("StartSysInfo", "System Information Is Unavailable At This Time"));
}
