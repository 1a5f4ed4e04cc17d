/*
 * Builds Qt style sheets by filling numbered placeholders with design colours that css() has
 * turned into text. application() starts with the text of menu(), so a change to the menu rules
 * reaches both sheets.
 */
#include "DesignSystem/DesktopWidgetStyle.h"

#include "DesignSystem/Nolvar.h"
#include "DesignSystem/Theme.h"

using namespace Qt::StringLiterals;

namespace
{
QString css(const QColor &colour)
{
    // The short form drops alpha, so it serves opaque colours only; otherwise alpha is written
    // with three decimals, as 0.220 for the hover colour.
    return colour.alpha() == 255 ? colour.name(QColor::HexRgb)
                                 : u"rgba(%1, %2, %3, %4)"_s.arg(colour.red())
                                       .arg(colour.green())
                                       .arg(colour.blue())
                                       .arg(colour.alphaF(), 0, 'f', 3);
}
}

QString DesktopWidgetStyle::menu()
{
    QColor hover = Theme::purple();
    hover.setAlphaF(0.22);
    // One argument fills every place with its number, so the arguments must stay in the order %1
    // to %5.
    return uR"(
QMenu { background-color: %1; color: %2; border: 1px solid %3; border-radius: 8px; padding: 6px; }
QMenu::item { padding: 5px 22px 5px 12px; border-radius: 6px; background-color: transparent; }
QMenu::item:selected { background-color: %4; color: %2; }
QMenu::item:disabled { color: %5; }
QMenu::separator { height: 1px; background: %3; margin: 5px 8px; }
QMenu::indicator { width: 14px; height: 14px; }
)"_s.arg(css(Nolvar::panel()), css(Theme::fg()), css(Nolvar::hex(0xFFFFFF, 0.14)), css(hover), css(Theme::fg3()));
}

QString DesktopWidgetStyle::application()
{
    return menu() + uR"(
QBalloonTip { background-color: %1; color: %2; }
QBalloonTip QLabel { color: %2; background: transparent; }
QBalloonTip QPushButton { color: %2; background: transparent; border: none; }
)"_s.arg(css(Nolvar::panel()), css(Theme::fg()));
}
