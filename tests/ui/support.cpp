#include "support.h"

PictureHandle TestPictureLoader::load(const std::string &fileName)
{
    if (auto failure = failures.find(fileName); failure != failures.end())
        throw PictureLoadError(ZANDREL_DATA_DIR "/" + fileName, failure->second);
    return m_real.load(fileName);
}

FrameFixture::FrameFixture(std::optional<InfoServices> info, std::optional<ProgramHooks> hooks)
    : frame({hooks ? *hooks : platform.hooks(), BoardServices{shared, clock, random, pictures},
             info ? *info : platform.services()})
{
    frame.resize(1024, 768);
}

bool FrameFixture::loadActive()
{
    frame.load();
    frame.activateWindow();
    return QTest::qWaitForWindowActive(&frame);
}

QStringList FrameFixture::menuBarTexts() const
{
    QStringList texts;
    for (QAction *action : frame.menuBar()->actions())
        texts << action->text();
    return texts;
}

QAction *FrameFixture::menuItem(const QString &text) const
{
    for (QAction *action : frame.menuBar()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void FrameFixture::choose(const QString &text)
{
    QAction *action = menuItem(text);
    QVERIFY2(action, qPrintable(QStringLiteral("no \"%1\" in the menu bar: %2").arg(text, menuBarTexts().join(u','))));
    QMenuBar *bar = frame.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
}

QMdiSubWindow *FrameFixture::holderOf(ChildKind kind) const
{
    ChildWindow *window = frame.child(kind);
    return window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
}

QString FrameFixture::activeTitle() const
{
    QMdiSubWindow *active = frame.workspace()->currentSubWindow();
    return active ? active->widget()->windowTitle() : QString();
}

BoardFixture::BoardFixture()
{
    QObject::connect(&board, &ChildWindow::failed, [this](const QString &message) { failures << message; });
    board.load();
    board.resize(800, 520);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
}

QColor colourAt(QWidget *widget, QPoint point)
{
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return QColor(image.pixel(int((point.x() + 0.5) * ratio), int((point.y() + 0.5) * ratio)));
}
