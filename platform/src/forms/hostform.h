// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"
#include "units.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace Platform {

class DrawingContext;

// A window that class libraries draw on through its members, reached by name:
// the unit its contents are measured in, a persistent image that keeps what
// is drawn while AutoRedraw is on, the handle of the context that receives
// drawing, and Refresh.
//
// With AutoRedraw on, drawing goes into the persistent image, which is the
// window's background from then on. With it off, drawing goes onto the
// window's surface above that background and is lost when the window is
// hidden or resized, as drawing on a screen is.
class PLATFORM_EXPORT HostForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Platform::Units::ScaleUnit ScaleMode READ scaleMode WRITE setScaleMode)
    Q_PROPERTY(bool AutoRedraw READ autoRedraw WRITE setAutoRedraw)
    Q_PROPERTY(quint32 hdc READ drawingHandle)

public:
    explicit HostForm(QWidget *parent = nullptr);
    ~HostForm() override;

    Units::ScaleUnit scaleMode() const { return m_scaleMode; }
    // A unit other than twips or pixels is refused and the old one kept.
    void setScaleMode(Units::ScaleUnit unit);
    bool autoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool on);
    // The context drawing goes to: the persistent image or the surface.
    quint32 drawingHandle();

    // Repaints the window now.
    Q_INVOKABLE void Refresh();

    // Twips per unit of the window's contents.
    double twipsPerUnitX() const;
    double twipsPerUnitY() const;

    QColor backColor() const { return m_backColor; }
    // A new background colour clears the persistent image and the surface.
    void setBackColor(const QColor &color);
    const QImage &persistentImage() const { return m_image; }
    // The window as it shows: the persistent image with the surface's drawing on top.
    QImage composed() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void fitImages();
    void clearSurface();

    Units::ScaleUnit m_scaleMode = Units::ScaleUnit::Twips;
    bool m_autoRedraw = false;
    QColor m_backColor = QColor(0xF0, 0xF0, 0xF0);
    QImage m_image;
    QImage m_surface;
    DrawingContext *m_imageDc;
    DrawingContext *m_surfaceDc;
};

} // namespace Platform
