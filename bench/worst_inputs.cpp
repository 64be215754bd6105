// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// The slowest single action that a stone file or an agreement text can cause, over the
// files given: "Get a Stone" with the file as GREEN's stone, up to the board's next paint,
// and the start of a first run with the file as license.txt, up to the agreement's first
// paint (or, for a file refused, up to the message). Each file is timed once; the slowest
// few of each kind again, and their median counts.
//     worst_inputs <program folder> <runs> stones <file>... agreements <file>...
// Prints one line for each kind: its slowest file, and that file's milliseconds.

#include "appearance.h"
#include "board_window.h"
#include "folder_files.h"
#include "main_frame.h"
#include "startup.h"
#include "system_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

// Notes each paint of a widget of the given name.
class PaintWatch final : public QObject
{
public:
    explicit PaintWatch(QString name)
        : m_name(std::move(name))
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == m_name)
            painted = true;
        return false;
    }

private:
    QString m_name;
};

void waitFor(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(60000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

QByteArray contentOf(const QString &path, bool dropFirstByte)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    return dropFirstByte ? bytes.mid(1) : bytes;
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

FolderFiles filesIn(const QTemporaryDir &folder)
{
    return FolderFiles(folder.path(), {});
}

// "Get a Stone" on a shown board whose GREEN stone file holds the bytes, to the board's next
// paint (asked for, so that a refused file ends in one too), in milliseconds.
double timeStone(const QString &program, const QByteArray &bytes)
{
    QTemporaryDir folder;
    for (const char *name : {"stone2.bmp", "stone4.bmp", "stone5.bmp"})
        QFile::copy(program + u'/' + QLatin1String(name), folder.filePath(QLatin1String(name)));
    put(folder.filePath(QStringLiteral("stone3.bmp")), bytes);
    SystemServices services(filesIn(folder));
    services.hooks = {[](const QString &) {}, [](const QString &) {}, [](int) {}};
    MainFrame frame(services.forFrame());
    frame.load();
    ChildWindow *board = frame.openBoard();
    waitFor([&] {
        return board->isVisible() && frame.windowHandle() && frame.windowHandle()->isExposed();
    });
    QCoreApplication::processEvents();
    auto *button = board->findChild<QAbstractButton *>(QStringLiteral("Command2"));

    PaintWatch watch(QStringLiteral("Form1"));
    QElapsedTimer timer;
    timer.start();
    button->click();
    board->update();
    waitFor([&] { return watch.painted; });
    return double(timer.nsecsElapsed()) / 1e6;
}

// A first run whose license.txt holds the bytes, to the agreement's first paint or the
// message that refuses it, in milliseconds.
double timeAgreement(const QByteArray &bytes)
{
    QTemporaryDir folder;
    put(folder.filePath(QStringLiteral("agree.dat")), "no\r\n");
    put(folder.filePath(QStringLiteral("license.txt")), bytes);
    FolderFiles files = filesIn(folder);
    bool refused = false;
    StartUp startUp(files,
                    {[](const QString &) {}, [&](const QString &) { refused = true; }, [](int) {}},
                    [] {});

    PaintWatch watch(QStringLiteral("qt_scrollarea_viewport"));
    QElapsedTimer timer;
    timer.start();
    startUp.run();
    waitFor([&] { return refused || watch.painted; });
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Times every file once, the slowest three again `runs` times; prints the slowest.
void report(const char *kind, const QStringList &files, int runs,
            const std::function<double(const QString &)> &time)
{
    std::vector<std::pair<double, QString>> once;
    for (const QString &file : files)
        once.emplace_back(time(file), file);
    std::sort(once.rbegin(), once.rend());
    double worst = 0;
    QString worstFile;
    for (std::size_t i = 0; i < std::min<std::size_t>(3, once.size()); ++i) {
        std::vector<double> again;
        for (int run = 0; run < runs; ++run)
            again.push_back(time(once[i].second));
        if (const double ms = median(again); ms > worst) {
            worst = ms;
            worstFile = once[i].second;
        }
    }
    std::printf("%s %d %.1f %s\n", kind, int(files.size()), worst,
                qPrintable(QDir(worstFile).dirName()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zandrel"));
    setUpAppearance();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr,
                     "usage: worst_inputs <program folder> <runs> stones <file>... agreements "
                     "<file>...\n");
        return 2;
    }
    const QString program = arguments[1];
    const int runs = std::max(1, arguments[2].toInt());
    std::map<QString, QStringList> files;
    QString kind;
    for (const QString &argument : arguments.mid(3)) {
        if (argument == u"stones" || argument == u"agreements")
            kind = argument;
        else if (!kind.isEmpty())
            files[kind] << argument;
    }
    report("stone", files["stones"], runs,
           [&](const QString &file) { return timeStone(program, contentOf(file, false)); });
    // The agreement fuzzer's inputs start with a byte of their own, not part of the file.
    report("agreement", files["agreements"], runs, [&](const QString &file) {
        return timeAgreement(contentOf(file, file.contains(QLatin1String("/license_text/"))));
    });
    return 0;
}
