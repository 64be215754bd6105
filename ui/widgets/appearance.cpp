#include "appearance.h"

#include "focus_marks.h"
#include "fonts.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The "Windows" style without the icons of window title bars, and with focus marks only
// once the keyboard has been used in their window. The frame's children have no buttons
// and no system menu, yet each sub-window decodes those icons for a menu it never shows:
// skipping them makes opening a window markedly cheaper.
class GameStyle final : public QProxyStyle
{
public:
    GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // "Windows" draws them from the first click on, as Windows itself does not.
        if (element == PE_FrameFocusRect && !(option->state & State_KeyboardFocusChange))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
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

void setUpAppearance()
{
    Fonts::installSubstitutions();
    // "Windows" draws frames, buttons and option buttons plainly and keeps the given
    // background colours exact, where Fusion tints group boxes.
    auto *style = new GameStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    QApplication::setFont(Fonts::msSansSerif(8.25));
    FocusMarks::install();
}
