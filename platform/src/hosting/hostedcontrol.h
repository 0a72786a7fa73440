// SPDX-License-Identifier: MIT
#pragma once

#include "fontobject.h"
#include "hostresult.h"
#include "olecolor.h"
#include "platform_export.h"
#include "propertystore.h"
#include "units.h"

#include <QImage>
#include <QWidget>

namespace Platform {

class DrawingContext;

// What the host tells a control about its surroundings.
struct AmbientProperties
{
    QString displayName;
    FontObject font;
};

// The base of every hosted control: the lifecycle the host drives (a new
// instance, or one loaded from its property store; saving back), a
// property-changed notification to the host, the control's scale unit, and a
// persistent drawing image for controls that draw once and let the host
// repaint from it.
class PLATFORM_EXPORT HostedControl : public QWidget
{
    Q_OBJECT
    // What the host provides to every control it places, reachable by name
    // beside the control's own members (see Dispatch): the window handle, the
    // placement in twips, visibility and enabling. A control that declares a
    // member of the same name overrides it.
    Q_PROPERTY(quint32 hwnd READ handle)
    Q_PROPERTY(double Left READ hostLeft WRITE setHostLeft)
    Q_PROPERTY(double Top READ hostTop WRITE setHostTop)
    Q_PROPERTY(double Width READ hostWidth WRITE setHostWidth)
    Q_PROPERTY(double Height READ hostHeight WRITE setHostHeight)
    Q_PROPERTY(bool Visible READ hostVisible WRITE setHostVisible)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)

public:
    explicit HostedControl(QWidget *parent = nullptr);
    ~HostedControl() override;

    // Lifecycle, driven by the host.
    void initNew(const AmbientProperties &ambient);
    Result<void> load(const PropertyStore &store, const AmbientProperties &ambient);
    void save(PropertyStore &store) const;
    const AmbientProperties &ambient() const { return m_ambient; }

    // Handles a class library can be given and can map back to this widget
    // and its drawing context.
    quint32 handle();
    quint32 drawingHandle();

    // Placement in twips within the container, as the host keeps it.
    double hostLeft() const;
    double hostTop() const;
    double hostWidth() const;
    double hostHeight() const;
    void setHostLeft(double twips);
    void setHostTop(double twips);
    void setHostWidth(double twips);
    void setHostHeight(double twips);
    // Whether the host shows the control: its own setting, whatever its
    // container's state (a control on a hidden window is still "visible").
    bool hostVisible() const { return !isHidden(); }
    void setHostVisible(bool visible) { setHidden(!visible); }

    Units::ScaleUnit scaleMode() const { return m_scaleMode; }
    void setScaleMode(Units::ScaleUnit unit) { m_scaleMode = unit; }
    double scaleWidth() const;
    double scaleHeight() const;
    double scaleToPixelsX(double value) const;
    double scaleToPixelsY(double value) const;
    double pixelsToScaleX(double pixels) const;
    double pixelsToScaleY(double pixels) const;

    // Persistent drawing: everything drawn goes into the image, which paints
    // the control and survives it being covered.
    bool autoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool on);
    QColor backColor() const { return m_backColor; }
    // A new background colour clears the persistent image: whatever was drawn
    // on the old background would otherwise sit on the wrong colour.
    void setBackColor(const QColor &color);
    // Both follow the control's current size, also while it is hidden and
    // has not been sent its resize yet. The image is kept at the device pixel
    // ratio of the control's screen (its devicePixelRatio() says which), so
    // its pixel size is the control's size times that ratio; the drawing
    // context draws on it in the control's own pixels.
    QImage &image();
    DrawingContext *drawingContext();
    // Erases what was drawn and returns the pen to the origin.
    void clearDrawing();

Q_SIGNALS:
    // The named persistent property has a new value.
    void propertyChanged(const QString &name);

protected:
    virtual void initProperties() {}
    virtual Result<void> readProperties(const PropertyStore &) { return {}; }
    virtual void writeProperties(PropertyStore &) const {}

    void markPropertyChanged(const QString &name) { Q_EMIT propertyChanged(name); }

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitImage();

    AmbientProperties m_ambient;
    Units::ScaleUnit m_scaleMode = Units::ScaleUnit::Twips;
    bool m_autoRedraw = false;
    QColor m_backColor = Qt::white;
    QImage m_image;
    DrawingContext *m_dc;
};

} // namespace Platform
