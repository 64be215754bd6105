// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "startup.h"

#include "agreement_files.h"
#include "agreement_window.h"

#include <QCoreApplication>

namespace {

using Folder = OwnFiles::Folder;

const QString LicenseFile = QStringLiteral("license.txt");

QString cannotRead(const QString &name, const QString &reason)
{
    //: Message box text (wraps, no fixed width): %1 the file name, %2 the reason
    return QCoreApplication::translate("StartUp", "Cannot read \"%1\": %2.").arg(name, reason);
}

QString cannotSave(const QString &name, const QString &reason)
{
    //: Message box text (wraps, no fixed width): %1 the file names tried, %2 the reasons
    return QCoreApplication::translate("StartUp", "Cannot save your answer in \"%1\": %2.")
            .arg(name, reason);
}

} // namespace

StartUp::StartUp(OwnFiles &files, ProgramHooks hooks, std::function<void()> openFrame,
                 QString language)
    : m_files(files)
    , m_hooks(std::move(hooks))
    , m_openFrame(std::move(openFrame))
    , m_language(std::move(language))
{ }

QString StartUp::licenseFile() const
{
    if (m_language.isEmpty())
        return LicenseFile;
    for (const QString &language : {m_language, m_language.section(u'_', 0, 0)}) {
        const QString translated = QStringLiteral("license_%1.txt").arg(language);
        if (m_files.exists(Folder::Program, translated))
            return translated;
    }
    return LicenseFile;
}

StartUp::~StartUp()
{
    delete m_screen;
}

AgreementWindow *StartUp::screen() const
{
    return m_screen;
}

void StartUp::run()
{
    // An answer kept for this user alone stands before the one beside the program.
    const bool perUser
            = m_files.hasFolder(Folder::User) && m_files.exists(Folder::User, AnswerFile);
    m_answerRead = perUser ? Folder::User : Folder::Program;
    const QString answerName = m_files.nameOf(m_answerRead, AnswerFile);

    // The answer is a word at the file's start: what follows it is never read.
    const Result<OwnFiles::Contents> answer
            = m_files.read(m_answerRead, AnswerFile, AgreementLimits::AnswerBytesRead);
    if (!answer)
        return m_hooks.fail(cannotRead(answerName, answer.message()));
    const std::optional<QString> field = AgreementFiles::firstField(answer->bytes);
    if (!field) {
        if (answer->whole) {
            //: Reason in a message box, after "Cannot read ...: " (wraps)
            return m_hooks.fail(cannotRead(answerName, tr("the file holds nothing to read")));
        }
        //: Reason in a message box, after "Cannot read ...: " (wraps). %1 a number of bytes
        return m_hooks.fail(cannotRead(answerName,
                                       tr("its first %1 bytes hold nothing to read")
                                               .arg(AgreementLimits::AnswerBytesRead)));
    }
    if (*field != u"no")
        return m_openFrame();

    // The agreement is shown whole or not at all: a text cut short is not the one agreed to.
    const QString licenseFileName = licenseFile();
    const QString licenseName = m_files.nameOf(Folder::Program, licenseFileName);
    const Result<OwnFiles::Contents> license
            = m_files.read(Folder::Program, licenseFileName, AgreementLimits::MaxLicenseBytes);
    if (!license)
        return m_hooks.fail(cannotRead(licenseName, license.message()));
    if (!license->whole) {
        //: Reason in a message box, after "Cannot read ...: "; no fixed width
        return m_hooks.fail(
                cannotRead(licenseName,
                           tr("it is larger than %1 bytes, the most an agreement text may be")
                                   .arg(AgreementLimits::MaxLicenseBytes)));
    }
    const QString text = AgreementFiles::licenseText(license->bytes);
    if (const QString problem = AgreementFiles::textBoxProblem(text); !problem.isEmpty())
        return m_hooks.fail(cannotRead(licenseName, problem));
    m_screen = new AgreementWindow;
    m_screen->load(text);
    connect(m_screen, &AgreementWindow::accepted, this, &StartUp::accept);
    connect(m_screen, &AgreementWindow::endRequested, this, [this] { m_hooks.endProgram(0); });
    m_screen->show();
}

void StartUp::accept()
{
    const QString failure = rememberAcceptance();
    if (!failure.isEmpty())
        return m_hooks.fail(failure);
    // Gone before the frame opens; deleted once the click that got here has been handled.
    m_screen->hide();
    m_screen->deleteLater();
    m_openFrame();
}

QString StartUp::rememberAcceptance()
{
    const QByteArray &yes = AcceptedAnswer;
    const QString error = m_files.replace(m_answerRead, AnswerFile, yes);
    if (error.isEmpty())
        return {};
    const QString failure = cannotSave(m_files.nameOf(m_answerRead, AnswerFile), error);
    if (m_answerRead == Folder::User || !m_files.hasFolder(Folder::User))
        return failure;

    const QString perUserError = m_files.replace(Folder::User, AnswerFile, yes);
    if (perUserError.isEmpty())
        return {};
    return failure + u'\n' + cannotSave(m_files.nameOf(Folder::User, AnswerFile), perUserError);
}
