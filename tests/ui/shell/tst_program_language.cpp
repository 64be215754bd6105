// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "program_language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTest>

#include <map>
#include <string>

using Environment = std::map<std::string, QString>;
// Registers the map so that a test table can hold it as a column. The alias is needed because the
// comma in std::map<std::string, QString> would split the macro's argument in two.
Q_DECLARE_METATYPE(Environment)

class TestProgramLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theDesktopsSettingsPickTheLanguage_data();
    void theDesktopsSettingsPickTheLanguage();
    void qtsOwnTextsFollowOnlyOurLanguage_data();
    void qtsOwnTextsFollowOnlyOurLanguage();
    void languagesWrittenRightToLeftMirrorTheWindows_data();
    void languagesWrittenRightToLeftMirrorTheWindows();
};

// Catalogues of ours in this table: German, French and Brazilian Portuguese.
void TestProgramLanguage::theDesktopsSettingsPickTheLanguage_data()
{
    // The variables are given as a map, so these rows neither read nor change the real
    // environment.
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("LANG") << Environment{{"LANG", "de_DE.UTF-8"}} << "de";
    // The codeset ".UTF-8" and the modifier "@euro" do not count. That leaves de_AT, and with no
    // catalogue for that country the plain "de" is taken.
    QTest::newRow("LANG with a modifier") << Environment{{"LANG", "de_AT.UTF-8@euro"}} << "de";
    QTest::newRow("LC_MESSAGES before LANG")
            << Environment{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}} << "fr";
    // With the rows on either side, this one fixes the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    // The two variables of each row disagree, so the wrong order gives the wrong language.
    QTest::newRow("LC_ALL before LC_MESSAGES")
            << Environment{{"LC_ALL", "pt_BR.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}} << "pt_BR";
    QTest::newRow("LANGUAGE before them all")
            << Environment{{"LANGUAGE", "fr:de"}, {"LC_ALL", "de_DE.UTF-8"}} << "fr";
    // LANGUAGE is a list tried from left to right: "ja" has no catalogue here, "pt_BR" has one,
    // and LANG is not reached.
    QTest::newRow("LANGUAGE skips what is not shipped")
            << Environment{{"LANGUAGE", "ja:pt_BR"}, {"LANG", "de_DE"}} << "pt_BR";
    QTest::newRow("LANGUAGE ends, then LANG")
            << Environment{{"LANGUAGE", "ja"}, {"LANG", "de_DE.UTF-8"}} << "de";
    // English is the program's own language and needs no catalogue, so its name is the empty
    // string. Asking for it settles the matter: the "de" behind it and in LANG must not win.
    QTest::newRow("English asked for first")
            << Environment{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}} << "";
    QTest::newRow("C") << Environment{{"LANG", "C.UTF-8"}} << "";
    // POSIX is an answer too and ends the search, unlike a language without a catalogue in
    // LANGUAGE, which is passed over.
    QTest::newRow("POSIX before German")
            << Environment{{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}} << "";
    // A country may be dropped but not exchanged: pt_PT could fall back to a plain "pt", which is
    // not in the list, but not to pt_BR.
    QTest::newRow("a country we do not ship") << Environment{{"LANG", "pt_PT.UTF-8"}} << "";
    QTest::newRow("a language we do not ship") << Environment{{"LANG", "ja_JP.UTF-8"}} << "";
    // A malformed value gives no language at all, not even the "de" it begins with.
    QTest::newRow("a broken locale") << Environment{{"LANG", "de DE/../x"}} << "";
    // Split at the colons, this leaves empty entries and one that is no language name. All are
    // passed over, and fr_CA then gives "fr".
    QTest::newRow("a broken LANGUAGE entry")
            << Environment{{"LANGUAGE", "::ü-?:"}, {"LANG", "fr_CA"}} << "fr";
    QTest::newRow("nothing set") << Environment{} << "";
}

void TestProgramLanguage::theDesktopsSettingsPickTheLanguage()
{
    QFETCH(Environment, environment);
    QFETCH(QString, chosen);
    // The lambda takes the place of reading the environment; a variable missing from the map comes
    // back as a null string, as if unset.
    const QStringList asked = languagesAskedFor([&](const char *name) {
        const auto found = environment.find(name);
        return found == environment.end() ? QString() : found->second;
    });
    // contains() matches the whole name, so "de_DE" has to be shortened to "de" before it is asked
    // about here.
    const QStringList shipped{"de", "fr", "pt_BR"};
    QCOMPARE(chooseLanguage(asked,
                            [&](const QString &language) { return shipped.contains(language); }),
             chosen);
}

// With the program's own catalogues and Qt's, as the program starts: a message box's "OK"
// is translated only along with our texts, never into a language we do not ship.
void TestProgramLanguage::qtsOwnTextsFollowOnlyOurLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "de"
                            << "Abbrechen";
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << "fr"
                            << "Annuler";
    // Chosen here although the table above treats it as not shipped: this test uses the program's
    // real catalogues, not a list of three.
    QTest::newRow("Japanese") << "ja_JP.UTF-8"
                              << "ja"
                              << "キャンセル";
    QTest::newRow("Simplified Chinese") << "zh_CN.UTF-8"
                                        << "zh_CN"
                                        << "取消";
    QTest::newRow("Korean") << "ko_KR.UTF-8"
                            << "ko"
                            << "취소";
    // Qt has a Ukrainian catalogue and the program has none, so "Cancel" must stay English.
    QTest::newRow("Ukrainian, not shipped") << "uk_UA.UTF-8"
                                            << ""
                                            << "Cancel";
    QTest::newRow("broken") << "%%%"
                            << ""
                            << "Cancel";
}

void TestProgramLanguage::qtsOwnTextsFollowOnlyOurLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, chosen);
    QFETCH(QString, cancel);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The Ukrainian file is checked as well, because without it the row for that language would
    // pass merely for want of a Qt translation.
    if (!QFileInfo::exists(qtFolder + "/qtbase_de.qm")
        || !QFileInfo::exists(qtFolder + "/qtbase_uk.qm"))
        QSKIP("Qt's own catalogues (qt6-translations-l10n) are not installed");
    qputenv("LANG", lang.toUtf8());
    // Constructing the object does all the work: it picks the language and loads the texts, so
    // LANG must be set before this line.
    const ProgramLanguage language;
    QCOMPARE(language.name(), chosen);
    QCOMPARE(language.qtTextsLoaded(), !chosen.isEmpty());
    // translate() returns the source text when no loaded catalogue has it, which is why the rows
    // without a language expect "Cancel".
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void TestProgramLanguage::languagesWrittenRightToLeftMirrorTheWindows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("Arabic") << "ar" << Qt::RightToLeft;
    QTest::newRow("Hebrew") << "he" << Qt::RightToLeft;
    QTest::newRow("German") << "de" << Qt::LeftToRight;
    QTest::newRow("Japanese") << "ja" << Qt::LeftToRight;
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << Qt::LeftToRight;
    // The empty name is what chooseLanguage() gives when no catalogue is used, so it needs a
    // direction as well.
    QTest::newRow("English, the program's own") << "" << Qt::LeftToRight;
}

void TestProgramLanguage::languagesWrittenRightToLeftMirrorTheWindows()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    // The direction is just returned and compared; no window has to exist for it.
    QCOMPARE(layoutDirectionOf(language), direction);
}

// translate() belongs to QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestProgramLanguage)
#include "tst_program_language.moc"
