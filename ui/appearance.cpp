#include "appearance.h"

#include "fonts.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// The "Windows" style without the icons of window title bars. The frame's children have no
// buttons and no system menu, yet each sub-window decodes those icons for a menu it never
// shows: skipping them makes opening a window markedly cheaper.
class GameStyle final : public QProxyStyle
{
public:
    GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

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
}
