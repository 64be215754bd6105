#include "appearance.h"

#include "fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

void setUpAppearance()
{
    Fonts::installSubstitutions();
    // "Windows" draws frames, buttons and option buttons plainly and keeps the given
    // background colours exact, where Fusion tints group boxes.
    QStyle *style = QStyleFactory::create(QStringLiteral("Windows"));
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    QApplication::setFont(Fonts::msSansSerif(8.25));
}
