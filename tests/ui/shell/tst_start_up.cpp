// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "agreement_window.h"
#include "appearance.h"
#include "own_files.h"
#include "startup.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>

#include <map>
#include <memory>

namespace {

// Runs StartUp over files held in memory and checks where each stored answer leads: to the
// agreement screen, straight to the frame, or to one error message and an end with status 1. A
// test fills a FakeFiles, builds a Run, which starts the program in its constructor and records
// what the callbacks report, then clicks controls by name and compares the records and files. The
// same FakeFiles can be handed to a second Run to see what the next start makes of a written
// answer. The FakeFiles has to outlive its Run, because a click on the screen can still write to
// it.
const QString BesideProgram = QStringLiteral("/opt/zandrel/agree.dat");
const QString PerUser = QStringLiteral("/home/player/.local/share/zandrel/agree.dat");
const QString License = QStringLiteral("/opt/zandrel/license.txt");
const QString ProgramFolder = QStringLiteral("/opt/zandrel");
const QString PerUserFolder = QStringLiteral("/home/player/.local/share/zandrel");

// Files held in memory by their full names, with folders that refuse writes and files that
// refuse reads, as a user without rights to the program's folder meets them.
class FakeFiles : public OwnFiles
{
public:
    // A full path missing from the map is a missing file; an entry with empty bytes is a file that
    // exists and is empty, and the tests expect different messages for the two.
    std::map<QString, QByteArray> contents;
    // Full paths, not bare names. A file can have contents and still be listed here, and the
    // refusal then wins over the contents.
    QSet<QString> unreadable;
    // Full folder paths without a trailing slash, since they are compared with the folder part cut
    // from a file's path.
    QSet<QString> readOnlyFolders;
    QString userFolder = PerUserFolder; // empty: the user has no data folder
    // Counts attempts, refused ones included, so a test that expects 0 shows that no write was
    // even tried.
    int writes = 0;

    bool hasFolder(Folder folder) const override
    {
        return folder == Folder::Program || !userFolder.isEmpty();
    }
    // With userFolder empty the user's path would come out as "/agree.dat", so hasFolder has to be
    // asked before the user's folder is used.
    QString nameOf(Folder folder, const QString &name) const override
    {
        return (folder == Folder::Program ? ProgramFolder : userFolder) + u'/' + name;
    }
    // An unreadable file still exists: it must lead to a read error, not be passed over as if it
    // were missing.
    bool exists(Folder folder, const QString &name) const override
    {
        const QString path = nameOf(folder, name);
        return contents.count(path) || unreadable.contains(path);
    }

    // Refuses in the order a disk would: rights first, then a missing file. On success it hands
    // over at most `limit` bytes and whether they are the whole file.
    Result<Contents> read(Folder folder, const QString &name, qint64 limit) const override
    {
        const QString path = nameOf(folder, name);
        if (unreadable.contains(path))
            return Failure{QStringLiteral("Permission denied")};
        const auto found = contents.find(path);
        if (found == contents.end())
            return Failure{QStringLiteral("No such file or directory")};
        // A file of exactly `limit` bytes counts as whole. With a limit of 4096, 4096 zero bytes
        // come back complete, while 1 MB gives its first 4096 bytes and false; the error texts
        // expected below differ on that.
        return Contents{found->second.left(limit), found->second.size() <= limit};
    }

    // Returns the reason for a refusal, or an empty string when the bytes are stored. A refused
    // write leaves the old contents as they were.
    QString replace(Folder folder, const QString &name, const QByteArray &bytes) override
    {
        const QString path = nameOf(folder, name);
        ++writes;
        // path() only cuts the string, "/opt/zandrel/agree.dat" to "/opt/zandrel", so the real
        // disk plays no part.
        if (readOnlyFolders.contains(QFileInfo(path).path()))
            return QStringLiteral("Permission denied");
        contents[path] = bytes;
        return {};
    }
};

// One start of the program over the given files, with what it reported and opened.
struct Run
{
    QStringList errors;
    // Every status the run ends with, recorded instead of leaving the process. As a list it also
    // shows a run that ends twice.
    QList<int> ends;
    int framesOpened = 0;
    // Taken at the moment the frame opens, because afterwards a test could not tell which came
    // first, the screen closing or the frame opening.
    bool screenShownAtFrame = false;
    // Declared last, so the records above exist before its callbacks can fire and are destroyed
    // after it.
    StartUp startUp;

    // The callbacks capture `this`, so a Run must stay where it was built and not be copied. The
    // first callback's text is dropped; the other two fill errors and ends.
    explicit Run(FakeFiles &files, const QString &language = {})
        : startUp(
                files,
                {[](const QString &) {}, [this](const QString &text) { errors << text; },
                 [this](int status) { ends << status; }},
                [this] {
                    ++framesOpened;
                    // A start that goes straight to the frame has no screen, hence the null check.
                    screenShownAtFrame = startUp.screen() && startUp.screen()->isVisible();
                },
                language)
    {
        // Called from the body, not the initializer list: the frame callback asks startUp for its
        // screen, so startUp must be complete by then.
        startUp.run();
    }

    AgreementWindow *screen() const { return startUp.screen(); }
    // A screen that was made but is hidden or closed does not count as shown.
    bool showsScreen() const { return screen() && screen()->isVisible(); }
    // Needs a run that stopped at the agreement screen, since the search starts from screen().
    // Name and type must both match.
    template<typename T>
    T *control(const char *name) const
    {
        T *found = screen()->findChild<T *>(QLatin1String(name));
        Q_ASSERT(found);
        return found;
    }
    // Looks the control up by the common button class, so option buttons and command buttons are
    // clicked alike. The click goes through mouse events and lands on the control's centre.
    void click(const char *name) const
    {
        QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton);
    }
    // toPlainText() ends lines with a plain "\n", so expected texts have no CR even where the
    // agreement file has CR LF.
    QString agreementShown() const { return control<QPlainTextEdit>("Text1")->toPlainText(); }
};

// Both files lie beside the program and there is no per-user answer, so the given bytes decide the
// start unless a test adds one.
FakeFiles filesWithAnswer(const QByteArray &answer)
{
    FakeFiles files;
    files.contents[BesideProgram] = answer;
    files.contents[License] = "Play fair.\r\n";
    return files;
}

// What a data row expects: the agreement screen showing, the frame opened once, or one message and
// an end with status 1.
enum class Outcome { Screen, Frame, Error };

} // namespace

// Lets Outcome travel in a test data column. It has to stand at global scope, after the unnamed
// namespace, and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Outcome)

// The start of a run: which answer sends the player where, and what becomes of each
// choice on the agreement screen.
class TestStartUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the other slots, so the appearance is in place before the
    // first window is made.
    void initTestCase() { setUpAppearance(); }

    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row, so renaming one of them means renaming both.
    void answerDecidesWhatOpens_data();
    void answerDecidesWhatOpens();
    void agreementShowsEachLineOnce_data();
    void agreementShowsEachLineOnce();
    void agreementThatCannotBeShownEndsTheRun_data();
    void agreementThatCannotBeShownEndsTheRun();
    void agreementIsNotReadWhenTheScreenIsSkipped();
    void theProgramsLanguageHasItsOwnAgreement_data();
    void theProgramsLanguageHasItsOwnAgreement();
    void acceptingWritesYesAndOpensTheFrame();
    void decliningLeavesTheAnswerByteForByte_data();
    void decliningLeavesTheAnswerByteForByte();
    void readOnlyProgramFolderKeepsTheAnswerForTheUser();
    void perUserAnswerIsReadFirst_data();
    void perUserAnswerIsReadFirst();
    void acceptanceOverAPerUserNoIsWrittenThere();
    void answerThatCannotBeWrittenAnywhereChangesNothing_data();
    void answerThatCannotBeWrittenAnywhereChangesNothing();
};

// How the answer's field is read is tst_agreement_files' table; here, where an answer sends
// the run, and what the read's limits and failures do.
void TestStartUp::answerDecidesWhatOpens_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("reason"); // why the run ends, for an error

    const QString nothing = QStringLiteral("the file holds nothing to read");
    // The line is 29 bytes long, so 361,577 repeats make 10,485,733 bytes, just under 10 MiB.
    const QByteArray tenMegabytes
            = QByteArray("Some other program's notes.\r\n").repeated(10 * 1024 * 1024 / 29);
    QTest::newRow("no") << true << QByteArray("no") << true << Outcome::Screen << "";
    QTest::newRow("No: the comparison keeps case")
            << true << QByteArray("No") << true << Outcome::Frame << "";
    QTest::newRow("yes") << true << QByteArray("yes\r\n") << true << Outcome::Frame << "";
    QTest::newRow("any other word")
            << true << QByteArray("maybe\r\n") << true << Outcome::Frame << "";
    // The "no" on the second line does not count. An empty first line is still an answer other
    // than "no", unlike an empty file, which is an error.
    QTest::newRow("empty first line")
            << true << QByteArray("\r\nno\r\n") << true << Outcome::Frame << "";
    QTest::newRow("10 MB of text") << true << tenMegabytes << true << Outcome::Frame << "";
    // The answer lies within the part that is read, so the size of the rest must not matter.
    QTest::newRow("no, then 10 MB of text")
            << true << "no\r\n" + tenMegabytes << true << Outcome::Screen << "";
    // The "no" lies far beyond the first 4096 bytes. The run must end with an error and not take
    // the blanks for an answer that opens the frame.
    QTest::newRow("10 MB of blanks, then no")
            << true << QByteArray(10 * 1024 * 1024, ' ') + "no" << true << Outcome::Error
            << "its first 4096 bytes hold nothing to read";
    QTest::newRow("empty") << true << QByteArray() << true << Outcome::Error << nothing;
    // What a power cut leaves of a file being written: no answer, not one that is not "no".
    QTest::newRow("4 KiB of zero bytes")
            << true << QByteArray(4096, '\0') << true << Outcome::Error << nothing;
    // Unlike the 4096 bytes above, this file is longer than what is read, so the reason speaks
    // only of its beginning.
    QTest::newRow("1 MB of zero bytes")
            << true << QByteArray(1024 * 1024, '\0') << true << Outcome::Error
            << "its first 4096 bytes hold nothing to read";
    QTest::newRow("missing") << false << QByteArray() << true << Outcome::Error
                             << "No such file or directory";
    // The contents would lead to the screen if they were read, so the expected error can only come
    // from the refusal.
    QTest::newRow("unreadable") << true << QByteArray("no\r\n") << false << Outcome::Error
                                << "Permission denied";
}

void TestStartUp::answerDecidesWhatOpens()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, answer);
    QFETCH(bool, readable);
    QFETCH(Outcome, outcome);
    QFETCH(QString, reason);

    FakeFiles files = filesWithAnswer(answer);
    if (!present)
        files.contents.erase(BesideProgram);
    if (!readable)
        files.unreadable << BesideProgram;
    // Taken after the row's changes and before the run, so that any difference later is the run's
    // doing.
    const auto before = files.contents;
    const Run run(files);

    QCOMPARE(run.showsScreen(), outcome == Outcome::Screen);
    QCOMPARE(run.framesOpened, outcome == Outcome::Frame ? 1 : 0);
    // Starting only reads: even a missing or empty answer file must not be created or repaired.
    QCOMPARE(files.writes, 0);
    QVERIFY(files.contents == before);
    if (outcome == Outcome::Error) {
        // Comparing the whole list also fails a run that ends twice.
        QCOMPARE(run.ends, QList<int>{1});
        QCOMPARE(run.errors,
                 QStringList{QStringLiteral("Cannot read \"%1\": %2.").arg(BesideProgram, reason)});
    } else {
        // With the screen or the frame open the run is still going on, so no status may have been
        // reported yet.
        QCOMPARE(run.ends, QList<int>{});
        QCOMPARE(run.errors, QStringList{});
    }
}

// How the bytes become the text is tst_agreement_files' table; here, that the text reaches
// the box with its lines, up to the limits.
void TestStartUp::agreementShowsEachLineOnce_data()
{
    QTest::addColumn<QByteArray>("license");
    QTest::addColumn<QString>("shown");

    // As large as an agreement may be, in 4096 lines of 254 characters and CR LF; and as
    // many lines as it may have.
    const QByteArray atTheLimit = QByteArray(254, 'x').append("\r\n").repeated(1024 * 1024 / 256);
    // 5000 lines in 10,000 bytes, so the number of lines is at its limit while the size is far
    // below its own.
    const QByteArray mostLines = QByteArray("x\n").repeated(5000);
    // Unicode's stream-safe text allows 30 marks in a row; with a letter, and a joiner and a
    // second letter, 33 code points that are two characters.
    const QString marked = u'a' + QString(30, QChar(0x0301)) + QChar(0x200D) + u'b';
    QTest::newRow("three lines with CR LF")
            << QByteArray("one\r\ntwo\r\nthree\r\n") << "one\ntwo\nthree\n";
    // 5000 characters without a line end come out as lines of 2000, 2000 and 1000, each closed
    // with a line end, the last one too.
    QTest::newRow("one very long line, broken at the limit") << QByteArray(5000, 'a')
                                                             << QString(2000, u'a') + u'\n'
                    + QString(2000, u'a') + u'\n' + QString(1000, u'a') + u'\n';
    // 4096 lines of 256 bytes are 1,048,576 bytes, which is still accepted; a row of the next test
    // adds one byte to that size and is refused.
    QTest::newRow("exactly as large as an agreement may be")
            << atTheLimit << QString::fromLatin1(atTheLimit).replace("\r\n", "\n");
    QTest::newRow("as many lines as an agreement may have")
            << mostLines << QString::fromLatin1(mostLines);
    // The letter, its 30 marks and the joiner make 32 parts, exactly the most one character may
    // have; the "b" starts a new character.
    QTest::newRow("30 marks on a letter") << marked.toUtf8() << marked + u'\n';
}

void TestStartUp::agreementShowsEachLineOnce()
{
    QFETCH(QByteArray, license);
    QFETCH(QString, shown);

    // Only a "no" brings up the screen and with it the reading of the agreement.
    FakeFiles files = filesWithAnswer("no\r\n");
    files.contents[License] = license;
    const Run run(files);

    QVERIFY(run.showsScreen());
    QCOMPARE(run.agreementShown(), shown);
}

void TestStartUp::agreementThatCannotBeShownEndsTheRun_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QByteArray>("license");
    QTest::addColumn<QString>("reason");

    const QString tooLarge
            = QStringLiteral("it is larger than 1048576 bytes, the most an agreement text may be");
    const QString tooManyLines
            = QStringLiteral("it has more than 5000 lines, the most an agreement text may have");
    const QString tooManyMarks = QStringLiteral(
            "a character in it is made of more than 32 parts (a letter with its marks "
            "and joiners), the most one character may have");
    QTest::newRow("missing") << false << true << QByteArray() << "No such file or directory";
    QTest::newRow("unreadable") << true << false << QByteArray("Play fair.\r\n")
                                << "Permission denied";
    QTest::newRow("one byte too large")
            << true << true << QByteArray(1024 * 1024 + 1, 'x') << tooLarge;
    // Twelve bytes repeated 4,369,066 times, about 50 times the limit.
    QTest::newRow("50 MB") << true << true
                           << QByteArray("Play fair.\r\n").repeated(50 * 1024 * 1024 / 12)
                           << tooLarge;
    // Each within the size: the text box would take seconds over them.
    QTest::newRow("one line too many")
            << true << true << QByteArray("x\n").repeated(5001) << tooManyLines;
    QTest::newRow("500,000 empty lines")
            << true << true << QByteArray(500000, '\n') << tooManyLines;
    // The size limit is far off and only 5000 lines are in the file, but the last one has 2001
    // characters and breaks into 2000 and 1, which makes 5001.
    QTest::newRow("a line broken into one too many")
            << true << true << QByteArray("x\n").repeated(4999) + QByteArray(2001, 'y')
            << tooManyLines;
    // The letter counts as a part too: 1 + 32 = 33, one more than allowed.
    QTest::newRow("32 marks on a letter")
            << true << true << (u'a' + QString(32, QChar(0x0301))).toUtf8() << tooManyMarks;
    // Each line takes 1 + 9999 * 2 + 1 = 20,000 bytes in UTF-8, so 50 of them are 1,000,000 bytes
    // and pass the size limit; the marks have to be what stops them.
    QTest::newRow("10,000 marks on a letter in every line")
            << true << true << (u'a' + QString(9999, QChar(0x0301)) + u'\n').toUtf8().repeated(50)
            << tooManyMarks;
    QTest::newRow("a long run of joiners")
            << true << true << (u'a' + QString(2000, QChar(0x200D))).toUtf8() << tooManyMarks;
}

void TestStartUp::agreementThatCannotBeShownEndsTheRun()
{
    QFETCH(bool, present);
    QFETCH(bool, readable);
    QFETCH(QByteArray, license);
    QFETCH(QString, reason);

    FakeFiles files = filesWithAnswer("no\r\n");
    files.contents[License] = license;
    if (!present)
        files.contents.erase(License);
    if (!readable)
        files.unreadable << License;
    const Run run(files);

    // The screen must not exist at all, not merely be hidden.
    QVERIFY(!run.screen());
    QCOMPARE(run.framesOpened, 0);
    QCOMPARE(run.ends, QList<int>{1});
    QCOMPARE(run.errors,
             QStringList{QStringLiteral("Cannot read \"%1\": %2.").arg(License, reason)});
    QCOMPARE(files.writes, 0);
}

// license_<language>.txt, where there is one, by the same rules as license.txt.
void TestStartUp::theProgramsLanguageHasItsOwnAgreement_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("files"); // name=content beside the program
    QTest::addColumn<QString>("shown"); // or the message, when nothing is shown
    const QString german = QStringLiteral("/opt/zandrel/license_de.txt");
    const QString tooLarge = QString(1024 * 1024 + 1, u'x');
    QTest::newRow("German, with its own")
            << "de" << QStringList{"license_de.txt=Fair spielen."} << "Fair spielen.\n";
    QTest::newRow("German, without")
            << "de" << QStringList{"license_fr.txt=Jouez."} << "Play fair.\n";
    QTest::newRow("Brazilian Portuguese, by its language")
            << "pt_BR" << QStringList{"license_pt.txt=Jogue limpo."} << "Jogue limpo.\n";
    // Both files are there, so the row shows that the fuller name is tried first.
    QTest::newRow("country before language")
            << "pt_BR" << QStringList{"license_pt.txt=Jogue.", "license_pt_BR.txt=Jogue limpo."}
            << "Jogue limpo.\n";
    QTest::newRow("English, beside a German one")
            << "" << QStringList{"license_de.txt=Fair spielen."} << "Play fair.\n";
    // An agreement in the program's language that cannot be shown ends the run; it does not fall
    // back to license.txt, which is present and readable here.
    QTest::newRow("German, too large")
            << "de" << QStringList{"license_de.txt=" + tooLarge}
            << QStringLiteral("Cannot read \"%1\": it is larger than 1048576 bytes, the most an "
                              "agreement text may be.")
                       .arg(german);
}

void TestStartUp::theProgramsLanguageHasItsOwnAgreement()
{
    QFETCH(QString, language);
    QFETCH(QStringList, files);
    QFETCH(QString, shown);
    FakeFiles fakes = filesWithAnswer("no\r\n");
    // Splits at the first "=" only: "license_de.txt=Fair spielen." gives the name before it and
    // everything after it as the content.
    for (const QString &file : files)
        fakes.contents[ProgramFolder + u'/' + file.section(u'=', 0, 0)]
                = file.section(u'=', 1).toUtf8();
    const Run run(fakes, language);
    // The column holds either a text or a message, told apart by this beginning, so no agreement
    // text in the rows may start with it.
    if (shown.startsWith(u"Cannot read")) {
        QVERIFY(!run.screen());
        QCOMPARE(run.errors, QStringList{shown});
        return;
    }
    QVERIFY(run.showsScreen());
    QCOMPARE(run.agreementShown(), shown);
}

void TestStartUp::agreementIsNotReadWhenTheScreenIsSkipped()
{
    FakeFiles files = filesWithAnswer("yes\r\n");
    // With the agreement gone, any attempt to read it would leave a message in errors.
    files.contents.erase(License);
    const Run run(files);
    QCOMPARE(run.framesOpened, 1);
    QCOMPARE(run.errors, QStringList{});
}

void TestStartUp::acceptingWritesYesAndOpensTheFrame()
{
    FakeFiles files = filesWithAnswer("no\r\n");
    const Run run(files);
    QVERIFY(run.showsScreen());
    // A QPointer turns null when its window is destroyed, which the check further down waits for.
    QPointer<AgreementWindow> screen = run.screen();

    run.click("Option1");
    run.click("Command1");

    QCOMPARE(files.contents[BesideProgram], QByteArray("yes\r\n"));
    // count() looks without adding; the [] used above would create an empty entry for a missing
    // file.
    QCOMPARE(files.contents.count(PerUser), 0u);
    QCOMPARE(run.framesOpened, 1);
    QVERIFY2(!run.screenShownAtFrame, "the agreement screen closes before the frame opens");
    QCOMPARE(run.ends, QList<int>{});
    QCOMPARE(run.errors, QStringList{});
    // Runs the event loop while it waits, as the window may be destroyed some time after the click
    // returns.
    QTRY_VERIFY(screen.isNull());

    // The next start goes straight to the frame.
    const Run next(files);
    QVERIFY(!next.screen());
    QCOMPARE(next.framesOpened, 1);
}

void TestStartUp::decliningLeavesTheAnswerByteForByte_data()
{
    // Names of controls to click in order, or "close" for closing the window itself.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("Next > with nothing chosen") << QStringList{"Command1"};
    QTest::newRow("I do not accept, Next >") << QStringList{"Option2", "Command1"};
    // The later choice has to replace the earlier one, or Next > would write "yes".
    QTest::newRow("I accept, then I do not accept, Next >")
            << QStringList{"Option1", "Option2", "Command1"};
    QTest::newRow("Cancel") << QStringList{"Command2"};
    QTest::newRow("I accept, Cancel") << QStringList{"Option1", "Command2"};
    QTest::newRow("close box") << QStringList{"close"};
    QTest::newRow("I accept, close box") << QStringList{"Option1", "close"};
}

void TestStartUp::decliningLeavesTheAnswerByteForByte()
{
    QFETCH(QStringList, steps);

    // An answer file with more in it than the word it is read for.
    FakeFiles files = filesWithAnswer("  no,\"later\"\r\nsecond line\n");
    const auto before = files.contents;
    const Run run(files);
    QVERIFY(run.showsScreen());

    for (const QString &step : steps) {
        if (step == u"close")
            run.screen()->close();
        else
            run.click(step.toLatin1().constData());
    }

    // Declining is a normal end, status 0, and is reported once whichever way the screen was left;
    // errors end with 1.
    QCOMPARE(run.ends, QList<int>{0});
    QCOMPARE(files.writes, 0);
    QVERIFY(files.contents == before);
    QCOMPARE(run.framesOpened, 0);
    QCOMPARE(run.errors, QStringList{});
}

void TestStartUp::readOnlyProgramFolderKeepsTheAnswerForTheUser()
{
    FakeFiles files = filesWithAnswer("no\r\n");
    // The write beside the program is refused, but its answer stays readable, so the screen still
    // comes up.
    files.readOnlyFolders << ProgramFolder;
    const Run run(files);
    run.click("Option1");
    run.click("Command1");

    QCOMPARE(run.errors, QStringList{});
    QCOMPARE(files.contents[BesideProgram], QByteArray("no\r\n"));
    QCOMPARE(files.contents[PerUser], QByteArray("yes\r\n"));
    QCOMPARE(run.framesOpened, 1);

    // The "no" beside the program is still there; the start reaches the frame only because the
    // user's own "yes" is read before it.
    const Run next(files);
    QVERIFY(!next.screen());
    QCOMPARE(next.framesOpened, 1);
    QCOMPARE(next.errors, QStringList{});
}

void TestStartUp::perUserAnswerIsReadFirst_data()
{
    QTest::addColumn<QByteArray>("beside");
    QTest::addColumn<QByteArray>("perUser");
    QTest::addColumn<bool>("perUserReadable");
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("per-user yes over no")
            << QByteArray("no\r\n") << QByteArray("yes\r\n") << true << Outcome::Frame;
    QTest::newRow("per-user no over yes")
            << QByteArray("yes\r\n") << QByteArray("no\r\n") << true << Outcome::Screen;
    // A per-user file that holds nothing is an error of its own; the "yes" beside the program must
    // not stand in for it.
    QTest::newRow("empty per-user file")
            << QByteArray("yes\r\n") << QByteArray() << true << Outcome::Error;
    // Both files say "yes", so only the refused read can keep the frame from opening.
    QTest::newRow("unreadable per-user file")
            << QByteArray("yes\r\n") << QByteArray("yes\r\n") << false << Outcome::Error;
}

void TestStartUp::perUserAnswerIsReadFirst()
{
    QFETCH(QByteArray, beside);
    QFETCH(QByteArray, perUser);
    QFETCH(bool, perUserReadable);
    QFETCH(Outcome, outcome);

    FakeFiles files = filesWithAnswer(beside);
    files.contents[PerUser] = perUser;
    if (!perUserReadable)
        files.unreadable << PerUser;
    const Run run(files);

    QCOMPARE(run.showsScreen(), outcome == Outcome::Screen);
    QCOMPARE(run.framesOpened, outcome == Outcome::Frame ? 1 : 0);
    if (outcome == Outcome::Error) {
        QCOMPARE(run.ends, QList<int>{1});
        QCOMPARE(run.errors.size(), 1);
        // The path in the message shows which of the two files the run stopped at.
        QVERIFY2(run.errors[0].contains(PerUser), qPrintable(run.errors[0]));
    }
}

void TestStartUp::acceptanceOverAPerUserNoIsWrittenThere()
{
    FakeFiles files = filesWithAnswer("no\r\n");
    // Both folders can be written here. The acceptance must replace the answer that was read,
    // since a "yes" beside the program would stay hidden behind this "no".
    files.contents[PerUser] = "no\r\n";
    const Run run(files);
    run.click("Option1");
    run.click("Command1");

    QCOMPARE(files.contents[PerUser], QByteArray("yes\r\n"));
    QCOMPARE(files.contents[BesideProgram], QByteArray("no\r\n"));
    QCOMPARE(run.framesOpened, 1);
}

void TestStartUp::answerThatCannotBeWrittenAnywhereChangesNothing_data()
{
    QTest::addColumn<bool>("perUserAnswer"); // a per-user "no" is there to be read first
    QTest::addColumn<bool>("perUserPlace"); // the user has a data folder at all
    QTest::addColumn<QStringList>("readOnly");
    QTest::addColumn<QStringList>("named");

    // The refusal beside the program leads on to the user's folder, and when that refuses too the
    // message names both files.
    QTest::newRow("both folders read-only")
            << false << true << QStringList{ProgramFolder, PerUserFolder}
            << QStringList{BesideProgram, PerUser};
    QTest::newRow("no per-user place")
            << false << false << QStringList{ProgramFolder} << QStringList{BesideProgram};
    // The program's folder would take the write, but the answer came from the user's file, so only
    // that file is tried and named.
    QTest::newRow("per-user answer in a read-only folder")
            << true << true << QStringList{PerUserFolder} << QStringList{PerUser};
}

void TestStartUp::answerThatCannotBeWrittenAnywhereChangesNothing()
{
    QFETCH(bool, perUserAnswer);
    QFETCH(bool, perUserPlace);
    QFETCH(QStringList, readOnly);
    QFETCH(QStringList, named);

    FakeFiles files = filesWithAnswer("no\r\n");
    // A quoted "no" counts as "no" as well, so the screen still appears.
    if (perUserAnswer)
        files.contents[PerUser] = "\"no\"\n";
    for (const QString &folder : readOnly)
        files.readOnlyFolders << folder;
    const auto before = files.contents;
    if (!perUserPlace)
        files.userFolder.clear();
    const Run run(files);
    run.click("Option1");
    run.click("Command1");

    QVERIFY(files.contents == before);
    QCOMPARE(run.framesOpened, 0);
    QCOMPARE(run.ends, QList<int>{1});
    QCOMPARE(run.errors.size(), 1);
    for (const QString &path : named) {
        QVERIFY2(run.errors[0].contains(path), qPrintable(run.errors[0]));
    }
    QVERIFY2(run.errors[0].contains("Permission denied"), qPrintable(run.errors[0]));
    // Each path stands in a pair of quotes, so two named files give 4 quote marks and one gives 2;
    // a path too many would show here.
    QCOMPARE(run.errors[0].count(u'"'), 2 * named.size());
}

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
