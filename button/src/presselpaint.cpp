/*
 * Keeps the button's layout size in step with its widget and paints a plain face. A resize stores
 * the scaled size and asks for a refresh. ReDraw counts the repaint and skips a button that has no
 * height yet. Otherwise it clears to the button-face colour, updates the window mask and schedules
 * an update.
 */
#include "pressel.h"

#include "drawingcontext.h"
#include "presselcolor.h"
#include "presselshape.h"

#include <QResizeEvent>

#include <cmath>

using namespace Platform;

// The button's drawing pipeline: taking its size, the layout pass and painting.
namespace Tactora {

void Pressel::resizeEvent(QResizeEvent *event)
{
    HostedControl::resizeEvent(event);
    PresselLayout &l = m_state.layout;
    const double width = scaleWidth();
    const double height = scaleHeight();
    // Right and bottom name the last pixel: a scaled width of 75.4 gives right nearbyint(74.4) =
    // 74 and ClientWidth 75.
    l.ContentRect = PresselRect{0, 0, qint32(std::nearbyint(width - 1)), qint32(std::nearbyint(height - 1))};
    l.ClientHeight = qint32(std::nearbyint(height));
    l.ClientWidth = qint32(std::nearbyint(width));
    Refresh();
}

void Pressel::LayoutButton()
{
    ++m_drawCounts.layouts;
}

void Pressel::ReDraw(bool Force)
{
    ++(Force ? m_drawCounts.forcedRepaints : m_drawCounts.repaints);
    if (m_state.layout.ClientHeight == 0)
        return;
    // The face of every look starts from the button-face colour.
    drawingContext()->clear(OleColors::toQColor(ToRGBColor(OleColors::ButtonFace)));
    ApplyWindowShape();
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
