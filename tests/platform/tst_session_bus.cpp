// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "session_bus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <optional>

namespace {

// A listening socket at the path, as a running bus leaves one; closed when done.
class BusSocket
{
public:
    // Stops at the first step that fails and leaves m_listening false, so the caller has to ask
    // isListening() before relying on the socket.
    explicit BusSocket(const QByteArray &path)
    {
        // Starts as all zeros, so the path copied in below stays zero-terminated without a
        // terminator being written.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The comparison is >= to keep one byte for that terminator: with a 108-byte sun_path, 107
        // bytes fit and 108 are refused.
        if (size_t(path.size()) >= sizeof(address.sun_path))
            return;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // If bind or listen fails, the open descriptor stays in m_fd and the destructor still
        // closes it.
        if (m_fd < 0
            || ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || ::listen(m_fd, 1) != 0)
            return;
        m_listening = true;
    }
    // Closing leaves the socket's file on disk; it goes when the temporary folder around it is
    // removed.
    ~BusSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    BusSocket(const BusSocket &) = delete;
    BusSocket &operator=(const BusSocket &) = delete;

    bool isListening() const { return m_listening; }

private:
    int m_fd = -1;
    bool m_listening = false;
};

// Sets an environment variable, or removes it, for as long as it lives.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const std::optional<QByteArray> &value)
        : m_name(name)
    {
        // qgetenv gives an empty array for an unset variable and for an empty one alike. Asking
        // first leaves m_old without a value when the variable was unset, so the destructor
        // removes it again instead of setting it to nothing.
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        set(value);
    }
    ~ScopedVariable() { set(m_old); }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    void set(const std::optional<QByteArray> &value)
    {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }

    // Holds the pointer, not a copy of the text: the name must outlive this object, as the
    // literals passed below do.
    const char *m_name;
    std::optional<QByteArray> m_old;
};

} // namespace

// Whether a run would make libdbus start a session bus of its own, which outlives it.
class TestSessionBus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foundOnlyWhereLibdbusWouldFindOne_data();
    void foundOnlyWhereLibdbusWouldFindOne();
    void markedAsNoneOnlyWhereNoneCanBeFound_data();
    void markedAsNoneOnlyWhereNoneCanBeFound();
};

void TestSessionBus::foundOnlyWhereLibdbusWouldFindOne_data()
{
    QTest::addColumn<QByteArray>("address");
    // What $XDG_RUNTIME_DIR/bus is: "socket", "someone else's socket", "file", "folder",
    // or "" for nothing there.
    QTest::addColumn<QString>("bus");
    QTest::addColumn<bool>("runtimeFolderSet");
    QTest::addColumn<bool>("found");

    QTest::newRow("an address") << QByteArray("unix:path=/run/user/1000/bus") << "" << true << true;
    // The address wins even with no runtime folder, so reachability plays no part in the answer.
    QTest::newRow("an address that cannot be reached is still the user's choice")
            << QByteArray("unix:path=/nowhere") << "" << false << true;
    QTest::newRow("the user's bus socket") << QByteArray() << "socket" << true << true;
    QTest::newRow("no address, no runtime folder") << QByteArray() << "" << false << false;
    QTest::newRow("nothing in the runtime folder") << QByteArray() << "" << true << false;
    QTest::newRow("a file named bus") << QByteArray() << "file" << true << false;
    QTest::newRow("a folder named bus") << QByteArray() << "folder" << true << false;
    // Giving a file to another user takes root's rights; for other users the chown in the test
    // would fail, so the row is left out.
    if (::getuid() == 0)
        QTest::newRow("another user's bus socket")
                << QByteArray() << "someone else's socket" << true << false;
}

void TestSessionBus::foundOnlyWhereLibdbusWouldFindOne()
{
    QFETCH(QByteArray, address);
    QFETCH(QString, bus);
    QFETCH(bool, runtimeFolderSet);
    QFETCH(bool, found);

    // A short folder of its own: a socket's path must fit in 108 bytes.
    QTemporaryDir runtime(QStringLiteral("/tmp/bus-XXXXXX"));
    QVERIFY(runtime.isValid());
    const QByteArray busPath = QFile::encodeName(runtime.filePath(QStringLiteral("bus")));
    std::unique_ptr<BusSocket> socket;
    // Matches both "socket" and "someone else's socket"; the exact comparison further down picks
    // out the second for the change of owner.
    if (bus.endsWith(u"socket")) {
        socket = std::make_unique<BusSocket>(busPath);
        QVERIFY(socket->isListening());
        if (bus != u"socket")
            QCOMPARE(::chown(busPath.constData(), 65534, 65534), 0);
    } else if (bus == u"file") {
        // Opening for writing is enough to create the file, which stays empty.
        QFile file(QFile::decodeName(busPath));
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (bus == u"folder") {
        QVERIFY(QDir().mkdir(QFile::decodeName(busPath)));
    }

    // The folder and its bus entry exist either way; an empty array stands for the variable not
    // being set.
    const QByteArray runtimeFolder
            = runtimeFolderSet ? QFile::encodeName(runtime.path()) : QByteArray();
    QCOMPARE(SessionBus::canBeFound(address, runtimeFolder), found);
}

void TestSessionBus::markedAsNoneOnlyWhereNoneCanBeFound_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("none set") << QByteArray() << QByteArray("disabled:");
    QTest::newRow("one set") << QByteArray("unix:path=/tmp/a-bus")
                             << QByteArray("unix:path=/tmp/a-bus");
}

void TestSessionBus::markedAsNoneOnlyWhereNoneCanBeFound()
{
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, after);

    // Nothing is put in this folder, so no bus can be found through it and the address alone
    // decides the outcome.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // An empty address in the row removes the variable, so that "none set" does not become "set to
    // an empty text". Both variables get their old values back when the function ends, also when a
    // comparison fails and returns early.
    const ScopedVariable busAddress("DBUS_SESSION_BUS_ADDRESS",
                                    address.isEmpty() ? std::nullopt
                                                      : std::optional<QByteArray>(address));

    SessionBus::keepFromStartingOne();
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), after);
}

QTEST_GUILESS_MAIN(TestSessionBus)
#include "tst_session_bus.moc"
