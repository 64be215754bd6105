#pragma once

#include "program_hooks.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class Files;
class frmAgree;

// Where the agreement's files are.
struct AgreementPlaces {
    QString answer;        // agree.dat beside the program
    QString perUserAnswer; // agree.dat in the user's own data folder; empty when there is none
    QString license;       // license.txt beside the program

    // The files of this program: beside it, and in the user's application data folder.
    static AgreementPlaces ofThisProgram();
};

// The start of every run: asks for the agreement on a first run, and remembers the
// answer. The screen appears while agree.dat's answer is "no"; any other answer goes
// straight to the main frame. Where the program's own folder cannot be written, the
// answer is kept for the user alone, and that answer is read first from then on.
class StartUp : public QObject
{
    Q_OBJECT

public:
    StartUp(Files &files, AgreementPlaces places, ProgramHooks hooks, std::function<void()> openFrame);
    ~StartUp() override;

    // Shows the agreement screen, or opens the frame without ever showing it. A file
    // that cannot be read ends the run with a message.
    void run();

    // The agreement screen while it is open.
    frmAgree *screen() const;

private:
    void accept();
    // Writes "yes" where the answer was read, or for the user alone when that place
    // cannot be written. Returns the message when it could be written nowhere.
    QString rememberAcceptance();

    Files &m_files;
    AgreementPlaces m_places;
    ProgramHooks m_hooks;
    std::function<void()> m_openFrame;
    QString m_answerRead; // the agree.dat the answer came from
    QPointer<frmAgree> m_screen;
};
