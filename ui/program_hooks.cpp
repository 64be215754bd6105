/*
 * Supplies the working hooks: two message boxes that differ in their icon and block until closed,
 * and an immediate exit.
 */
#include "program_hooks.h"

#include "app_title.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {

void messageBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, ApplicationTitle, text, QMessageBox::Ok);
    box.exec();
}

} // namespace

ProgramHooks ProgramHooks::real()
{
    return {
        [](const QString &text) { messageBox(QMessageBox::NoIcon, text); },
        [](const QString &text) { messageBox(QMessageBox::Critical, text); },
        [](int status) {
            // _Exit runs no destructors or atexit handlers and may leave buffered output
            // unwritten, so the streams are flushed first.
            std::fflush(nullptr);
            std::_Exit(status);
        },
    };
}
