// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// The links of the information screen and the About box, clicked in the frame with the
// desktop's real link opener: the address goes on exactly as the link shows it.
#include "appearance.h"
#include "link_label.h"
#include "stub_program.h"
#include "support.h"
#include "url_catcher.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>

class TestLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpAppearance(); }
    void clickHandsOnTheCaptionAndChangesNothing_data();
    void clickHandsOnTheCaptionAndChangesNothing();
};

void TestLinks::clickHandsOnTheCaptionAndChangesNothing_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<const QMetaObject *>("windowClass");
    QTest::addColumn<bool>("handler"); // false: nothing on this desktop opens addresses

    QTest::newRow("general information") << "Help" << &InformationScreen::staticMetaObject << true;
    QTest::newRow("about box") << "About" << &AboutBox::staticMetaObject << true;
    QTest::newRow("general information, no browser")
            << "Help" << &InformationScreen::staticMetaObject << false;
    QTest::newRow("about box, no browser") << "About" << &AboutBox::staticMetaObject << false;
}

void TestLinks::clickHandsOnTheCaptionAndChangesNothing()
{
    QFETCH(QString, menu);
    QFETCH(const QMetaObject *, windowClass);
    QFETCH(bool, handler);

    DesktopLinkOpener links;
    DetachedProcessStarter processes;
    FakeSystemInfoTool systemInfo;
    FrameFixture fixture(InfoServices{processes, links, systemInfo});
    fixture.frame.load();
    fixture.frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.frame));
    fixture.menuItem(menu)->trigger();
    ChildWindow *screen = fixture.frame.childOf(*windowClass);
    QVERIFY(screen);
    auto *link = screen->findChild<LinkLabel *>(QStringLiteral("lblLink"));
    QVERIFY(link);

    // The desktop's opener is xdg-open on PATH where it is started directly, or what Qt
    // hands addresses to: both are caught, and only one may take the address.
    QTemporaryDir dir;
    const QString mark = dir.filePath("opened");
    const QByteArray path = qgetenv("PATH");
    if (handler)
        QVERIFY(!writeStubProgram(dir.filePath("bin"), "xdg-open", mark).isEmpty());
    qputenv("PATH", QFile::encodeName(dir.filePath("bin")));
    UrlCatcher catcher;
    if (handler)
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "catchUrl");
    const QImage before = fixture.frame.grab().toImage();
    const QStringList menuBefore = fixture.menuBarTexts();
    // Shown ones: a window left over from an earlier row may be deleted meanwhile.
    const auto shownWindows = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::count_if(windows.cbegin(), windows.cend(),
                             [](const QWidget *window) { return window->isVisible(); });
    };
    const auto windowsBefore = shownWindows();

    // Clicked where it shows in the frame, so whatever lies over it would take the click.
    const QPoint where = link->mapTo(&fixture.frame, link->rect().center());
    QTest::mouseClick(fixture.frame.windowHandle(), Qt::LeftButton, {}, where);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    qputenv("PATH", path);

    const auto opened = [&] {
        QFile file(mark);
        QStringList urls;
        for (const QUrl &url : std::as_const(catcher.urls))
            urls << url.toString();
        if (file.open(QIODevice::ReadOnly))
            urls << QString::fromUtf8(file.readAll()).trimmed();
        return urls;
    };
    if (handler)
        QTRY_COMPARE(opened(), QStringList{link->text()});
    else
        QCOMPARE(opened(), QStringList{});
    QCOMPARE(fixture.frame.childOf(*windowClass), screen);
    QCOMPARE(fixture.frame.workspace()->currentSubWindow(), fixture.holderOf(*windowClass));
    QCOMPARE(fixture.menuBarTexts(), menuBefore);
    QCOMPARE(shownWindows(), windowsBefore);
    QCOMPARE(fixture.frame.grab().toImage(), before);
    QVERIFY(fixture.platform.messages.isEmpty());
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
