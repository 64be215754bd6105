// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "appearance.h"

#include "fonts.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Qt marks a window with this attribute itself when Tab or a shortcut moves the focus,
// and its styles draw focus marks by it; any other key counts as well here.
constexpr Qt::WidgetAttribute KeyboardUsed = Qt::WA_KeyboardFocusChange;

class KeyWatcher final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key that is a shortcut never arrives as a key press, but its override query does.
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride)
            && watched->isWidgetType()) {
            QWidget *window = static_cast<QWidget *>(watched)->window();
            if (!window->testAttribute(KeyboardUsed)) {
                window->setAttribute(KeyboardUsed);
                if (QWidget *focus = window->focusWidget())
                    focus->update();
            }
        }
        return false;
    }
};

// The "Windows" style without the icons of window title bars, and with focus marks only
// once the keyboard has been used in their window. The frame's children have no buttons
// and no system menu, yet each sub-window decodes those icons for a menu it never shows:
// skipping them makes opening a window markedly cheaper.
class GameStyle final : public QProxyStyle
{
public:
    GameStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
    { }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // "Windows" draws them from the first click on, as Windows itself does not.
        if (element == PE_FrameFocusRect && !(option->state & State_KeyboardFocusChange))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        switch (icon) {
        case SP_TitleBarMenuButton:
        case SP_TitleBarMinButton:
        case SP_TitleBarMaxButton:
        case SP_TitleBarCloseButton:
        case SP_TitleBarNormalButton:
        case SP_TitleBarShadeButton:
        case SP_TitleBarUnshadeButton:
        case SP_TitleBarContextHelpButton:
            return {};
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

} // namespace

void setUpAppearance(const QString &language)
{
    // "Windows" draws frames, buttons and option buttons plainly and keeps the given
    // background colours exact, where Fusion tints group boxes.
    auto *style = new GameStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    // The program's default font among them.
    Fonts::installFor(language);
    FocusMarks::install();
}

namespace FocusMarks {

void install()
{
    static QPointer<KeyWatcher> watcher;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || watcher)
        return;
    watcher = new KeyWatcher(app);
    app->installEventFilter(watcher);
}

bool shown(const QWidget *widget)
{
    return widget->window()->testAttribute(KeyboardUsed);
}

} // namespace FocusMarks
