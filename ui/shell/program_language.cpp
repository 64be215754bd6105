// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "program_language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Turns the environment's locale variables into an ordered list of languages, takes the first with
// a catalogue in the program's resources, and installs that catalogue, then Qt's own. An empty
// name stands for English and leaves both translators uninstalled. The choosing functions get
// their lookups as arguments, so they read neither environment nor resources themselves.
const QString English = QStringLiteral("en");

// "de_AT.UTF-8@euro" -> {"de_AT", "de"}; "C" -> {"en"}; nothing for what is no locale name.
QStringList candidatesOf(const QString &entry)
{
    if (entry == u"C" || entry.startsWith(u"C.") || entry == u"POSIX")
        return {English};
    // The encoding and modifier are matched but not captured. Case counts: "de_at" matches
    // nothing, so the whole entry is dropped rather than cut to "de".
    static const QRegularExpression localeName(QStringLiteral(
            "^([a-z]{2,3})(?:_([A-Z]{2}|[0-9]{3}))?(?:\\.[A-Za-z0-9_-]+)?(?:@[A-Za-z0-9]+)?$"));
    const QRegularExpressionMatch match = localeName.match(entry);
    if (!match.hasMatch())
        return {};
    const QString language = match.captured(1);
    if (match.captured(2).isEmpty())
        return {language};
    return {language + u'_' + match.captured(2), language};
}

QString ourCatalogue(const QString &language)
{
    return QStringLiteral(":/i18n/zandrel_%1.qm").arg(language);
}

} // namespace

QStringList languagesAskedFor(const std::function<QString(const char *)> &variable)
{
    // LANGUAGE "de_AT:fr" with LANG "en_US.UTF-8" ends as de_AT, de, fr, en_US, en.
    QStringList entries = variable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const QString value = variable(name); !value.isEmpty()) {
            entries << value;
            break;
        }
    }
    QStringList asked;
    for (const QString &entry : entries) {
        for (const QString &candidate : candidatesOf(entry)) {
            if (!asked.contains(candidate))
                asked << candidate;
        }
    }
    return asked;
}

QString chooseLanguage(const QStringList &asked,
                       const std::function<bool(const QString &)> &hasCatalogue)
{
    for (const QString &language : asked) {
        // English needs no catalogue, so it ends the search: for en, de the result is empty even
        // where a German catalogue exists.
        if (language == English)
            return {};
        if (hasCatalogue(language))
            return language;
    }
    return {};
}

Qt::LayoutDirection layoutDirectionOf(const QString &language)
{
    return language.isEmpty() ? Qt::LeftToRight : QLocale(language).textDirection();
}

ProgramLanguage::ProgramLanguage()
{
    const QStringList asked
            = languagesAskedFor([](const char *name) { return qEnvironmentVariable(name); });
    m_name = chooseLanguage(asked, [](const QString &language) {
        return QFileInfo::exists(ourCatalogue(language));
    });
    if (m_name.isEmpty() || !m_ourTexts.load(ourCatalogue(m_name)))
        return;
    QCoreApplication::installTranslator(&m_ourTexts);
    if (layoutDirectionOf(m_name) == Qt::RightToLeft)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // QTranslator::load also tries shorter names, so "qtbase_pt_BR" can be met by Qt's "qtbase_pt"
    // file.
    m_qtTextsLoaded = m_qtTexts.load(QStringLiteral("qtbase_") + m_name, qtFolder);
    if (m_qtTextsLoaded)
        QCoreApplication::installTranslator(&m_qtTexts);
}
