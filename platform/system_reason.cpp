#include "system_reason.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

#include <locale.h>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("SystemReason", text);
}

// The system's text in the C locale, whatever language the user's locale speaks: a
// sentence of the program's is never half in another language.
QString englishSystemText(int error)
{
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (plain == locale_t(nullptr))
        return QStringLiteral("error number %1").arg(error);
    return QString::fromUtf8(strerror_l(error, plain));
}

} // namespace

QString systemReason(int error)
{
    switch (error) {
    case ENOENT:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "it does not exist"));
    case EACCES:
    case EPERM:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "the system does not allow it"));
    case EROFS:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "it is on a disk that may only be read"));
    case ENOSPC:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "the disk is full"));
    case EDQUOT:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "the disk space allowed to this user is used up"));
    case EFBIG:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "the file would be larger than this program may write"));
    case EMFILE:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "the program has as many files open as it may"));
    case ENFILE:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "the system has as many files open as it can"));
    case ELOOP:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "its name goes through too many symbolic links"));
    case ENOTDIR:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "a part of its name is not a folder"));
    case EEXIST:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "something else is already there under its name"));
    case EISDIR:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "it is a folder, not a file"));
    case ENAMETOOLONG:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "its name is too long"));
    case EIO:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "the disk could not be read or written"));
    case ENOMEM:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "there is not enough memory"));
    case EBUSY:
    case ETXTBSY:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "it is in use"));
    case ENXIO:
    case ENODEV:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "the device it is on is not there"));
    case EXDEV:
        return translated(QT_TRANSLATE_NOOP("SystemReason", "it is on another disk"));
    default:
        //: The system's own reason, in English, after the program's words.
        return translated(QT_TRANSLATE_NOOP("SystemReason", "the system reports: %1")).arg(englishSystemText(error));
    }
}
