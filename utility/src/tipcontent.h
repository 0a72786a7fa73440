// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace Gearbin {

// The inside of a tip: an optional icon and bold title on the first line, then
// the text, broken into lines no wider than the maximum width (between words,
// or anywhere in a word or a run of Chinese that does not fit). Line breaks in
// the text are kept; ampersands are shown as they are.
class TipContent
{
public:
    static constexpr int IconSize = 16;
    static constexpr int IconGap = 6;
    static constexpr int TitleGap = 4;

    struct Line
    {
        QString text;
        QPoint baseline;
        int width = 0;
    };

    // `maxWidth` of 0 or less leaves the text unbroken except at its own line breaks.
    TipContent(const QFont &font, bool hasIcon, const QString &title, const QString &text, int maxWidth);

    QSize size() const { return m_size; }
    bool hasIcon() const { return m_hasIcon; }
    QRect iconRect() const { return m_iconRect; }
    const QList<Line> &titleLines() const { return m_titleLines; }
    const QList<Line> &textLines() const { return m_textLines; }
    QStringList textLineTexts() const;
    QFont titleFont() const { return m_titleFont; }
    QFont textFont() const { return m_font; }

    // Draws the title and text at `origin` in the painter's pen; the icon is the caller's.
    void draw(QPainter &painter, const QPoint &origin) const;

private:
    static QList<Line> breakLines(const QFont &font, const QString &text, int maxWidth, int top, int left);

    QFont m_font;
    QFont m_titleFont;
    bool m_hasIcon;
    QRect m_iconRect;
    QList<Line> m_titleLines;
    QList<Line> m_textLines;
    QSize m_size;
};

} // namespace Gearbin
