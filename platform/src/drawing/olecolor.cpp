// SPDX-License-Identifier: MIT
#include "olecolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace Platform {

// Converts between the 0x00BBGGRR colour values, QColor and text. toQColor is the hub: plain
// values go through lowBits, while system colours are looked up in the current application palette
// on each call, so a theme change shows up the next time a colour is converted. translate combines
// toQColor and fromQColor to turn a system colour into a plain value. toText writes the "&H...&"
// form, and fromText parses it as well as "#RRGGBB" and decimal.
QColor OleColors::toQColor(OleColor color)
{
    if (!isSystemColor(color))
        return lowBits(color);

    const QPalette palette = QGuiApplication::palette();
    // The switch compares the whole value, so a value with the top bit set and other bits beyond
    // the low byte, such as 0x80000100, matches no case and gives black.
    switch (color) {
    case ScrollBar: return palette.color(QPalette::Button).darker(105);
    case Desktop: return palette.color(QPalette::Dark);
    case ActiveCaption: return palette.color(QPalette::Active, QPalette::Highlight);
    case InactiveCaption: return palette.color(QPalette::Inactive, QPalette::Highlight);
    case Menu: return palette.color(QPalette::Window);
    case Window: return palette.color(QPalette::Base);
    case WindowFrame: return palette.color(QPalette::Shadow);
    case MenuText: return palette.color(QPalette::WindowText);
    case WindowText: return palette.color(QPalette::Text);
    case CaptionText: return palette.color(QPalette::Active, QPalette::HighlightedText);
    case ActiveBorder: return palette.color(QPalette::Active, QPalette::Window);
    case InactiveBorder: return palette.color(QPalette::Inactive, QPalette::Window);
    case AppWorkspace: return palette.color(QPalette::Mid);
    case Highlight: return palette.color(QPalette::Highlight);
    case HighlightText: return palette.color(QPalette::HighlightedText);
    case ButtonFace: return palette.color(QPalette::Button);
    case ButtonShadow: return palette.color(QPalette::Mid);
    case GrayText: return palette.color(QPalette::Disabled, QPalette::Text);
    case ButtonText: return palette.color(QPalette::ButtonText);
    case InactiveCaptionText: return palette.color(QPalette::Inactive, QPalette::HighlightedText);
    case ButtonHighlight: return palette.color(QPalette::Light);
    case DarkShadow3D: return palette.color(QPalette::Shadow);
    case Light3D: return palette.color(QPalette::Midlight);
    case InfoText: return palette.color(QPalette::ToolTipText);
    case InfoBackground: return palette.color(QPalette::ToolTipBase);
    default: return QColor(Qt::black);
    }
}

OleColor OleColors::translate(OleColor color)
{
    // Plain values keep only their low 24 bits: 0x01FF0000 becomes 0x00FF0000.
    return isSystemColor(color) ? fromQColor(toQColor(color)) : (color & 0x00FFFFFFu);
}

OleColor OleColors::fromQColor(const QColor &color)
{
    // Alpha is dropped; rgb() puts red in the low byte.
    return rgb(color.red(), color.green(), color.blue());
}

QColor OleColors::lowBits(OleColor color)
{
    return QColor(red(color), green(color), blue(color));
}

QString OleColors::toText(OleColor color)
{
    // The field width pads to eight hex digits, and toUpper capitalises the digits: 0x00F3E9DA
    // gives "&H00F3E9DA&".
    return QStringLiteral("&H%1&").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

bool OleColors::fromText(const QString &text, OleColor *color)
{
    QString t = text.trimmed();
    bool ok = false;
    quint64 value = 0;
    // The prefix match ignores case and the trailing ampersand is optional, so "&hff" parses to
    // 0xFF.
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        t = t.mid(2);
        if (t.endsWith(QLatin1Char('&')))
            t.chop(1);
        value = t.toULongLong(&ok, 16);
    } else if (t.startsWith(QLatin1Char('#')) && t.size() == 7) {
        const QColor c(t);
        ok = c.isValid();
        // QColor reads the text as red, green and blue, and fromQColor puts red in the low byte:
        // "#FF0000" gives 0x000000FF.
        value = ok ? fromQColor(c) : 0;
    } else {
        value = t.toULongLong(&ok, 10);
    }
    // Parsing into 64 bits lets a value over 32 bits be refused instead of cut short; on any
    // failure *color is left as it was.
    if (!ok || value > 0xFFFFFFFFull)
        return false;
    *color = OleColor(value);
    return true;
}

} // namespace Platform
