#include "startup.h"

#include "agreement_files.h"
#include "files.h"
#include "frmagree.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

const QString AnswerFile = QStringLiteral("agree.dat");
const QString LicenseFile = QStringLiteral("license.txt");

QString cannotRead(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("StartUp", "Cannot read \"%1\": %2.").arg(QDir::toNativeSeparators(path), reason);
}

QString cannotSave(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("StartUp", "Cannot save your answer in \"%1\": %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

AgreementPlaces AgreementPlaces::ofThisProgram()
{
    const QString beside = QCoreApplication::applicationDirPath() + u'/';
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return {beside + AnswerFile, userData.isEmpty() ? QString() : userData + u'/' + AnswerFile, beside + LicenseFile};
}

StartUp::StartUp(Files &files, AgreementPlaces places, ProgramHooks hooks, std::function<void()> openFrame)
    : m_files(files)
    , m_places(std::move(places))
    , m_hooks(std::move(hooks))
    , m_openFrame(std::move(openFrame))
{
}

StartUp::~StartUp()
{
    delete m_screen;
}

frmAgree *StartUp::screen() const
{
    return m_screen;
}

void StartUp::run()
{
    // An answer kept for this user alone stands before the one beside the program.
    const bool perUser = !m_places.perUserAnswer.isEmpty() && m_files.exists(m_places.perUserAnswer);
    m_answerRead = perUser ? m_places.perUserAnswer : m_places.answer;

    // The answer is a word at the file's start: what follows it is never read.
    const Files::Read answer = m_files.read(m_answerRead, AgreementLimits::AnswerBytesRead);
    if (!answer.ok())
        return m_hooks.fail(cannotRead(m_answerRead, answer.error));
    const std::optional<QString> field = AgreementFiles::firstField(answer.bytes);
    if (!field) {
        const QString reason = answer.whole ? tr("the file holds nothing to read")
                                            : tr("its first %1 bytes hold nothing to read").arg(AgreementLimits::AnswerBytesRead);
        return m_hooks.fail(cannotRead(m_answerRead, reason));
    }
    if (*field != u"no")
        return m_openFrame();

    // The agreement is shown whole or not at all: a text cut short is not the one agreed to.
    const Files::Read license = m_files.read(m_places.license, AgreementLimits::MaxLicenseBytes);
    if (!license.ok())
        return m_hooks.fail(cannotRead(m_places.license, license.error));
    if (!license.whole) {
        return m_hooks.fail(cannotRead(m_places.license, tr("it is larger than %1 bytes, the most an agreement text may be")
                                                             .arg(AgreementLimits::MaxLicenseBytes)));
    }
    m_screen = new frmAgree;
    m_screen->load(AgreementFiles::licenseText(license.bytes));
    connect(m_screen, &frmAgree::accepted, this, &StartUp::accept);
    connect(m_screen, &frmAgree::endRequested, this, [this] { m_hooks.endProgram(0); });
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
    // Exactly what the file always held after an acceptance.
    const QByteArray yes = QByteArrayLiteral("yes\r\n");
    const QString error = m_files.replace(m_answerRead, yes);
    if (error.isEmpty())
        return {};
    const QString failure = cannotSave(m_answerRead, error);
    if (m_answerRead == m_places.perUserAnswer || m_places.perUserAnswer.isEmpty())
        return failure;

    const QString perUserError = m_files.replace(m_places.perUserAnswer, yes);
    if (perUserError.isEmpty())
        return {};
    return failure + u'\n' + cannotSave(m_places.perUserAnswer, perUserError);
}
