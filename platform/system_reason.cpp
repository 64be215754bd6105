// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "system_reason.h"

#include "system_errors.h"

#include <QCoreApplication>

#include <iterator>

using SystemErrors::Sentence;

namespace {

struct Reason
{
    Sentence sentence;
    const char *text;
};

// One sentence for each kind of failure a file or folder of the program can meet.
constexpr Reason Reasons[] = {
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::Missing, QT_TRANSLATE_NOOP("SystemReason", "it does not exist")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::NotAllowed, QT_TRANSLATE_NOOP("SystemReason", "the system does not allow it")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::ReadOnlyDisk,
         QT_TRANSLATE_NOOP("SystemReason", "it is on a disk that may only be read")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::DiskFull, QT_TRANSLATE_NOOP("SystemReason", "the disk is full")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::QuotaUsedUp,
         QT_TRANSLATE_NOOP("SystemReason", "the disk space allowed to this user is used up")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::FileTooLarge,
         QT_TRANSLATE_NOOP("SystemReason", "the file would be larger than this program may write")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::ProgramFilesUsedUp,
         QT_TRANSLATE_NOOP("SystemReason", "the program has as many files open as it may")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::SystemFilesUsedUp,
         QT_TRANSLATE_NOOP("SystemReason", "the system has as many files open as it can")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::TooManyLinks,
         QT_TRANSLATE_NOOP("SystemReason", "its name goes through too many symbolic links")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::PartNotFolder,
         QT_TRANSLATE_NOOP("SystemReason", "a part of its name is not a folder")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::SomethingThere,
         QT_TRANSLATE_NOOP("SystemReason", "something else is already there under its name")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::Folder, QT_TRANSLATE_NOOP("SystemReason", "it is a folder, not a file")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::NameTooLong, QT_TRANSLATE_NOOP("SystemReason", "its name is too long")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::DiskFault,
         QT_TRANSLATE_NOOP("SystemReason", "the disk could not be read or written")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::NoMemory, QT_TRANSLATE_NOOP("SystemReason", "there is not enough memory")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::InUse, QT_TRANSLATE_NOOP("SystemReason", "it is in use")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::DeviceGone,
         QT_TRANSLATE_NOOP("SystemReason", "the device it is on is not there")},
        //: Reason in a message box, after a file or folder and a colon (wraps)
        {Sentence::OtherDisk, QT_TRANSLATE_NOOP("SystemReason", "it is on another disk")},
};

QString translated(const char *text)
{
    return QCoreApplication::translate("SystemReason", text);
}

// An error without a sentence of ours: named by its code; the system's own text, which is
// English, follows only where the sentence itself is still English.
QString otherReason(int error)
{
    //: Reason in a message box, after a file or folder and a colon (wraps): %1 the system's code for the error, such as EHOSTDOWN (not translated)
    const char *const source = QT_TRANSLATE_NOOP("SystemReason", "the system reports error %1");
    const QString sentence = translated(source);
    const QString reason = sentence.arg(SystemErrors::codeOf(error));
    const QString systemText = SystemErrors::englishText(error);
    if (sentence != QLatin1String(source) || systemText.isEmpty())
        return reason;
    return reason + QStringLiteral(": ") + systemText;
}

} // namespace

QString systemReason(int error)
{
    if (const std::optional<Sentence> sentence = SystemErrors::sentenceFor(error)) {
        for (const Reason &reason : Reasons) {
            if (reason.sentence == *sentence)
                return translated(reason.text);
        }
    }
    return otherReason(error);
}
