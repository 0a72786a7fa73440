// SPDX-License-Identifier: MIT
#include "nicelabel.h"

#include "theme.h"

#include <QPainter>

#include <algorithm>

namespace Controls {

NiceLabel::NiceLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFont(Theme::font());
    // Keeps a centred caption clear of the accent bar on the left.
    setContentsMargins(7, 0, 2, 0);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Theme::badge().text);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, Theme::mutedInk());
    setPalette(pal);
}

double NiceLabel::fontSize() const
{
    return font().pointSizeF();
}

void NiceLabel::setFontSize(double points)
{
    Theme::setPointSize(this, points);
}

bool NiceLabel::isBold() const
{
    return font().bold();
}

void NiceLabel::setBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void NiceLabel::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        const QRectF badge = rect();
        Theme::paintSurface(p, badge, Theme::badge());
        // A small accent bar on the left marks the label as a field title.
        QColor bar = isEnabled() ? Theme::accent() : Theme::mutedInk();
        bar.setAlpha(200);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(bar);
        const qreal inset = std::max<qreal>(4, badge.height() / 4);
        p.drawRoundedRect(QRectF(badge.left() + 3, badge.top() + inset, 3, badge.height() - 2 * inset), 1.5, 1.5);
    }
    QLabel::paintEvent(event);
}

} // namespace Controls
