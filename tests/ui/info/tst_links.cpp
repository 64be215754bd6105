// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// The links of the information screen and the About box, clicked in the frame with the
// desktop's real link opener: the address goes on exactly as the link shows it.
#include "appearance.h"
#include "link_label.h"
#include "support.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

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

    UrlCatcher catcher;
    if (handler)
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "catchUrl");
    const QImage before = fixture.frame.grab().toImage();
    const QStringList menuBefore = fixture.menuBarTexts();
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();

    // Clicked where it shows in the frame, so whatever lies over it would take the click.
    const QPoint where = link->mapTo(&fixture.frame, link->rect().center());
    QTest::mouseClick(fixture.frame.windowHandle(), Qt::LeftButton, {}, where);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    if (handler) {
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.first().toString(), link->text());
    }
    QCOMPARE(fixture.frame.childOf(*windowClass), screen);
    QCOMPARE(fixture.frame.workspace()->currentSubWindow(), fixture.holderOf(*windowClass));
    QCOMPARE(fixture.menuBarTexts(), menuBefore);
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
    QCOMPARE(fixture.frame.grab().toImage(), before);
    QVERIFY(fixture.platform.messages.isEmpty());
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
