// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "mode_bits.h"
#include "readable_path.h"
#include "xdg_data_folder.h"

#include <QTest>

#include <sys/stat.h>

namespace {

using Variable = std::optional<QByteArray>;

} // namespace

// QTest::addColumn takes only types known to Qt's meta-type system. The macro specialises a
// template at global scope, so it has to stand outside the unnamed namespace and before the first
// column of this type.
Q_DECLARE_METATYPE(Variable)

// Where the program's files are looked for and how their names are shown: the user's data
// folder from a given environment, write permission from mode bits, names from bytes.
class TestFolderPlaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a test slot once for each row of the slot with the same name plus "_data", so
    // the two names have to change together.
    void userDataFolderFollowsTheXdgRules_data();
    void userDataFolderFollowsTheXdgRules();
    void modeBitsOfTheUsersClassDecide_data();
    void modeBitsOfTheUsersClassDecide();
    void namesShowEveryByteTheyAreMadeOf_data();
    void namesShowEveryByteTheyAreMadeOf();
};

// The rows follow the order of choice: XDG_DATA_HOME, then HOME, then the password database. A
// source that is unset, empty or relative is passed over, and when none is left the folder is
// empty. The last column is true only where neither variable gives a usable path.
void TestFolderPlaces::userDataFolderFollowsTheXdgRules_data()
{
    QTest::addColumn<Variable>("dataHome");
    QTest::addColumn<Variable>("home");
    QTest::addColumn<Variable>("passwordHome");
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<bool>("asksPasswords");

    // An optional without a value is a variable that is not set; Variable("") below is one set to
    // nothing. Both are to be passed over.
    const Variable unset;
    const Variable alice = QByteArray("/home/alice");
    const Variable bob = QByteArray("/home/bob");
    QTest::newRow("HOME") << unset << alice << bob << QByteArray("/home/alice/.local/share/zandrel")
                          << false;
    QTest::newRow("XDG_DATA_HOME") << Variable("/data/alice") << alice << bob
                                   << QByteArray("/data/alice/zandrel") << false;
    QTest::newRow("XDG_DATA_HOME with a slash at its end")
            << Variable("/data/alice/") << alice << bob << QByteArray("/data/alice/zandrel")
            << false;
    QTest::newRow("XDG_DATA_HOME empty") << Variable("") << alice << bob
                                         << QByteArray("/home/alice/.local/share/zandrel") << false;
    // Relative: invalid by the rules, and the answer would follow the folder started in.
    QTest::newRow("XDG_DATA_HOME relative")
            << Variable("data") << alice << bob << QByteArray("/home/alice/.local/share/zandrel")
            << false;
    QTest::newRow("XDG_DATA_HOME ./relative")
            << Variable("./share") << alice << bob << QByteArray("/home/alice/.local/share/zandrel")
            << false;
    QTest::newRow("HOME unset") << unset << unset << bob
                                << QByteArray("/home/bob/.local/share/zandrel") << true;
    QTest::newRow("HOME empty") << unset << Variable("") << bob
                                << QByteArray("/home/bob/.local/share/zandrel") << true;
    QTest::newRow("HOME relative") << unset << Variable("alice") << bob
                                   << QByteArray("/home/bob/.local/share/zandrel") << true;
    // "/" is an absolute path and so a valid home. Joining must not double the slash:
    // "/.local/share/zandrel", not "//.local/share/zandrel".
    QTest::newRow("HOME is the root folder")
            << unset << Variable("/") << bob << QByteArray("/.local/share/zandrel") << false;
    // The byte E9 has to come back unchanged. Decoding it as UTF-8 on the way would replace it,
    // and the result would name another folder.
    QTest::newRow("HOME of bytes that are not UTF-8")
            << unset << Variable("/home/caf\xE9") << bob
            << QByteArray("/home/caf\xE9/.local/share/zandrel") << false;
    QTest::newRow("no home anywhere") << unset << unset << unset << QByteArray() << true;
    QTest::newRow("a relative home in the password database")
            << unset << unset << Variable("home/bob") << QByteArray() << true;
    QTest::newRow("no home but XDG_DATA_HOME") << Variable("/data/alice") << unset << unset
                                               << QByteArray("/data/alice/zandrel") << false;
}

void TestFolderPlaces::userDataFolderFollowsTheXdgRules()
{
    QFETCH(Variable, dataHome);
    QFETCH(Variable, home);
    QFETCH(Variable, passwordHome);
    QFETCH(QByteArray, folder);
    QFETCH(bool, asksPasswords);

    bool asked = false;
    // The third member is a function, so the password database need be asked only when it is
    // wanted. The lambda notes the call, which lets the test check the answer and the asking
    // apart.
    const DataFolderEnvironment environment{dataHome, home, [&] {
                                                asked = true;
                                                return passwordHome;
                                            }};
    QCOMPARE(xdgDataFolder(environment, "zandrel"), folder);
    QCOMPARE(asked, asksPasswords);
}

// One octal digit of the mode decides: 4 reads, 2 writes, 1 searches. Writing a file needs the 2,
// adding to a folder needs 2 and 1. So the owner's 6 in 0644 gives true and false, and the 3 in
// 0300 gives true for both.
void TestFolderPlaces::modeBitsOfTheUsersClassDecide_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("file"); // may write the file
    QTest::addColumn<bool>("folder"); // may add to the folder

    // The user is 1000 in group 1000 and also in group 27; root is judged like anyone.
    QTest::newRow("owner, 0644") << 0644 << 1000 << 5 << true << false;
    QTest::newRow("owner, 0755") << 0755 << 1000 << 5 << true << true;
    QTest::newRow("owner, 0444") << 0444 << 1000 << 5 << false << false;
    QTest::newRow("owner, 0300 (no reading needed)") << 0300 << 1000 << 5 << true << true;
    QTest::newRow("owner, 0600 (no search bit)") << 0600 << 1000 << 5 << true << false;
    // The owner's bits stand for the owner even where the group's or others' allow more.
    QTest::newRow("owner, 0477") << 0477 << 1000 << 1000 << false << false;
    QTest::newRow("own group, 0464") << 0464 << 1 << 1000 << true << false;
    QTest::newRow("own group, 0474") << 0474 << 1 << 1000 << true << true;
    QTest::newRow("other group of the user, 0464") << 0464 << 1 << 27 << true << false;
    // Group 27 is one of the user's, so the middle digit 4 decides and the last digit 7 is not
    // looked at.
    QTest::newRow("group, 0447: the group's bits, not the others'")
            << 0447 << 1 << 27 << false << false;
    QTest::newRow("others, 0646") << 0646 << 1 << 5 << true << false;
    QTest::newRow("others, 0777") << 0777 << 1 << 5 << true << true;
    QTest::newRow("others, 0775") << 0775 << 1 << 5 << false << false;
    // The sticky bit limits who may remove or rename entries, not who may add them, so the folder
    // still counts as writable.
    QTest::newRow("others, 1777 (sticky)") << 01777 << 1 << 5 << true << true;
}

void TestFolderPlaces::modeBitsOfTheUsersClassDecide()
{
    QFETCH(int, mode);
    QFETCH(int, owner);
    QFETCH(int, group);
    QFETCH(bool, file);
    QFETCH(bool, folder);
    // User 1000, main group 1000, further groups 27 and 100. Group 5 in the rows is none of these,
    // so a file of owner 1 and group 5 falls to the others' digit.
    const Identity user{1000, 1000, {27, 100}};
    QCOMPARE(modeLetsWriteFile(mode_t(mode), uid_t(owner), gid_t(group), user), file);
    QCOMPARE(modeLetsWriteInFolder(mode_t(mode), uid_t(owner), gid_t(group), user), folder);

    // Root owns what it made: a read-only mark it set still holds for it.
    const Identity root{0, 0, {}};
    // This runs for each row with the file taken as root's own, whatever the row's owner is. Only
    // the owner's write bit counts: 0300 gives true, 0477 gives false.
    QCOMPARE(modeLetsWriteFile(mode_t(mode), 0, 0, root), bool(mode & 0200));
}

// Valid UTF-8 is shown as its characters. Bytes that do not decode, and characters that would
// upset the display, are shown byte by byte as \x and two capital hex digits.
void TestFolderPlaces::namesShowEveryByteTheyAreMadeOf_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << QByteArray("/opt/zandrel/agree.dat") << "/opt/zandrel/agree.dat";
    QTest::newRow("UTF-8") << QByteArray("/home/caf\xC3\xA9")
                           << QString::fromUtf8("/home/caf\xC3\xA9");
    QTest::newRow("Windows-1252 byte")
            << QByteArray("/home/caf\xE9/zandrel") << "/home/caf\\xE9/zandrel";
    QTest::newRow("cut-short sequence") << QByteArray("/a\xE2\x82") << "/a\\xE2\\x82";
    // C0 AF is "/" spelt in two bytes, which UTF-8 forbids. The literal is split before "b"
    // because b is a hex digit and would be read as part of the escape \xAF.
    QTest::newRow("overlong slash") << QByteArray("/a\xC0\xAF"
                                                  "b")
                                    << "/a\\xC0\\xAF"
                                       "b";
    QTest::newRow("encoded surrogate") << QByteArray("/\xED\xA0\x80") << "/\\xED\\xA0\\x80";
    // This character takes two UTF-16 units in a QString. They are a proper pair and must not be
    // escaped like the encoded surrogate above.
    QTest::newRow("4-byte character")
            << QByteArray("/\xF0\x9F\x8E\xB2") << QString::fromUtf8("/\xF0\x9F\x8E\xB2");
    QTest::newRow("line end") << QByteArray("/a\nb") << "/a\\x0Ab";
    QTest::newRow("DEL") << QByteArray("/a\x7F") << "/a\\x7F";
    // C2 85 is valid UTF-8 for U+0085, but a control character, so both of its bytes are escaped.
    QTest::newRow("C1 control") << QByteArray("/a\xC2\x85") << "/a\\xC2\\x85";
    // Would show what follows it backwards.
    QTest::newRow("right-to-left override")
            << QByteArray("/a\xE2\x80\xAEtxt.exe") << "/a\\xE2\\x80\\xAEtxt.exe";
    // A backslash is doubled, so that no name shows like an escaped byte of another.
    QTest::newRow("backslash") << QByteArray("/a\\xE9") << "/a\\\\xE9";
}

void TestFolderPlaces::namesShowEveryByteTheyAreMadeOf()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(readablePath(bytes), shown);
}

// The tests hand over their input as arguments, so no application object is made.
QTEST_APPLESS_MAIN(TestFolderPlaces)
#include "tst_folder_places.moc"
