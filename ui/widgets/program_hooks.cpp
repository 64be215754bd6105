#include "program_hooks.h"

#include "breakable_text.h"
#include "maker.h"
#include "window_placement.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void messageBox(QMessageBox::Icon icon, const QString &text)
{
    // The text is shown as it is, never as markup (a file name may hold "<b>"), and a long
    // file name wraps within itself; the box stays whole on the screen. A name too long
    // for half the screen's height is shortened in its middle, and shown whole among the
    // details, where it can be read and copied.
    QMessageBox box(icon, ApplicationTitle, QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    const QScreen *screen = box.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    // As wide as Qt's message box lets its text be on this screen, less its icon and margins.
    const QFontMetrics metrics(box.font());
    const int lineWidth = std::max(qMin(area.width() / 2, 500) - 100, 100);
    const int lines = std::max(area.height() / 2 / std::max(metrics.lineSpacing(), 1), 1);
    const QString shown = BreakableText::quotedNamesShortened(text, metrics, lineWidth * lines);
    box.setText(BreakableText::anywhereInLongStretches(shown));
    if (shown != text)
        box.setDetailedText(text);
    // A fixed dialog: a title and a close box, no minimise or maximise, whether the
    // desktop or Qt itself (on Wayland) draws the title bar.
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowCloseButtonHint);
    WindowPlacement::centreOnScreen(&box);
    box.exec();
}

} // namespace

ProgramHooks ProgramHooks::real()
{
    return {
        [](const QString &text) { messageBox(QMessageBox::NoIcon, text); },
        [](const QString &text) { messageBox(QMessageBox::Critical, text); },
        [](int status) {
            std::fflush(nullptr);
            std::_Exit(status);
        },
    };
}
