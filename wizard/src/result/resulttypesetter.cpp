// SPDX-License-Identifier: MIT
#include "resulttypesetter.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

using namespace Qt::StringLiterals;

QPageLayout ResultTypesetter::pageLayout()
{
    // Margins are in millimetres, so 20 on each side leaves a body of 170 × 257 mm on the 210 ×
    // 297 mm A4 sheet.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
}

ResultTypesetter::ResultTypesetter(const QString &text, const QFont &font, const QPaintDevice *device,
                                   const QSizeF &body)
{
    // Static, so the pattern is built once; "\r\n" is tried before "\r", so a Windows line end
    // makes one paragraph break rather than an empty paragraph between two.
    static const QRegularExpression lineBreak(u"\r\n|\r|\n"_s);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    // page and y carry over from one paragraph to the next: y is where the next line's top goes on
    // the current page, in device pixels.
    int page = 0;
    qreal y = 0;
    // Each text line gets its own QTextLayout, so an empty line still makes one line of the font's
    // height.
    for (const QString &paragraph : text.split(lineBreak)) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font, device);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            // With leading included, each line's height is the full spacing, and both the
            // page-break test and y use it.
            line.setLeadingIncluded(true);
            line.setLineWidth(body.width());
            // A line taller than a whole page still goes on a page of its own.
            if (y > 0 && y + line.height() > body.height()) {
                ++page;
                y = 0;
            }
            line.setPosition(QPointF(0, y));
            y += line.height();
            // Only indexes are kept: the layout's index is m_layouts' size before the push below,
            // and lines() and drawPage() look the line up again with lineAt.
            m_placed.append({int(m_layouts.size()), line.lineNumber(), page});
        }
        layout->endLayout();
        // The layouts stay alive for lines() and drawPage(), which read their lines after
        // construction.
        m_layouts.push_back(std::move(layout));
    }
    // Pages are counted from zero, so even an empty text has one page.
    m_pageCount = page + 1;
}

ResultTypesetter::~ResultTypesetter() = default;

QList<ResultTypesetter::Line> ResultTypesetter::lines() const
{
    QList<Line> result;
    result.reserve(m_placed.size());
    for (const Placed &placed : m_placed) {
        const QTextLayout &layout = *m_layouts[std::size_t(placed.layout)];
        const QTextLine line = layout.lineAt(placed.line);
        // The box is the line's rectangle as set by setPosition, so its top is relative to the top
        // of its page's body.
        result.append({placed.page, line.rect(), layout.text().mid(line.textStart(), line.textLength())});
    }
    return result;
}

void ResultTypesetter::drawPage(QPainter *painter, int page) const
{
    // All placed lines are walked for each page; a line is drawn at the position already stored in
    // it, hence the zero offset.
    for (const Placed &placed : m_placed) {
        if (placed.page == page)
            m_layouts[std::size_t(placed.layout)]->lineAt(placed.line).draw(painter, QPointF(0, 0));
    }
}

Platform::Result<int> ResultTypesetter::print(const QString &text, const QFont &font, QPagedPaintDevice *device)
{
    QPainter painter;
    // Fails before any layout is made, so no page is painted.
    if (!painter.begin(device))
        return Platform::Result<int>(Platform::HostError::PathFileAccessError, u"the page cannot be painted on"_s);
    // The device's size is its printable area; the painter starts at its top left.
    const ResultTypesetter typesetter(text, font, device, QSizeF(device->width(), device->height()));
    painter.setPen(Qt::black);
    for (int page = 0; page < typesetter.pageCount(); ++page) {
        // The device is on its first page once painting begins, so a new page is asked for only
        // from the second on.
        if (page > 0 && !device->newPage())
            return Platform::Result<int>(Platform::HostError::PathFileAccessError, u"no new page"_s);
        typesetter.drawPage(&painter, page);
    }
    // A failed end is reported too, even though every page was drawn.
    if (!painter.end())
        return Platform::Result<int>(Platform::HostError::PathFileAccessError, u"the pages were not finished"_s);
    return typesetter.pageCount();
}
