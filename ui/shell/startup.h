// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "own_files.h"
#include "program_hooks.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class AgreementWindow;

// The start of every run: asks for the agreement on a first run, and remembers the
// answer. The screen appears while agree.dat's answer is "no"; any other answer goes
// straight to the main frame. Where agree.dat beside the program may not be written, the
// answer is kept for the user alone, and that answer is read first from then on. The
// agreement is license_<language>.txt where there is one for the program's language
// ("de", or "pt" for "pt_BR"), license.txt otherwise; either is read by the same rules.
class StartUp : public QObject
{
    Q_OBJECT

public:
    // The file that holds the answer, in either folder.
    static inline const QString AnswerFile = QStringLiteral("agree.dat");
    // What an acceptance writes there: exactly what the file always held after one.
    static inline const QByteArray AcceptedAnswer = QByteArrayLiteral("yes\r\n");

    // The language is the one the program speaks ("de", "pt_BR"), or empty for English.
    StartUp(OwnFiles &files, ProgramHooks hooks, std::function<void()> openFrame,
            QString language = {});
    ~StartUp() override;

    // Shows the agreement screen, or opens the frame without ever showing it. A file
    // that cannot be read ends the run with a message.
    void run();

    // The agreement screen while it is open.
    AgreementWindow *screen() const;

private:
    void accept();
    // The agreement's file for the program's language.
    QString licenseFile() const;
    // Writes "yes" where the answer was read, or for the user alone when that place
    // cannot be written. Returns the message when it could be written nowhere.
    QString rememberAcceptance();

    OwnFiles &m_files;
    ProgramHooks m_hooks;
    std::function<void()> m_openFrame;
    QString m_language;
    OwnFiles::Folder m_answerRead = OwnFiles::Folder::Program; // where the answer came from
    QPointer<AgreementWindow> m_screen;
};
