// SPDX-License-Identifier: MIT
#include "pressel.h"

#include "drawingcontext.h"
#include "presselgeometry.h"
#include "presselfaces.h"
#include "presselpictures.h"
#include "presselshape.h"

#include <QResizeEvent>

using namespace Platform;

// The button's drawing pipeline: taking its size, the layout pass and painting.
namespace Tactora {

void Pressel::resizeEvent(QResizeEvent *event)
{
    HostedControl::resizeEvent(event);
    takeSize(m_state.layout, scaleWidth(), scaleHeight());
    Refresh();
}

void Pressel::relayout()
{
    ++m_drawCounts.layouts;
    const QFont captionFont = font();
    DrawingContext *dc = drawingContext();
    const CaptionMeasure measure = [&](PresselRect &rect, qint32 format) {
        QRect box(rect.left, rect.top, rect.width(), rect.height());
        const int height = dc->drawText(box, m_state.caption, captionFont, Qt::black, uint(format));
        rect = PresselRect{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
        return qint32(height);
    };
    const qint16 width = m_state.pictureAddinWidth;
    const qint16 height = m_state.pictureAddinHeight;
    const qint16 margin = m_state.pictureAddinMargin;
    const LayoutEffects effects = Tactora::computeLayout(m_state, buttonEnabled(), measure);
    // Every pass rewrites the style's add-in metrics; the host hears only of
    // a value that actually changed, so that a mere repaint never marks the
    // form as edited.
    if (effects.addinMetricsWritten) {
        if (m_state.pictureAddinWidth != width)
            mark("PictureAddin_Width");
        if (m_state.pictureAddinHeight != height)
            mark("PictureAddin_Height");
        if (m_state.pictureAddinMargin != margin)
            mark("PictureAddin_Margin");
    }
    if (effects.disableControl)
        QWidget::setEnabled(false);
}

void Pressel::ReDraw(bool force)
{
    ++(force ? m_drawCounts.forcedRepaints : m_drawCounts.repaints);
    if (m_state.layout.clientHeight == 0)
        return;
    DrawingContext &dc = *drawingContext();
    const bool enabled = buttonEnabled();
    // The lighter repaint puts back the face under the caption; where the
    // caption lies over the picture, that would wipe a picture it does not
    // draw again, so everything is repainted.
    if (!force && captionMeetsPicture(m_state))
        force = true;
    const SurfaceLook surface{enabled, font()};
    // A state change that leaves the caption's look alone, on a face whose
    // lighter repaint does not reach it, leaves the caption as it is.
    const PaintedCaption caption{m_state.layout.showCaption, captionColor(m_state, enabled), m_state.layout.captionRect,
                                 m_state.caption,         surface.font,                    m_state.layout.captionFormat};
    const bool keepCaption = !force && m_state.buttonType == WindowsPressel && !m_state.isPressed
        && (enabled || m_state.withoutDisEnabledEffect) && caption.shown && caption == m_paintedCaption
        && captionClearOfLighterRepaint(m_state);
    paintBackground(dc, m_state, enabled, force, !keepCaption);
    applyWindowShape();
    // The caption lies over the picture only when the layout says so.
    if (m_state.buttonCaptionPosition == CaptionOverPicture) {
        paintPictures(dc, m_state, enabled, force);
        if (!keepCaption)
            paintCaption(dc, m_state, surface);
    } else {
        if (!keepCaption)
            paintCaption(dc, m_state, surface);
        paintPictures(dc, m_state, enabled, force);
    }
    m_paintedCaption = caption;
    update();
}

void Pressel::applyWindowShape()
{
    const QSize size(m_state.layout.clientWidth, m_state.layout.clientHeight);
    if (m_shapeStyle == m_state.buttonType && m_shapeSize == size)
        return;
    m_shapeStyle = m_state.buttonType;
    m_shapeSize = size;
    setMask(PresselShape::windowRegion(m_state.buttonType, size.width(), size.height()));
}

} // namespace Tactora
