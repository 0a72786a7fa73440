// SPDX-License-Identifier: MIT
#include "pictureboxcontrol.h"

#include "mouseargs.h"
#include "renderedsvg.h"

#include <QPainter>

namespace Platform {

PictureBoxControl::PictureBoxControl(QWidget *parent) : QWidget(parent)
{
    // Mouse tracking makes Qt deliver mouseMoveEvent with no button held, so MouseMove is also
    // emitted on plain hover.
    setMouseTracking(true);
}

PictureBoxControl::~PictureBoxControl() = default;

void PictureBoxControl::setPictureFile(const QString &file)
{
    m_file = file;
    // Both earlier pictures are dropped before loading, so at most one of the SVG and the image is
    // set; a file that fails to load leaves the control blank.
    m_svg.reset();
    m_image = QImage();
    // The extension check ignores case, so "LOGO.SVG" takes the SVG path; any other non-empty name
    // is read as a raster image.
    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        m_svg = std::make_unique<RenderedSvg>(file);
        if (!m_svg->isValid())
            m_svg.reset();
    } else if (!file.isEmpty()) {
        m_image = QImage(file);
    }
    update();
}

PictureObject PictureBoxControl::picture() const
{
    // Loaded afresh from the stored path on each call; an empty path gives a default
    // PictureObject.
    return m_file.isEmpty() ? PictureObject() : PictureObject::load(m_file);
}

void PictureBoxControl::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void PictureBoxControl::setBackColor(OleColor color)
{
    m_backColor = color;
    // Once any colour is set, the fill stays on; until then paintEvent fills nothing.
    m_opaque = true;
    update();
}

void PictureBoxControl::setBorder(bool border)
{
    m_border = border;
    update();
}

void PictureBoxControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_opaque)
        painter.fillRect(rect(), OleColors::toQColor(m_backColor));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_svg) {
        // An SVG is drawn at its natural size, or across the control when stretched.
        const QSizeF natural = m_svg->defaultSize();
        m_svg->paint(painter, m_stretch ? QRectF(rect()) : QRectF(QPointF(0, 0), natural));
    } else if (!m_image.isNull()) {
        if (m_stretch)
            painter.drawImage(rect(), m_image);
        else
            painter.drawImage(0, 0, m_image);
    }
    if (m_border) {
        // Antialiasing is off so the one-pixel frame sits on whole pixels; trimming one from the
        // right and bottom keeps it inside, e.g. a 100 by 50 control is framed from (0, 0) to (99,
        // 49).
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBoxControl::mouseMoveEvent(QMouseEvent *event)
{
    MouseArgs a = MouseArgs::from(event);
    Q_EMIT MouseMove(a.button, a.shift, a.x, a.y);
    QWidget::mouseMoveEvent(event);
    // The move belongs to this control alone, not to the container under it.
    event->accept();
}

void PictureBoxControl::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs the left button released over the control, so pressing, dragging off and
    // releasing emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
    QWidget::mouseReleaseEvent(event);
}

} // namespace Platform
