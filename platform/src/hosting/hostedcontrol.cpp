// SPDX-License-Identifier: MIT
#include "hostedcontrol.h"

#include "controlgeometry.h"
#include "drawingcontext.h"
#include "handletable.h"
#include "units.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace Platform {

HostedControl::HostedControl(QWidget *parent)
    : QWidget(parent), m_dc(new DrawingContext(&m_image, this))
{
    // Until initNew or load replaces m_ambient, the ambient font is the widget's own.
    m_ambient.font = FontObject::fromQFont(font());
}

HostedControl::~HostedControl() = default;

void HostedControl::initNew(const AmbientProperties &ambient)
{
    // Ambient values are stored before the property code runs, so initProperties and
    // readProperties can read them.
    m_ambient = ambient;
    initProperties();
}

Result<void> HostedControl::load(const PropertyStore &store, const AmbientProperties &ambient)
{
    m_ambient = ambient;
    return readProperties(store);
}

void HostedControl::save(PropertyStore &store) const
{
    writeProperties(store);
}

quint32 HostedControl::handle()
{
    return HandleTable::handleOf(this, HandleTable::Kind::Window);
}

quint32 HostedControl::drawingHandle()
{
    return m_dc->handle();
}

double HostedControl::hostLeft() const { return ControlGeometry::left(this); }
double HostedControl::hostTop() const { return ControlGeometry::top(this); }
double HostedControl::hostWidth() const { return ControlGeometry::width(this); }
double HostedControl::hostHeight() const { return ControlGeometry::height(this); }
void HostedControl::setHostLeft(double twips) { ControlGeometry::setLeft(this, twips); }
void HostedControl::setHostTop(double twips) { ControlGeometry::setTop(this, twips); }
void HostedControl::setHostWidth(double twips) { ControlGeometry::setWidth(this, twips); }
void HostedControl::setHostHeight(double twips) { ControlGeometry::setHeight(this, twips); }

double HostedControl::scaleWidth() const { return pixelsToScaleX(width()); }
double HostedControl::scaleHeight() const { return pixelsToScaleY(height()); }

double HostedControl::scaleToPixelsX(double value) const
{
    // Only Twips mode converts. If twipsPerPixelX() were 15, a value of 1500 would give 100
    // pixels; any other mode passes the value through unchanged.
    return m_scaleMode == Units::ScaleUnit::Twips ? value / Units::twipsPerPixelX() : value;
}

double HostedControl::scaleToPixelsY(double value) const
{
    return m_scaleMode == Units::ScaleUnit::Twips ? value / Units::twipsPerPixelY() : value;
}

double HostedControl::pixelsToScaleX(double pixels) const
{
    return m_scaleMode == Units::ScaleUnit::Twips ? Units::pixelsToTwipsX(pixels) : pixels;
}

double HostedControl::pixelsToScaleY(double pixels) const
{
    return m_scaleMode == Units::ScaleUnit::Twips ? Units::pixelsToTwipsY(pixels) : pixels;
}

void HostedControl::setAutoRedraw(bool on)
{
    m_autoRedraw = on;
    // Turning AutoRedraw on sizes the image at once. update() runs either way, but paintEvent
    // draws nothing while it is off.
    if (on)
        fitImage();
    update();
}

void HostedControl::setBackColor(const QColor &color)
{
    m_backColor = color;
    // A new background clears what was drawn and resets the drawing position to the origin.
    clearDrawing();
}

void HostedControl::clearDrawing()
{
    if (m_autoRedraw) {
        fitImage();
        m_dc->clear(m_backColor);
    }
    m_dc->moveTo(QPoint());
    update();
}

QImage &HostedControl::image()
{
    // Image and context are resized before being handed out, so a caller always draws on an image
    // matching the control's current size.
    if (m_autoRedraw)
        fitImage();
    return m_image;
}

DrawingContext *HostedControl::drawingContext()
{
    if (m_autoRedraw)
        fitImage();
    return m_dc;
}

void HostedControl::fitImage()
{
    const qreal ratio = devicePixelRatioF();
    // However large the control is made, its image stops at the largest one
    // the drawing layer makes; what lies beyond is not drawn.
    const int most = int(PixelBuffer::MaxSide / std::max<qreal>(1.0, ratio));
    // Clamped to at least 1x1, so a zero-sized control still gets a non-null image, and to at most
    // `most` per side. At ratio 2 the logical limit is half of MaxSide, so the device image stays
    // within MaxSide.
    const QSize size = this->size().expandedTo(QSize(1, 1)).boundedTo(QSize(most, most));
    // Same logical size and ratio: nothing to do, and the drawing is kept.
    if (m_image.deviceIndependentSize() == QSizeF(size) && m_image.devicePixelRatio() == ratio)
        return;
    // Kept at device resolution, so that at a high pixel ratio what is drawn
    // is as sharp as the screen. A grown control keeps what was drawn; the new
    // area takes the background.
    QImage grown(qRound(size.width() * ratio), qRound(size.height() * ratio), QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(m_backColor);
    if (!m_image.isNull()) {
        QPainter painter(&grown);
        // The old image lands at the top-left corner; a shrunk control crops it.
        painter.drawImage(0, 0, m_image);
    }
    m_image = grown;
    // The context is pointed at the image again, since the buffer behind m_image changed size.
    m_dc->setTarget(&m_image);
}

void HostedControl::paintEvent(QPaintEvent *)
{
    // Without AutoRedraw nothing is painted here.
    if (!m_autoRedraw)
        return;
    // Moved to a screen of another pixel ratio: the image follows.
    fitImage();
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void HostedControl::resizeEvent(QResizeEvent *event)
{
    if (m_autoRedraw)
        fitImage();
    QWidget::resizeEvent(event);
}

} // namespace Platform
