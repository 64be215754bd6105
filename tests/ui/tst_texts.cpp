// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "support.h"
#include "text_fits.h"

#include "agreement_files.h"
#include "appearance.h"
#include "data_files.h"
#include "directions_screen.h"
#include "fonts.h"
#include "maker.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <set>

namespace {

// The languages built into the program, as it finds them; English is the source itself.
QStringList shippedLanguages()
{
    // Read from the resources and not from a list, so a newly built-in catalogue joins the tests
    // that use this function without a change here.
    QStringList languages;
    for (const QString &file :
         QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("zandrel_*.qm")})) {
        // Cuts the 8 characters of "zandrel_" and the 3 of ".qm": "zandrel_pt_BR.qm" gives
        // "pt_BR".
        const QString language = file.mid(8).chopped(3);
        if (language != u"en")
            languages << language;
    }
    return languages;
}

// The language a catalogue file is for: "zandrel_pt_BR.ts" -> "pt_BR".
QString languageOf(const QString &file)
{
    // Takes a full path too, since the folder is dropped before the 8 characters of the prefix are
    // cut.
    return QFileInfo(file).completeBaseName().mid(8);
}

// The program's fonts as the language draws them, for as long as this lives.
class FontsOfLanguage
{
public:
    // The installed fonts are shared by the whole program, so an object of this class must exist
    // before the fonts or windows under test are made.
    explicit FontsOfLanguage(const QString &language) { Fonts::installFor(language); }
    // The empty language undoes the choice even when a failed check leaves the test early, so the
    // next row does not inherit this row's faces.
    ~FontsOfLanguage() { Fonts::installFor({}); }
    // A copy would reset the fonts when it died, while the first object was still in use.
    FontsOfLanguage(const FontsOfLanguage &) = delete;
    FontsOfLanguage &operator=(const FontsOfLanguage &) = delete;
};

// A catalogue installed for as long as this lives; none for English.
class InstalledCatalogue
{
public:
    // For the English file the load is skipped and the object still counts as loaded. Its
    // translator stays empty and finds nothing, so the source texts show.
    explicit InstalledCatalogue(const QString &file)
        : m_loaded(file.endsWith(u"_en.qm") || m_translator.load(file))
    {
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    // Runs on the early return of a failed check as well. If the load failed, nothing was
    // installed and the removal has no effect.
    ~InstalledCatalogue() { QCoreApplication::removeTranslator(&m_translator); }
    // To be checked before texts are looked at: after a failed load the windows would show
    // English, and a test could pass without having seen the language.
    bool loaded() const { return m_loaded; }

private:
    // Must stay declared before m_loaded. Members are initialised in the order of declaration, and
    // the value of m_loaded comes from calling load() on this one.
    QTranslator m_translator;
    bool m_loaded;
};

// A row for each translator's catalogue file.
void catalogueRows()
{
    QTest::addColumn<QString>("file");
    const QDir folder(QStringLiteral(ZANDREL_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("zandrel_*.ts")});
    // English is left out below, so a single file could mean no rows at all. Called from a data
    // function, a failure here leaves only this helper.
    QVERIFY(files.size() > 1);
    for (const QString &file : files) {
        // The tag is the bare file name, for short output; the value is the whole path, which the
        // tests open.
        if (file != u"zandrel_en.ts")
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }
}

// The board plays a round of four, so that every player's caption is shown once; other
// windows show what they show when made.
QStringList misfitsOfEveryState(QWidget *window)
{
    // Measures the window as made. On the board this covers the first player's caption, and the
    // three turns below cover the other three.
    QStringList misfits = textMisfits(window);
    auto *four = window->findChild<QRadioButton *>(QStringLiteral("Option3"));
    // The name alone does not mark out the board, for the agreement has a Command2 as well. That
    // is why the window's own name is checked before anything is clicked.
    auto *nextPlayer = window->findChild<QAbstractButton *>(QStringLiteral("Command2"));
    if (window->objectName() != u"Form1" || !four || !nextPlayer)
        return misfits;
    four->click();
    for (int turn = 0; turn < 3; ++turn) {
        nextPlayer->click();
        misfits += textMisfits(window);
    }
    // A text that stays the same through the turns would be listed once for each of the four
    // measurements.
    misfits.removeDuplicates();
    return misfits;
}

// Every text a window shows or gives a screen reader, in a fixed order, each named by its
// control.
std::vector<std::pair<QString, QString>> textsOf(QWidget *window)
{
    // The title is entered even when empty, unlike the texts added below. Callers pair two lists
    // by position, so the order must depend only on how the window is built.
    std::vector<std::pair<QString, QString>> texts{
            {QStringLiteral("window title"), window->windowTitle()}};
    // Skips empty texts, which have nothing to translate. A text that is empty in one language and
    // filled in another therefore changes the length of the list.
    const auto add = [&](const QObject *holder, const char *what, const QString &text) {
        if (!text.isEmpty())
            texts.emplace_back(holder->objectName() + QStringLiteral("'s ") + QLatin1String(what),
                               text);
    };
    for (const QAction *action : window->findChildren<QAction *>())
        add(action, "menu item", action->text());
    // The checks below are not exclusive: one control can give its visible text, its spoken name
    // and its spoken description, each as an entry of its own.
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<const QLabel *>(control))
            add(label, "text", label->text());
        if (auto *button = qobject_cast<const QAbstractButton *>(control))
            add(button, "text", button->text());
        if (auto *frame = qobject_cast<const QGroupBox *>(control))
            add(frame, "caption", frame->title());
        add(control, "spoken name", control->accessibleName());
        add(control, "spoken description", control->accessibleDescription());
    }
    return texts;
}

// Names and addresses stay as they are in every language: the program's and the maker's.
bool isOnlyNames(QString text)
{
    // The longest first: a web address holds the maker's name.
    for (const QString &name :
         {Maker::softwarePage(), Maker::homePage(), Maker::Company, Maker::Copyright, Maker::Name,
          Maker::Street, Maker::CityLine, Maker::Telephone, ApplicationTitle})
        text.remove(name, Qt::CaseInsensitive);
    // True when no letter of any script is left over, so a text of digits and signs alone, such as
    // "2: 0", counts as well. A single word besides the names makes it false.
    return !text.contains(QRegularExpression(QStringLiteral("\\p{L}")));
}

// One message of a catalogue file: its translation, or one for each plural form of a
// text with a count (%n).
struct Message
{
    // The name of the catalogue section the message stands in. Tests use it to tell which face
    // draws the text and which access letters must differ from each other.
    QString context;
    QString source;
    // In the order of the file: one entry for a plain message, one for each form of a plural
    // message. Stays empty if the message has no translation element.
    QStringList translations;
    // Stays true only while the translation element carries no type attribute, such as
    // "unfinished".
    bool finished = true;
    bool plural = false;
};

// Reads the file from front to back and builds each message as its elements come by. The error
// text is empty on success. Callers must check it first, because a file that breaks off midway
// still returns the messages read up to there.
std::vector<Message> messagesOf(const QString &file, QString &error)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        error = in.errorString();
        return {};
    }
    std::vector<Message> messages;
    QXmlStreamReader reader(&in);
    QString context;
    // Depends on the order of the elements: a section's name comes before its messages, and source
    // and translation come inside a message. Each of them fills the message added last.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"name")
            context = reader.readElementText();
        else if (reader.name() == u"message")
            messages.push_back({context,
                                {},
                                {},
                                true,
                                reader.attributes().value(QStringLiteral("numerus")) == u"yes"});
        else if (reader.name() == u"source")
            messages.back().source = reader.readElementText();
        else if (reader.name() == u"translation") {
            // The attribute belongs to the start tag, so it has to be read before the element's
            // text moves the reader on.
            messages.back().finished = reader.attributes().value(QStringLiteral("type")).isEmpty();
            // A plural translation holds child elements, on which readElementText() would report
            // an error. Its texts are collected by the branch for "numerusform" instead.
            if (!messages.back().plural)
                messages.back().translations << reader.readElementText();
        } else if (reader.name() == u"numerusform")
            messages.back().translations << reader.readElementText();
    }
    // A syntax error also ends the loop above, so this is where a damaged file is told from one
    // read to its end.
    error = reader.hasError() ? reader.errorString() : QString();
    return messages;
}

// The %1, %2... of a text, and the %n of a text with a count: every plural form keeps it.
QStringList placeholdersOf(const QString &text)
{
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("%[\\dn]"));
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    // Sorted because a translation may need another word order: "%2 of %1" matches "%1 of %2".
    // Repeats are kept, so a placeholder used twice in one text and once in the other does not
    // match.
    found.sort();
    return found;
}

// The access letter a text marks with "&", lower-cased; none for "&&" or no marker.
QString accessLetterOf(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("&([^&\\s])"));
    // The doubled "&" stands for a plain ampersand and goes first. Otherwise "A&&B" would yield
    // "b" from its second half. "Save && &Exit" gives "e".
    const QRegularExpressionMatch match = marker.match(QString(text).remove(QStringLiteral("&&")));
    // Lower-cased because the key is the same for both: "&N" and "&n" have to count as the same
    // letter.
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// How a language sets its texts, as its own typographers do. The English source texts
// are not held to it; every translation and every translated agreement is.
struct Typography
{
    // Written as in the catalogue's file name, "pt_BR" and not "pt", since typographyOf() compares
    // the whole string.
    QString language;
    // Its quotation marks, each an opening and a closing character; the outer pair first.
    QStringList quotes;
    // The dashes that may stand between blanks.
    QString dashes = QStringLiteral("–—");
    // French: a no-break space (U+00A0) before : ; ! ? and », and after «.
    bool spaceBeforeMarks = false;
    // Chinese and Japanese: the full-width marks (、。，：；！？), but for a number's period.
    bool fullWidthMarks = false;
    // Spanish: ¿ and ¡ open what ? and ! close.
    bool openingMarks = false;
    // Arabic: its own comma, semicolon and question mark in place of , ; ?
    bool arabicMarks = false;
    // The sign to be used in place of the straight apostrophe, which is a fault unless a language
    // names it here.
    QChar apostrophe = u'’';
};

// Built on the first call and kept until the program ends, so the pointers that typographyOf()
// gives out stay valid.
const std::vector<Typography> &typographyOfEveryLanguage()
{
    // Splits a string such as "«» “”" at its blank into two pairs. The order is kept, and each
    // pair has to be exactly an opening and a closing character.
    const auto q = [](const char16_t *pairs) {
        QStringList marks;
        for (const QString all = QString::fromUtf16(pairs); const QString &pair : all.split(u' '))
            marks << pair;
        return marks;
    };
    // Only what departs from the defaults is named, and the fields must be named in the order in
    // which the struct declares them. German and Polish open with the same mark but close with
    // different ones, so the pairs have to be kept whole.
    static const std::vector<Typography> table{
            {.language = QStringLiteral("de"), .quotes = q(u"„“")},
            {.language = QStringLiteral("fr"), .quotes = q(u"«» “”"), .spaceBeforeMarks = true},
            {.language = QStringLiteral("es"), .quotes = q(u"«» “”"), .openingMarks = true},
            {.language = QStringLiteral("it"), .quotes = q(u"«» “”")},
            {.language = QStringLiteral("nl"), .quotes = q(u"“” „”")},
            {.language = QStringLiteral("pt_BR"), .quotes = q(u"“”")},
            {.language = QStringLiteral("pl"), .quotes = q(u"„” «»")},
            {.language = QStringLiteral("ru"), .quotes = q(u"«» „“"), .dashes = QStringLiteral("—")},
            {.language = QStringLiteral("ja"),
             .quotes = q(u"「」 『』"),
             .dashes = QStringLiteral("—"),
             .fullWidthMarks = true},
            {.language = QStringLiteral("zh_CN"),
             .quotes = q(u"“”"),
             .dashes = QStringLiteral("—"),
             .fullWidthMarks = true},
            {.language = QStringLiteral("ko"), .quotes = q(u"“” \"\"")},
            {.language = QStringLiteral("ar"), .quotes = q(u"«» “”"), .arabicMarks = true},
            {.language = QStringLiteral("he"), .quotes = q(u"\"\" “”"), .apostrophe = u'׳'},
    };
    return table;
}

// Gives null for a language without an entry. The callers fail on that, so adding a catalogue
// means adding its rules to the table too.
const Typography *typographyOf(const QString &language)
{
    for (const Typography &rules : typographyOfEveryLanguage()) {
        if (rules.language == language)
            return &rules;
    }
    return nullptr;
}

// What the desktop shows of the program in a language: the desktop entry's name and comment
// (its keywords are a list, not a text) and the metainfo's summary and paragraphs, each
// named by its file and key.
std::vector<std::pair<QString, QString>> desktopTextsOf(const QString &language)
{
    std::vector<std::pair<QString, QString>> texts;
    QFile entry(QStringLiteral(ZANDREL_PACKAGING_DIR "/example.brindlemoor.Zandrel.desktop"));
    // A file that cannot be opened adds no texts and raises no fault here.
    if (entry.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The first group is the key with its language, the second the language alone, the third
        // the text. "Comment[de]=Spiel" gives "Comment[de]", "de" and "Spiel". The multiline
        // option makes the anchors hold for each line, as the whole file is searched at once.
        static const QRegularExpression line(
                QStringLiteral("^((?:GenericName|Comment)\\[(.+)\\])=(.*)$"),
                QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch &match :
             line.globalMatch(QString::fromUtf8(entry.readAll()))) {
            if (match.captured(2) == language)
                texts.emplace_back(entry.fileName() + u' ' + match.captured(1), match.captured(3));
        }
    }
    QFile metainfo(QStringLiteral(ZANDREL_PACKAGING_DIR "/metainfo.xml.in"));
    if (metainfo.open(QIODevice::ReadOnly)) {
        QXmlStreamReader reader(&metainfo);
        while (!reader.atEnd()) {
            // Only elements marked with exactly this language are taken. An element without the
            // mark is the English source and is passed over.
            if (reader.readNext() == QXmlStreamReader::StartElement
                && reader.attributes().value(QStringLiteral("xml:lang")) == language) {
                // Put together before the text is read, because reading moves the reader to the
                // end of the element and its line number with it.
                const QString where = metainfo.fileName()
                        + QStringLiteral(" <%1> line %2").arg(reader.name()).arg(reader.lineNumber());
                // Its lines joined; simplified() would take a no-break space for a blank too.
                static const QRegularExpression lineBreak(QStringLiteral("\\s*\\n\\s*"));
                texts.emplace_back(
                        where,
                        reader.readElementText().replace(lineBreak, QStringLiteral(" ")).trimmed());
            }
        }
    }
    return texts;
}

// Where a text breaks its language's typography, one line for each fault; empty when it
// does not.
QStringList typographyFaults(const Typography &rules, const QString &text)
{
    // The checks below run one after another and add to the same list, so a text can break several
    // rules at once. Wording matters: the rows of theTypographyRulesFindTheirFaults() look for
    // parts of these sentences.
    QStringList faults;
    const auto fault = [&](const QString &what) { faults << what; };
    if (text.contains(QStringLiteral("...")))
        fault(QStringLiteral("three dots for an ellipsis (…)"));
    if (text.contains(QStringLiteral("--")))
        fault(QStringLiteral("a double hyphen for a dash (%1)").arg(rules.dashes.front()));
    // Looks only at a dash with a blank on both sides, so the hyphen inside a compound word
    // passes. "Справка – Правила" is a fault in Russian, whose only dash is the long one, but the
    // same dash would pass in German.
    static const QRegularExpression spacedDash(QStringLiteral("\\s([-–—])\\s"));
    for (const QRegularExpressionMatch &match : spacedDash.globalMatch(text)) {
        if (!rules.dashes.contains(match.captured(1)))
            fault(QStringLiteral("a \"%1\" between blanks for a dash (%2)")
                          .arg(match.captured(1), rules.dashes.front()));
    }
    if (text.contains(u'\'') && rules.apostrophe != u'\'')
        fault(QStringLiteral("a straight apostrophe for %1").arg(rules.apostrophe));
    // Accepts a digit or a placeholder on either side: both "3 x 4" and "%1 x %2" are found, while
    // an x between words is not.
    static const QRegularExpression times(QStringLiteral("(\\d|%\\d) x (\\d|%\\d)"));
    if (text.contains(times))
        fault(QStringLiteral("an x for the multiplication sign (×)"));

    // Each quotation mark opens or closes one of the language's pairs, in turn.
    static const QString quotationMarks = QStringLiteral("\"“”„‟«»‹›「」『』");
    // Works as a stack. In «a “b” c» it holds » after the first mark, »” after the second, » again
    // after the third, and is empty at the end.
    QString open; // the closing marks awaited, innermost last
    for (const QChar c : text) {
        if (!quotationMarks.contains(c))
            continue;
        // Closing is tried before opening. Korean and Hebrew allow a pair whose two marks are the
        // same straight sign, and the second one would otherwise open a new pair.
        if (!open.isEmpty() && c == open.back()) {
            open.chop(1);
            continue;
        }
        // Looks the mark up among the opening ones only. A closing mark out of turn is not found:
        // in Polish, “ after „ does not match the awaited ” and opens no pair either, so it is a
        // fault.
        const auto pair = std::find_if(rules.quotes.begin(), rules.quotes.end(),
                                       [c](const QString &marks) { return marks.front() == c; });
        if (pair == rules.quotes.end()) {
            fault(QStringLiteral("the quotation mark %1, not %2")
                          .arg(c)
                          .arg(rules.quotes.join(u' ')));
            // After a wrong mark it is no longer clear what is still open, and further marks would
            // only give faults that follow from the first.
            break;
        }
        open += pair->back();
    }
    // Reported only when nothing else was found so far, since a wrong mark stops the loop above
    // with pairs still open.
    if (!open.isEmpty() && faults.isEmpty())
        fault(QStringLiteral("a quotation left open (%1)").arg(open));

    static const QString highMarks = QStringLiteral(":;!?");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // At either end of the text the missing neighbour is a null character, which is neither a
        // blank nor a no-break space.
        const QChar before = i > 0 ? text[i - 1] : QChar();
        const QChar after = i + 1 < text.size() ? text[i + 1] : QChar();
        if (rules.spaceBeforeMarks) {
            // A mark at the very start has nothing before it and passes. Anywhere else the
            // character before must be the no-break space itself: "Score : 1" with an ordinary
            // blank is a fault, and so is "Vraiment?".
            if ((highMarks.contains(c) || c == u'»') && i > 0 && before != QChar::Nbsp)
                fault(QStringLiteral("no no-break space (U+00A0) before \"%1\"").arg(c));
            // An opening mark at the very end of the text is a fault too, as nothing follows it.
            if (c == u'«' && after != QChar::Nbsp)
                fault(QStringLiteral("no no-break space (U+00A0) after \"«\""));
        } else if (highMarks.contains(c) && before.isSpace()) {
            // In the other languages a no-break space counts as a blank here, so French spacing
            // carried over into them is found as well.
            fault(QStringLiteral("a blank before \"%1\"").arg(c));
        }
    }
    if (rules.fullWidthMarks) {
        // A period may end a number ("1."); the other marks are never narrow.
        static const QRegularExpression narrow(
                QStringLiteral("[,:;!?]|(?<=[\\p{Han}\\p{Hiragana}\\p{Katakana}])\\."));
        // A period is matched only straight after a Chinese or Japanese character: "押す." is a
        // fault and "1. 開始" is not.
        for (const QRegularExpressionMatch &match : narrow.globalMatch(text))
            fault(QStringLiteral("a narrow \"%1\" for a full-width one").arg(match.captured()));
    }
    if (rules.openingMarks) {
        // Compares how many there are, not where they stand: "¿Seguro?" has one of each, "Seguro?"
        // has none against one.
        if (text.count(u'¿') != text.count(u'?'))
            fault(QStringLiteral("a question without its opening \"¿\""));
        if (text.count(u'¡') != text.count(u'!'))
            fault(QStringLiteral("an exclamation without its opening \"¡\""));
    }
    if (rules.arabicMarks) {
        // Each Latin mark is reported once however often it occurs, together with the Arabic mark
        // that belongs in its place.
        for (const auto &[latin, arabic] : {std::pair{u',', u'،'}, {u';', u'؛'}, {u'?', u'؟'}}) {
            if (text.contains(latin))
                fault(QStringLiteral("\"%1\" for the Arabic \"%2\"")
                              .arg(QChar(latin), QChar(arabic)));
        }
    }
    // The same mark misplaced several times gives the same sentence, which is kept once.
    faults.removeDuplicates();
    return faults;
}
} // namespace

// Works on the catalogues in two forms: the translators' .ts files, read as XML by messagesOf(),
// and the .qm files, installed while windows are made. Fonts and translators are shared by the
// whole program, so tests change them only through the two guard classes, which undo the change
// before the next row runs.
class TextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpAppearance(); }
    void layoutFontsResolveToMetricCompatibleOnes_data();
    void layoutFontsResolveToMetricCompatibleOnes();
    void everyCharacterIsInTheLanguagesFaces_data();
    void everyCharacterIsInTheLanguagesFaces();
    void everyTextFitsItsBox_data();
    void everyTextFitsItsBox();
    void everyCatalogueIsWholeAndKeepsPlaceholdersAndAccessLetters_data();
    void everyCatalogueIsWholeAndKeepsPlaceholdersAndAccessLetters();
    void thePseudoLanguageChangesEveryText_data();
    void thePseudoLanguageChangesEveryText();
    void theDirectionsStandWithOneOneAndThreeBlankLines();
    void theTypographyRulesFindTheirFaults_data();
    void theTypographyRulesFindTheirFaults();
    void everyTranslationKeepsItsLanguagesTypography_data();
    void everyTranslationKeepsItsLanguagesTypography();
    void everyAgreementNamesItsOwnButtons_data();
    void everyAgreementNamesItsOwnButtons();
};

// The layout's fonts, and the face of each language written in letters they lack,
// installed and drawn at the layout's sizes.
void TextsTest::layoutFontsResolveToMetricCompatibleOnes_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    // The pixel size is the point size times 4/3, as at 96 dots per inch: 8.25 gives 11, 13.5
    // gives 18 and 48 gives 64.
    QTest::newRow("MS Sans Serif 8.25") << Fonts::msSansSerif(8.25) << "Liberation Sans" << 11;
    QTest::newRow("MS Sans Serif 13.5 bold")
            << Fonts::msSansSerif(13.5, Fonts::Bold) << "Liberation Sans" << 18;
    QTest::newRow("Times New Roman 48")
            << Fonts::timesNewRoman(48, Fonts::Bold | Fonts::Italic) << "Liberation Serif" << 64;
    for (const QString &language : shippedLanguages()) {
        const Fonts::Faces faces = Fonts::facesFor(language);
        // A language without faces of its own adds no rows.
        if (faces.sans.isEmpty())
            continue;
        for (const auto &[kind, family] : {std::pair{"sans", faces.sans}, {"serif", faces.serif}}) {
            QFont font(family);
            font.setPixelSize(11);
            // The package in the tag tells whoever reads a failure which fonts the row was about.
            QTest::addRow("%s %s %s (%s)", qPrintable(language), kind, qPrintable(family),
                          qPrintable(faces.package))
                    << font << family << 11;
        }
    }
}

void TextsTest::layoutFontsResolveToMetricCompatibleOnes()
{
    QFETCH(QFont, font);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    // Reports the font that was really found. The QFont itself would just repeat the family asked
    // for, even where another one had been put in its place.
    const QFontInfo resolved(font);
    QCOMPARE(resolved.family(), family);
    QCOMPARE(resolved.pixelSize(), pixels);
}

// Every character a catalogue shows is drawn by the language's own faces: one they lack is
// borrowed from whatever face the system finds, with other metrics, or shown as a box.
void TextsTest::everyCharacterIsInTheLanguagesFaces_data()
{
    catalogueRows();
}

void TextsTest::everyCharacterIsInTheLanguagesFaces()
{
    QFETCH(QString, file);
    QString error;
    const std::vector<Message> messages = messagesOf(file, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Has to stand before the two lists of faces are made, since they are taken from the fonts
    // installed for this language.
    const FontsOfLanguage fonts(languageOf(file));
    // Each face of a font in turn, as Qt draws a character by the first that has it.
    const auto facesOf = [](const QFont &font) {
        QList<QRawFont> faces;
        for (const QString &family : font.families()) {
            QFont face = font;
            // A raw font stands for a single face, so each family is asked for alone. With the
            // whole list only one of them would be looked at.
            face.setFamilies({family});
            faces << QRawFont::fromFont(face);
        }
        return faces;
    };
    // The size has no bearing on which characters a face holds, so one size serves for both kinds.
    const QList<QRawFont> sans = facesOf(Fonts::msSansSerif(8.25));
    const QList<QRawFont> serif = facesOf(Fonts::timesNewRoman(8.25));
    QStringList faults;
    for (const Message &message : messages) {
        // Texts of these two sections are held against the serif faces and all the others against
        // the sans ones. A section that changes its font has to change here too.
        const bool inSerif
                = message.context == u"WelcomeScreen" || message.context == u"VersionText";
        const QList<QRawFont> &faces = inSerif ? serif : sans;
        for (const QString &translation : message.translations) {
            // Goes by whole code points. In UTF-16 a character beyond U+FFFF would appear as two
            // halves that no face supports.
            for (const char32_t character : translation.toUcs4()) {
                // Line breaks and other control characters are not drawn, so no face needs them.
                // For the rest it is enough that one face of the list has the character.
                if (QChar::category(character) == QChar::Other_Control
                    || std::any_of(faces.begin(), faces.end(), [&](const QRawFont &face) {
                           return face.supportsCharacter(character);
                       }))
                    continue;
                QStringList names;
                for (const QRawFont &face : faces)
                    names << face.familyName();
                faults << QStringLiteral("%1 \"%2\": U+%3 is in none of %4")
                                  .arg(message.context, translation)
                                  .arg(uint(character), 4, 16, QLatin1Char('0'))
                                  .arg(names.join(QStringLiteral(", ")));
                // One missing character is enough to report a translation; a text in a script the
                // faces lack would otherwise fill the output.
                break;
            }
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

// In English and in every language the program carries: a row for each window.
void TextsTest::everyTextFitsItsBox_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<WindowMaker>("make");
    const QStringList languages = QStringList{QStringLiteral("en")} + shippedLanguages();
    // Stops a build without translations from passing on the English rows alone.
    QVERIFY(languages.size() > 1);
    for (const QString &language : languages) {
        for (const auto &[name, make] : everyWindow())
            QTest::addRow("%s %s", qPrintable(language), qPrintable(name)) << language << make;
    }
}

void TextsTest::everyTextFitsItsBox()
{
    QFETCH(QString, language);
    QFETCH(WindowMaker, make);
    // Catalogue and fonts are in place before the window is made, so it takes its texts and
    // measures them in this language. Being declared later, the window is also destroyed before
    // either is taken away.
    const InstalledCatalogue catalogue(QStringLiteral(":/i18n/zandrel_%1.qm").arg(language));
    QVERIFY(catalogue.loaded());
    const FontsOfLanguage fonts(language);
    FakeInfoPlatform platform;
    const std::unique_ptr<QWidget> window = make(platform);
    // A window without labels would have hardly anything to measure and could pass unseen.
    QVERIFY(!window->findChildren<QLabel *>().isEmpty());
    const QStringList misfits = misfitsOfEveryState(window.get());
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u"; ")));
}

// A translator's catalogue as written: every text translated, every %1 kept, and each
// window's access letters kept and told apart.
void TextsTest::everyCatalogueIsWholeAndKeepsPlaceholdersAndAccessLetters_data()
{
    catalogueRows();
}

void TextsTest::everyCatalogueIsWholeAndKeepsPlaceholdersAndAccessLetters()
{
    QFETCH(QString, file);
    QString error;
    const std::vector<Message> messages = messagesOf(file, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Without this check a well-formed file with no messages would pass, as there would be nothing
    // to find fault with.
    QVERIFY(!messages.empty());
    QStringList faults;
    // Kept apart by context, so the same letter may serve in two windows but not twice in one.
    std::map<QString, std::map<QString, QString>> lettersByContext; // context -> letter -> text
    for (const Message &message : messages) {
        const QString where = message.context + QStringLiteral(" \"") + message.source + u'"';
        // An empty text anywhere in the list counts, so a plural message with just one form left
        // blank is reported as not translated.
        if (!message.finished || message.translations.isEmpty()
            || message.translations.contains(QString())) {
            faults << where + QStringLiteral(" is not translated");
            // The checks below take the first translation and compare placeholders, which would
            // only repeat the fault or find no text at all.
            continue;
        }
        for (const QString &translation : message.translations) {
            if (placeholdersOf(message.source) != placeholdersOf(translation))
                faults << where
                                + QStringLiteral(" keeps not its placeholders: \"%1\"")
                                          .arg(translation);
        }
        // Only the first plural form is looked at for the letter; the placeholders were checked in
        // each form above.
        const QString &translation = message.translations.first();
        const QString letter = accessLetterOf(translation);
        // Only a loss is a fault. A letter the source does not have may be added, but it then
        // takes part in the search for clashes below.
        if (!accessLetterOf(message.source).isEmpty() && letter.isEmpty())
            faults << where + QStringLiteral(" lost its access letter: \"%1\"").arg(translation);
        if (letter.isEmpty())
            continue;
        auto &letters = lettersByContext[message.context];
        // With "&Neu" entered, "&Note" in the same context also gives "n" and is reported with the
        // text that holds the letter.
        if (const auto taken = letters.find(letter); taken != letters.end())
            faults << where
                            + QStringLiteral(" takes the access letter %1 of \"%2\"")
                                      .arg(letter, taken->second);
        // Leaves an existing entry alone, so a third text with the same letter is compared with
        // the first one too.
        letters.emplace(letter, translation);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

void TextsTest::thePseudoLanguageChangesEveryText_data()
{
    addEveryWindowRows();
}

// Under the pseudo-language every text is longer and accented: one that a window shows
// unchanged did not go through the catalogue. What no longer fits is printed for
// translators, as the boxes with the least room to spare.
void TextsTest::thePseudoLanguageChangesEveryText()
{
    QFETCH(WindowMaker, make);
    FakeInfoPlatform platform;
    const std::unique_ptr<QWidget> english = make(platform);
    // The texts are copied out before the pseudo-language is installed, since a translator
    // installed later can make windows already open change their texts.
    const auto englishTexts = textsOf(english.get());

    const InstalledCatalogue pseudo(QStringLiteral(ZANDREL_PSEUDO_QM));
    QVERIFY(pseudo.loaded());
    FakeInfoPlatform pseudoPlatform;
    const std::unique_ptr<QWidget> window = make(pseudoPlatform);
    const auto pseudoTexts = textsOf(window.get());
    // The lists are compared by position below, which makes sense only if both windows gave the
    // same number of texts.
    QCOMPARE(pseudoTexts.size(), englishTexts.size());

    QStringList unchanged;
    for (std::size_t i = 0; i < englishTexts.size(); ++i) {
        const auto &[control, text] = pseudoTexts[i];
        // Names and addresses are meant to stay the same, so only an unchanged text with other
        // words in it is reported.
        if (text == englishTexts[i].second && !isOnlyNames(text))
            unchanged << QStringLiteral("%1 \"%2\"").arg(control, text);
    }
    QVERIFY2(unchanged.isEmpty(),
             qPrintable(QStringLiteral("not through the catalogue: ") + unchanged.join(u"; ")));
    // Printed and not failed: the pseudo-language is longer on purpose, and these lines are there
    // to be read.
    for (const QString &misfit : textMisfits(window.get()))
        qInfo("tight box: %s", qPrintable(misfit));
}

void TextsTest::theDirectionsStandWithOneOneAndThreeBlankLines()
{
    DirectionsScreen directions;
    directions.load();
    const QString text = control<QLabel>(&directions, "Label1")->text();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines[0], "Zandrel is an ancient game which may be played by two to four players.");
    QCOMPARE(lines[2],
             "The object of the game is to place three of your colored stones in a straight line "
             "and at the "
             "same time, prevent opponents from achieving this object.");
    QCOMPARE(lines[4],
             "Each player picks a random stone, then clicks on a board space where the stone is to "
             "be placed.");
    QCOMPARE(lines[8], "A score pad is available to keep track of each player's wins.");
    for (int blank : {1, 3, 5, 6, 7})
        QVERIFY(lines[blank].isEmpty());
    // Two line feeds in a row would mean a blank line without its carriage return, which the split
    // above would have left inside a line.
    QVERIFY(!text.contains(u'\n' + QString(u'\n')));
    QCOMPARE(directions.windowTitle(), "Help - Directions");
    QCOMPARE(control<QLabel>(&directions, "Label10")->text(), "Game Directions");
}

// A text of each kind a rule is there for, right and wrong.
void TextsTest::theTypographyRulesFindTheirFaults_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fault"); // a part of the fault named; empty for none
    // Put in by name, so that in the rows below it can be told from an ordinary blank, which looks
    // the same.
    const QString nbsp(QChar::Nbsp);
    const struct
    {
        const char *row;
        const char *language;
        QString text;
        const char *fault;
    } cases[]{
            {"fr no-break spaces", "fr", "Score" + nbsp + ": «" + nbsp + "Noter" + nbsp + "»", ""},
            {"fr plain space before :", "fr", "Score : 1", "before \":\""},
            {"fr no space before ?", "fr", "Vraiment?", "before \"?\""},
            {"fr plain space inside « »", "fr", "« Annuler" + nbsp + "»", "after \"«\""},
            {"fr straight apostrophe", "fr", "J'accepte", "apostrophe"},
            {"de blank before :", "de", "Spieler : ROT", "a blank before \":\""},
            {"de three dots", "de", "Systeminfo...", "ellipsis"},
            {"de quotes", "de", "„Weiter >“", ""},
            {"de English quotes", "de", "“Weiter >”", "quotation mark “"},
            {"it double hyphen", "it", "Aiuto 1 -- Note", "double hyphen"},
            {"it quotation left open", "it", "«Avanti >", "left open"},
            {"es hyphen for a dash", "es", "Ayuda - Instrucciones", "between blanks"},
            {"es multiplication", "es", "%1 x %2 píxeles", "×"},
            {"es question", "es", "¿Seguro?", ""},
            {"es question unopened", "es", "Seguro?", "¿"},
            {"pl German closing", "pl", "„Dalej >“", "quotation mark “"},
            {"pt_BR straight quotes", "pt_BR", "\"Iniciar\"", "quotation mark \""},
            {"ru en dash", "ru", "Справка – Правила", "between blanks"},
            {"ru em dash", "ru", "Справка — Правила", ""},
            {"ko straight quotes", "ko", "\"시작\"", ""},
            {"ja full-width", "ja", "「開始」を押す。", ""},
            {"ja narrow period", "ja", "押す.", "narrow \".\""},
            {"ja numbered", "ja", "1. 開始", ""},
            {"zh_CN narrow comma", "zh_CN", "行 %1,列 %2", "narrow \",\""},
            {"zh_CN narrow colon", "zh_CN", "玩家:红", "narrow \":\""},
            {"ar Latin question mark", "ar", "هل?", "Arabic \"؟\""},
            {"ar own marks", "ar", "صف %1، عمود %2", ""},
    };
    for (const auto &[row, language, text, fault] : cases)
        QTest::newRow(row) << language << text << fault;
}

void TextsTest::theTypographyRulesFindTheirFaults()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, fault);
    const Typography *rules = typographyOf(language);
    QVERIFY(rules);
    const QStringList faults = typographyFaults(*rules, text);
    // An empty fault asks that the text pass every rule. Otherwise the named part must be among
    // the faults, and others may stand beside it.
    if (fault.isEmpty())
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    else
        QVERIFY2(faults.join(u"; ").contains(fault),
                 qPrintable(QStringLiteral("\"%1\" gives: %2").arg(fault, faults.join(u"; "))));
}

// Every catalogue a translator writes, the agreement of its language and what the desktop
// shows of the program in it, set by the language's own rules.
void TextsTest::everyTranslationKeepsItsLanguagesTypography_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    const QDir folder(QStringLiteral(ZANDREL_TRANSLATIONS_DIR));
    for (const QString &file : folder.entryList({QStringLiteral("zandrel_*.ts")})) {
        // Cuts "zandrel_" and ".ts", so "zandrel_de.ts" gives "de", which also picks the rules and
        // the agreement.
        const QString language = file.mid(8).chopped(3);
        if (language != u"en")
            QTest::newRow(qPrintable(language)) << language << folder.filePath(file);
    }
}

void TextsTest::everyTranslationKeepsItsLanguagesTypography()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    const Typography *rules = typographyOf(language);
    // Fails the row instead of skipping it, so a new language cannot slip through without rules.
    QVERIFY2(rules, qPrintable(language + QStringLiteral(" has no typography rules of its own")));
    QString error;
    const std::vector<Message> messages = messagesOf(file, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList faults;
    for (const Message &message : messages) {
        for (const QString &translation : message.translations) {
            for (const QString &fault : typographyFaults(*rules, translation))
                faults << QStringLiteral("%1 \"%2\": %3 in \"%4\"")
                                  .arg(message.context, message.source, fault, translation);
        }
    }
    QFile agreement(QStringLiteral(ZANDREL_DATA_DIR "/license_%1.txt").arg(language));
    // A missing agreement is passed over here; everyAgreementNamesItsOwnButtons() is the test that
    // requires one for each built-in language.
    if (agreement.open(QIODevice::ReadOnly)) {
        const QStringList lines = AgreementFiles::decodeText(agreement.readAll()).split(u'\n');
        // Taken line by line so that a fault can name its line, counted from 1. A quotation
        // therefore has to close on the line where it opens.
        for (qsizetype line = 0; line < lines.size(); ++line) {
            for (const QString &fault : typographyFaults(*rules, lines[line]))
                faults << QStringLiteral("%1 line %2: %3")
                                  .arg(agreement.fileName())
                                  .arg(line + 1)
                                  .arg(fault);
        }
    }
    for (const auto &[where, text] : desktopTextsOf(language)) {
        for (const QString &fault : typographyFaults(*rules, text))
            faults << QStringLiteral("%1: %2 in \"%3\"").arg(where, fault, text);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

// The agreement tells the player which buttons to press: in its language, by the names the
// buttons carry in that language, never the English ones; and it reads within the limits
// every agreement text is held to.
void TextsTest::everyAgreementNamesItsOwnButtons_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TextsTest::everyAgreementNamesItsOwnButtons()
{
    QFETCH(QString, language);
    const QString name = QStringLiteral("license_%1.txt").arg(language);
    // Looks in the program's own list of data files, because a file that is merely present in the
    // source folder would not reach the player.
    QVERIFY2(ProgramDataFiles.contains(name), qPrintable(name + QStringLiteral(" is not shipped")));
    QFile file(QStringLiteral(ZANDREL_DATA_DIR "/") + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray bytes = file.readAll();
    // The limit is on the bytes as stored, so it is checked before they are decoded.
    QVERIFY(bytes.size() <= AgreementLimits::MaxLicenseBytes);
    const QString text = AgreementFiles::licenseText(bytes);
    // An empty answer means no problem; otherwise the comparison prints what is wrong with the
    // text.
    QCOMPARE(AgreementFiles::textBoxProblem(text), QString());

    const InstalledCatalogue catalogue(QStringLiteral(":/i18n/zandrel_%1.qm").arg(language));
    QVERIFY(catalogue.loaded());
    // These are the source texts by which the catalogue is searched, so they must match the ones
    // in the agreement window letter for letter. For a text it does not find, translate() gives
    // back the English.
    for (const char *button : {"Next >", "Cancel"}) {
        // The access marker is taken out because the agreement is plain text: "&Weiter >" is
        // looked for as "Weiter >".
        const QString translated
                = QCoreApplication::translate("AgreementWindow", button).remove(u'&');
        QVERIFY2(
                text.contains(translated),
                qPrintable(
                        QStringLiteral("%1 does not name the button \"%2\"").arg(name, translated)));
        // Where both names are the same, the check above demands the very word that the check
        // below forbids.
        if (translated == QLatin1String(button))
            continue;
        // The name must stand between non-word characters or the ends of the text, so "Cancel" is
        // not found inside "Cancelar". It is escaped to be matched as plain characters.
        const QRegularExpression english(
                QStringLiteral("(^|\\W)%1($|\\W)").arg(QRegularExpression::escape(button)));
        QVERIFY2(!text.contains(english),
                 qPrintable(QStringLiteral("%1 names the English button \"%2\"").arg(name, button)));
    }
}

QTEST_MAIN(TextsTest)
#include "tst_texts.moc"
