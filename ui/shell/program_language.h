// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>

// The languages the user asks for, most wanted first, as the desktop's settings give them:
// the LANGUAGE list, then the first of LC_ALL, LC_MESSAGES and LANG that is set. Each entry
// is cut to its language and country ("de_AT.UTF-8@euro" -> "de_AT"), followed by the
// language alone ("de"). "C" and "POSIX" ask for English; an entry that is no locale name
// at all is left out.
QStringList languagesAskedFor(const std::function<QString(const char *)> &variable);

// The first asked-for language with a catalogue of ours, or an empty string for the
// program's own English (asked for, or nothing else found).
QString chooseLanguage(const QStringList &asked,
                       const std::function<bool(const QString &)> &hasCatalogue);

// How the windows of a language lay out: right to left for one written so ("ar", "he").
Qt::LayoutDirection layoutDirectionOf(const QString &language);

// The program's texts in the user's language, installed for the whole run. Qt's own texts
// (message-box buttons, a text box's menu) are translated only into the language our
// catalogue was loaded for, so that no window mixes two languages. A language written
// right to left lays the windows out so, whether or not its catalogue says it.
class ProgramLanguage
{
public:
    // Chooses from the process's environment and installs the catalogues.
    ProgramLanguage();
    ProgramLanguage(const ProgramLanguage &) = delete;
    ProgramLanguage &operator=(const ProgramLanguage &) = delete;

    // "de", "pt_BR"..., or empty for English.
    const QString &name() const { return m_name; }
    bool qtTextsLoaded() const { return m_qtTextsLoaded; }

private:
    QTranslator m_ourTexts;
    QTranslator m_qtTexts;
    QString m_name;
    bool m_qtTextsLoaded = false;
};
