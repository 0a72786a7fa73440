// SPDX-License-Identifier: MIT
#include "themedframe.h"

#include "theme.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace Controls {

ThemedFrame::ThemedFrame(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFont(Theme::font());
    // The band is measured in the bold face when the frame is first shown:
    // a window that starts with the frame hidden does not load that face
    // before it is needed.
}

void ThemedFrame::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update(headerRect());
}

int ThemedFrame::headerHeightFor(int lineHeight)
{
    return std::max(22, lineHeight + 9);
}

int ThemedFrame::headerHeight() const
{
    // The caption is drawn bold, so the band fits the bold line.
    QFont bold = font();
    bold.setBold(true);
    return headerHeightFor(QFontMetrics(bold).height());
}

QRect ThemedFrame::headerRect(const QRect &frame, int lineHeight)
{
    return QRect(frame.left(), frame.top(), frame.width(), std::min(headerHeightFor(lineHeight), frame.height()));
}

QRect ThemedFrame::headerRect() const
{
    QFont bold = font();
    bold.setBold(true);
    return headerRect(rect(), QFontMetrics(bold).height());
}

void ThemedFrame::updateMargins()
{
    setContentsMargins(1, headerHeight(), 1, 1);
}

void ThemedFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && m_measured)
        updateMargins();
    QFrame::changeEvent(event);
}

void ThemedFrame::showEvent(QShowEvent *event)
{
    if (!m_measured) {
        m_measured = true;
        updateMargins();
    }
    QFrame::showEvent(event);
}

void ThemedFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF whole = rect();
    const QRectF header = headerRect();
    const Surface body = Theme::frameBody();
    Theme::paintSurface(p, whole, body);

    // The header band sits inside the outline, sharing its upper corners.
    const Surface band = Theme::header();
    const QRectF bandRect = Theme::strokeRect(header);
    Theme::paintSurfacePath(p, Theme::topRoundedPath(bandRect, Theme::Radius), header,
                            {band.top, band.bottom, band.border, band.text});
    p.setPen(Theme::mix(band.bottom, band.border, 0.6));
    p.drawLine(QPointF(1, header.bottom() + 0.5), QPointF(whole.right() - 1, header.bottom() + 0.5));
    p.setPen(QColor(255, 255, 255, 200));
    p.drawLine(QPointF(2, 1.5), QPointF(whole.right() - 2, 1.5));

    if (!m_caption.isEmpty()) {
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(isEnabled() ? band.text : Theme::mutedInk());
        p.drawText(header.adjusted(9, 0, -9, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QFontMetrics(bold).elidedText(m_caption, Qt::ElideRight, int(header.width()) - 18));
    }
}

} // namespace Controls
