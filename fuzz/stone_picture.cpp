// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// Any bytes at all, as the contents of a stone picture file, through the decoding every
// stone goes through: the program's own checks and Qt's readers behind them. Nothing may
// crash, hang, leak or hand back a picture beyond the limits; and the answer is always
// exactly one of a picture or a reason.

#include "picture_file.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

// Qt loads its JPEG and GIF readers with dlopen, and their thread-local storage then comes
// from __tls_get_addr. clang 14's LeakSanitizer, following that, now and then records a
// bogus block and its check at exit crashes ("Tracer caught signal 11") after a run with
// many inputs, so it is told not to follow it.
extern "C" const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Qt finds its JPEG and GIF readers through the application's plugin paths.
    static QCoreApplication application(*argc, *argv);
    // The readers' complaints about broken input are expected by the thousand; printing
    // them would only slow the run down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes
            = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const Result<QImage> picture = decodePicture(bytes);
    // A picture is never empty, and a refusal always says why.
    if (picture ? picture->isNull() : picture.message().isEmpty())
        __builtin_trap();
    if (picture
        && (picture->width() > PictureLimits::MaxSide || picture->height() > PictureLimits::MaxSide))
        __builtin_trap();
    return 0;
}
