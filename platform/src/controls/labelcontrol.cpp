// SPDX-License-Identifier: MIT
#include "labelcontrol.h"

#include "mouseargs.h"

#include <QPainter>

namespace Platform {

LabelControl::LabelControl(QWidget *parent) : QLabel(parent)
{
    setMouseTracking(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Applies the default colours straight away, before any setter runs.
    applyColors();
}

void LabelControl::setTransparent(bool transparent)
{
    m_transparent = transparent;
    applyColors();
}

void LabelControl::setBackColor(OleColor color)
{
    m_backColor = color;
    applyColors();
}

void LabelControl::setForeColor(OleColor color)
{
    m_foreColor = color;
    applyColors();
}

void LabelControl::setBorder(bool border)
{
    m_border = border;
    update();
}

void LabelControl::setTextAlignment(int alignment)
{
    m_alignment = alignment;
    // 1 means right and 2 means centre. Any other value, out-of-range ones included, means left.
    // The text always sits at the top.
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(h | Qt::AlignTop);
}

void LabelControl::applyColors()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, OleColors::toQColor(m_foreColor));
    p.setColor(QPalette::Window, OleColors::toQColor(m_backColor));
    setPalette(p);
    // A transparent label skips filling its background, so the parent shows through.
    setAutoFillBackground(!m_transparent);
    update();
}

void LabelControl::mouseMoveEvent(QMouseEvent *event)
{
    MouseArgs a = MouseArgs::from(event);
    Q_EMIT MouseMove(a.button, a.shift, a.x, a.y);
    QLabel::mouseMoveEvent(event);
    // The move belongs to this control alone, not to the container under it.
    event->accept();
}

void LabelControl::mouseReleaseEvent(QMouseEvent *event)
{
    // Clicks only on a left-button release inside the label, so pressing and dragging out does not
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
    QLabel::mouseReleaseEvent(event);
}

void LabelControl::paintEvent(QPaintEvent *event)
{
    // The text is drawn first so the border is painted over it.
    QLabel::paintEvent(event);
    if (m_border) {
        QPainter painter(this);
        painter.setPen(Qt::black);
        // Shrunk by one pixel on the right and bottom so the one-pixel pen's far edges fall inside
        // the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace Platform
