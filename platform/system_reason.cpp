// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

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

// The system's text in the C locale, whatever language the user's locale speaks, or
// nothing when that locale cannot be had.
QString englishSystemText(int error)
{
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return plain == locale_t(nullptr) ? QString() : QString::fromUtf8(strerror_l(error, plain));
}

// The system's code for the error ("EHOSTDOWN"), which reads the same in every language, or
// its number when it has none.
QString errorCode(int error)
{
    const char *name = strerrorname_np(error);
    return name ? QString::fromLatin1(name) : QString::number(error);
}

// An error without a sentence of ours: named by its code; the system's own text, which is
// English, follows only where the sentence itself is still English.
QString otherReason(int error)
{
    //: Reason in a message box, after a file or folder and a colon (wraps): %1 the system's code for the error, such as EHOSTDOWN (not translated)
    const char *const source = QT_TRANSLATE_NOOP("SystemReason", "the system reports error %1");
    const QString sentence = translated(source);
    const QString reason = sentence.arg(errorCode(error));
    const QString systemText = englishSystemText(error);
    if (sentence != QLatin1String(source) || systemText.isEmpty())
        return reason;
    return reason + QStringLiteral(": ") + systemText;
}

} // namespace

QString systemReason(int error)
{
    switch (error) {
    case ENOENT:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(QT_TRANSLATE_NOOP("SystemReason", "it does not exist"));
    case EACCES:
    case EPERM:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(QT_TRANSLATE_NOOP("SystemReason", "the system does not allow it"));
    case EROFS:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(
                QT_TRANSLATE_NOOP("SystemReason", "it is on a disk that may only be read"));
    case ENOSPC:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(QT_TRANSLATE_NOOP("SystemReason", "the disk is full"));
    case EDQUOT:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(QT_TRANSLATE_NOOP("SystemReason",
                                            "the disk space allowed to this user is used up"));
    case EFBIG:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(QT_TRANSLATE_NOOP(
                "SystemReason", "the file would be larger than this program may write"));
    case EMFILE:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(
                QT_TRANSLATE_NOOP("SystemReason", "the program has as many files open as it may"));
    case ENFILE:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(
                QT_TRANSLATE_NOOP("SystemReason", "the system has as many files open as it can"));
    case ELOOP:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(
                QT_TRANSLATE_NOOP("SystemReason", "its name goes through too many symbolic links"));
    case ENOTDIR:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(QT_TRANSLATE_NOOP("SystemReason", "a part of its name is not a folder"));
    case EEXIST:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(QT_TRANSLATE_NOOP("SystemReason",
                                            "something else is already there under its name"));
    case EISDIR:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(QT_TRANSLATE_NOOP("SystemReason", "it is a folder, not a file"));
    case ENAMETOOLONG:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(QT_TRANSLATE_NOOP("SystemReason", "its name is too long"));
    case EIO:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(
                QT_TRANSLATE_NOOP("SystemReason", "the disk could not be read or written"));
    case ENOMEM:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(QT_TRANSLATE_NOOP("SystemReason", "there is not enough memory"));
    case EBUSY:
    case ETXTBSY:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(QT_TRANSLATE_NOOP("SystemReason", "it is in use"));
    case ENXIO:
    case ENODEV:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(QT_TRANSLATE_NOOP("SystemReason", "the device it is on is not there"));
    case EXDEV:
        //: Reason in a message box, after a file or folder and a colon (wraps)
        return translated(QT_TRANSLATE_NOOP("SystemReason", "it is on another disk"));
    default:
        return otherReason(error);
    }
}
