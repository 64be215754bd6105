#include "program_hooks.h"

#include "app_title.h"
#include "breakable_text.h"
#include "window_placement.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {

void messageBox(QMessageBox::Icon icon, const QString &text)
{
    // The text is shown as it is, never as markup (a file name may hold "<b>"), and a long
    // file name wraps within itself; the box stays whole on the screen.
    QMessageBox box(icon, ApplicationTitle, BreakableText::anywhereInLongStretches(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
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
