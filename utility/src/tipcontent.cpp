// SPDX-License-Identifier: MIT
#include "tipcontent.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace Gearbin {

// Lines are laid out once here, with baselines relative to the content's top left; draw only
// paints them, and m_size bounds the title row and the body.
TipContent::TipContent(const QFont &font, bool hasIcon, const QString &title, const QString &text, int maxWidth)
    : m_font(font), m_titleFont(font), m_hasIcon(hasIcon)
{
    m_titleFont.setBold(true);
    int width = 0;
    int height = 0;

    // A title row exists whenever there is an icon, even with an empty title, and the body then
    // starts below it.
    const bool titleLine = hasIcon || !title.isEmpty();
    if (titleLine) {
        const int titleLeft = hasIcon ? IconSize + IconGap : 0;
        // The title wraps in the width left beside the icon, never below 1 pixel; a maxWidth of 0
        // or less leaves it unwrapped.
        m_titleLines = breakLines(m_titleFont, title, maxWidth > 0 ? std::max(maxWidth - titleLeft, 1) : 0,
                                  0, titleLeft);
        int titleHeight = 0;
        for (const Line &line : std::as_const(m_titleLines))
            width = std::max(width, titleLeft + line.width);
        if (!m_titleLines.isEmpty()) {
            const QFontMetrics fm(m_titleFont);
            // There is no leading after the last line: two lines with line spacing 16 and leading
            // 1 are 31 pixels tall.
            titleHeight = int(m_titleLines.size()) * fm.lineSpacing() - fm.leading();
        }
        if (hasIcon) {
            width = std::max(width, IconSize);
            // The icon sits level with the first title line.
            const int firstLine = m_titleLines.isEmpty() ? IconSize : QFontMetrics(m_titleFont).height();
            // The icon is centred on the height of the first title line; with no title lines it
            // sits at the top.
            m_iconRect = QRect(0, std::max(0, (firstLine - IconSize) / 2), IconSize, IconSize);
            if (m_iconRect.bottom() + 1 > titleHeight) {
                // A tall icon pushes the title down to its middle.
                const int shift = (m_iconRect.bottom() + 1 - titleHeight) / 2;
                for (Line &line : m_titleLines)
                    line.baseline.ry() += shift;
                titleHeight = m_iconRect.bottom() + 1;
            }
        }
        height = titleHeight;
    }

    if (!text.isEmpty()) {
        // The body begins TitleGap below the title row, or at the top when there is no title row.
        const int top = titleLine ? height + TitleGap : 0;
        m_textLines = breakLines(m_font, text, maxWidth, top, 0);
        const QFontMetrics fm(m_font);
        for (const Line &line : std::as_const(m_textLines))
            width = std::max(width, line.width);
        height = top + int(m_textLines.size()) * fm.lineSpacing() - fm.leading();
    }
    m_size = QSize(width, height);
}

QList<TipContent::Line> TipContent::breakLines(const QFont &font, const QString &text, int maxWidth, int top,
                                               int left)
{
    QList<Line> lines;
    if (text.isEmpty())
        return lines;
    QString prepared = text;
    // CRLF is replaced first so that it becomes one line break rather than two; every break is
    // then a line separator that QTextLayout honours.
    prepared.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    prepared.replace(QLatin1Char('\r'), QChar::LineSeparator);
    prepared.replace(QLatin1Char('\n'), QChar::LineSeparator);

    const QFontMetrics fm(font);
    QTextLayout layout(prepared, font);
    QTextOption option;
    // Without a positive width only the line separators break lines, and the 1e6 line width stands
    // in for no limit.
    option.setWrapMode(maxWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int y = top;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(maxWidth > 0 ? maxWidth : 1e6);
        QString part = prepared.mid(line.textStart(), line.textLength());
        // The separator and trailing spaces are dropped from the stored text, so the measured
        // width does not count them.
        part.remove(QChar::LineSeparator);
        while (part.endsWith(QLatin1Char(' ')))
            part.chop(1);
        // Each baseline is the line's top plus the font's ascent, and lines step down by the line
        // spacing.
        lines.append(Line{part, QPoint(left, y + fm.ascent()), fm.horizontalAdvance(part)});
        y += fm.lineSpacing();
    }
    layout.endLayout();
    return lines;
}

QStringList TipContent::textLineTexts() const
{
    QStringList texts;
    for (const Line &line : m_textLines)
        texts << line.text;
    return texts;
}

void TipContent::draw(QPainter &painter, const QPoint &origin) const
{
    // The title lines are painted in the bold title font, then the body lines in the plain font,
    // each offset by origin.
    painter.setFont(m_titleFont);
    for (const Line &line : m_titleLines)
        painter.drawText(origin + line.baseline, line.text);
    painter.setFont(m_font);
    for (const Line &line : m_textLines)
        painter.drawText(origin + line.baseline, line.text);
}

} // namespace Gearbin
