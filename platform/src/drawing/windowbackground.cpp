// SPDX-License-Identifier: MIT
#include "windowbackground.h"

#include "renderedsvg.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace Platform {

WindowBackground::WindowBackground(QWidget *window, const QString &picture)
    : QObject(window), m_window(window)
{
    if (picture.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        m_svg = std::make_unique<RenderedSvg>(picture);
    else
        m_bitmap = picture;
}

WindowBackground::~WindowBackground() = default;

bool WindowBackground::attach(QWidget *window, const QString &picture)
{
    auto *background = new WindowBackground(window, picture);
    // An SVG counts as valid without being parsed when pixels drawn beforehand at its own size
    // exist; a bitmap is checked by decoding it once.
    if (background->m_svg ? !background->m_svg->isValid() : QImage(picture).isNull()) {
        delete background;
        return false;
    }
    // Painted before the window's own painting and under every child.
    window->installEventFilter(background);
    window->update();
    return true;
}

bool WindowBackground::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint) {
        QPainter painter(m_window);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (m_svg)
            m_svg->paint(painter, QRectF(m_window->rect()));
        else
            painter.drawImage(0, 0, QImage(m_bitmap));
    }
    // Returning the base filter's answer lets the paint event go on to the window, which then
    // paints over the background.
    return QObject::eventFilter(watched, event);
}

} // namespace Platform
