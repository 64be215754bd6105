// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "display_fitness.h"

#include "maker.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <cmath>

namespace {

const char ScaleFactor[] = "QT_SCALE_FACTOR";

QByteArray line(const QString &text)
{
    // The result always ends in a newline, so it is never empty, and the functions below can
    // return an empty array to mean that nothing is wrong.
    return QStringLiteral("%1: %2\n").arg(ApplicationTitle, text).toLocal8Bit();
}

// The settings that set the scale, as given, for the line that names them.
QString scaleSettings()
{
    QStringList set;
    // Qt multiplies its global factor into each screen's own scale, so every variable that is set
    // is listed: none of them need be out of range alone.
    for (const char *name : {ScaleFactor, "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) {
        if (const QString value = qEnvironmentVariable(name); !value.isEmpty())
            set << QStringLiteral("%1=%2").arg(QLatin1String(name), value);
    }
    if (!set.isEmpty())
        return set.join(QStringLiteral(", "));
    return QGuiApplication::platformName() == u"xcb"
            ? QStringLiteral("the desktop's font DPI, Xft.dpi")
            : QStringLiteral("the desktop's scale");
}

} // namespace

QByteArray DisplayFitness::dropMeaninglessScale()
{
    // As Qt reads it; text that is no number at all Qt itself passes over.
    const QString given = qEnvironmentVariable(ScaleFactor);
    bool isNumber = false;
    const double scale = given.toDouble(&isNumber);
    if (!isNumber || (std::isfinite(scale) && scale > 0))
        return {};
    qunsetenv(ScaleFactor);
    return line(QStringLiteral("%1=%2 is not a scale; the program draws at its usual size")
                        .arg(QLatin1String(ScaleFactor), given));
}

QByteArray DisplayFitness::scaleProblem(qreal scale, const QString &settings)
{
    // Both bounds pass: 0.5 and 8 are drawn, 8.5 is refused. NaN fails both comparisons, so it is
    // refused too.
    if (scale >= LeastScale && scale <= MostScale)
        return {};
    return line(QStringLiteral("the screen would be drawn at %1 times the usual size (%2); the "
                               "program draws at %3 to %4 times")
                        .arg(QString::number(scale, 'g', 6), settings, QString::number(LeastScale),
                             QString::number(MostScale)));
}

QByteArray DisplayFitness::depthProblem(int depth, const QString &display)
{
    // 16-bit colour passes, 8-bit does not.
    if (depth >= LeastDepth)
        return {};
    return line(QStringLiteral("the display \"%1\" shows %2-bit colour; the program needs at "
                               "least %3-bit colour")
                        .arg(display)
                        .arg(depth)
                        .arg(LeastDepth));
}

QByteArray DisplayFitness::problem()
{
    const QString display = QGuiApplication::platformName() == u"xcb"
            ? qEnvironmentVariable("DISPLAY")
            : QString();
    for (const QScreen *screen : QGuiApplication::screens()) {
        // Depth comes before scale, and the first screen that fails either test supplies the line.
        // Off X11, display is empty and the screen's own name stands in.
        if (QByteArray depth
            = depthProblem(screen->depth(), display.isEmpty() ? screen->name() : display);
            !depth.isEmpty())
            return depth;
        // The ratio is what all the settings came to together, so it is tested here and not
        // variable by variable.
        if (QByteArray scale = scaleProblem(screen->devicePixelRatio(), scaleSettings());
            !scale.isEmpty())
            return scale;
    }
    return {};
}
