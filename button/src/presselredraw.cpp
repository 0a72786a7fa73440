#include "pressel.h"

#include "drawingcontext.h"
#include "presselgeometry.h"
#include "presselpainter.h"
#include "presselpictures.h"
#include "presselshape.h"

#include <QResizeEvent>

using namespace Platform;

// The button's drawing pipeline: taking its size, the layout pass and painting.
namespace Tactora {

void Pressel::resizeEvent(QResizeEvent *event)
{
    HostedControl::resizeEvent(event);
    TakeSize(m_state.layout, scaleWidth(), scaleHeight());
    Refresh();
}

void Pressel::LayoutButton()
{
    ++m_drawCounts.layouts;
    const QFont captionFont = font();
    DrawingContext *dc = drawingContext();
    const CaptionMeasure measure = [&](PresselRect &rect, qint32 format) {
        QRect box(rect.left, rect.top, rect.width(), rect.height());
        const int height = dc->drawText(box, m_state.Caption, captionFont, Qt::black, uint(format));
        rect = PresselRect{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
        return qint32(height);
    };
    const qint16 width = m_state.PictureAddin_Width;
    const qint16 height = m_state.PictureAddin_Height;
    const qint16 margin = m_state.PictureAddin_Margin;
    const LayoutEffects effects = Tactora::LayoutButton(m_state, buttonEnabled(), measure);
    // Every pass rewrites the style's add-in metrics; the host hears only of
    // a value that actually changed, so that a mere repaint never marks the
    // form as edited.
    if (effects.addinMetricsWritten) {
        if (m_state.PictureAddin_Width != width)
            mark("PictureAddin_Width");
        if (m_state.PictureAddin_Height != height)
            mark("PictureAddin_Height");
        if (m_state.PictureAddin_Margin != margin)
            mark("PictureAddin_Margin");
    }
    if (effects.disableControl)
        QWidget::setEnabled(false);
}

void Pressel::ReDraw(bool Force)
{
    ++(Force ? m_drawCounts.forcedRepaints : m_drawCounts.repaints);
    if (m_state.layout.ClientHeight == 0)
        return;
    DrawingContext &dc = *drawingContext();
    const bool enabled = buttonEnabled();
    // The lighter repaint puts back the face under the caption; where the
    // caption lies over the picture, that would wipe a picture it does not
    // draw again, so everything is repainted.
    if (!Force && CaptionMeetsPicture(m_state))
        Force = true;
    const SurfaceLook surface{enabled, font()};
    // A state change that leaves the caption's look alone, on a face whose
    // lighter repaint does not reach it, leaves the caption as it is.
    const PaintedCaption caption{m_state.layout.ShowCaption, CaptionColor(m_state, enabled), m_state.layout.CaptionRect,
                                 m_state.Caption,         surface.font,                    m_state.layout.CaptionFormat};
    const bool keepCaption = !Force && m_state.Button_Type == WindowsPressel && !m_state.IsPressed
        && (enabled || m_state.WithoutDisEnabledEffect) && caption.shown && caption == m_paintedCaption
        && CaptionClearOfLighterRepaint(m_state);
    PaintBackground(dc, m_state, enabled, Force, !keepCaption);
    ApplyWindowShape();
    // The caption lies over the picture only when the layout says so.
    if (m_state.ButtonCaptionPosition == CaptionOverPicture) {
        PaintPictures(dc, m_state, enabled, Force);
        if (!keepCaption)
            PaintCaption(dc, m_state, surface);
    } else {
        if (!keepCaption)
            PaintCaption(dc, m_state, surface);
        PaintPictures(dc, m_state, enabled, Force);
    }
    m_paintedCaption = caption;
    update();
}

void Pressel::ApplyWindowShape()
{
    const QSize size(m_state.layout.ClientWidth, m_state.layout.ClientHeight);
    if (m_shapeStyle == m_state.Button_Type && m_shapeSize == size)
        return;
    m_shapeStyle = m_state.Button_Type;
    m_shapeSize = size;
    setMask(PresselShape::windowRegion(m_state.Button_Type, size.width(), size.height()));
}

} // namespace Tactora
