// SPDX-License-Identifier: MIT
#pragma once

#include "fontobject.h"
#include "hostedcontrol.h"
#include "olecolor.h"
#include "panelelements.h"
#include "pictureobject.h"

#include <QPointF>

namespace Panel {

// A container with a title band: a two-band vertical gradient, a one-pixel
// outline, a line under the band, a bold caption in the band and an optional
// small picture at the band's left end. Controls placed inside it are drawn
// above all of that.
class bPanel : public Platform::HostedControl
{
    Q_OBJECT
    // Refresh sits among the properties in the interface.
    Q_CLASSINFO("MemberOrder", "ForeColor,Enabled,Font,Refresh,BorderColor,Caption,ColorTop,ColorBottom,Picture")
    Q_PROPERTY(quint32 ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(bool Enabled READ panelEnabled WRITE setPanelEnabled)
    Q_PROPERTY(Platform::FontObject Font READ fontObject WRITE setFontObject DESIGNABLE false)
    Q_PROPERTY(quint32 BorderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(quint32 ColorTop READ colorTop WRITE setColorTop)
    Q_PROPERTY(quint32 ColorBottom READ colorBottom WRITE setColorBottom)
    Q_PROPERTY(Platform::PictureObject Picture READ picture WRITE setPicture DESIGNABLE false)

public:
    static constexpr Platform::OleColor DefaultForeColor = Platform::OleColors::ButtonText;
    static constexpr bool DefaultEnabled = false;
    static constexpr Platform::OleColor DefaultBorderColor = Platform::OleColors::WindowText;
    static constexpr Platform::OleColor DefaultColorTop = 0x00FFFFFF;
    static constexpr Platform::OleColor DefaultColorBottom = 0x00F3E9DA;
    static QString defaultCaption();
    // The font the surface is designed with, before a host gives it another.
    static Platform::FontObject designFont();

    explicit bPanel(QWidget *parent = nullptr);
    ~bPanel() override;

    Platform::OleColor foreColor() const { return m_foreColor; }
    void setForeColor(Platform::OleColor color);
    // Kept and saved for the host; the panel draws and reacts the same either way.
    bool panelEnabled() const { return m_enabled; }
    void setPanelEnabled(bool enabled);
    Platform::FontObject fontObject() const { return m_font; }
    void setFontObject(const Platform::FontObject &font);
    Platform::OleColor borderColor() const { return m_elements.borderColor; }
    void setBorderColor(Platform::OleColor color);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    Platform::OleColor colorTop() const { return m_colorTop; }
    void setColorTop(Platform::OleColor color);
    Platform::OleColor colorBottom() const { return m_colorBottom; }
    void setColorBottom(Platform::OleColor color);
    Platform::PictureObject picture() const { return m_elements.picture; }
    void setPicture(const Platform::PictureObject &picture);

    Q_INVOKABLE void Refresh();

    // What the panel shows, for hosts and tests that look closer.
    bool pictureShown() const { return m_pictureShown; }
    const PanelElements &elements() const { return m_elements; }
    // Where the caption was last printed, in twips.
    QPointF captionPosition() const { return m_captionPosition; }

Q_SIGNALS:
    void Click();
    void DblClick();
    void KeyDown(qint16 &KeyCode, qint16 &Shift);
    void KeyPress(qint16 &KeyAscii);
    void KeyUp(qint16 &KeyCode, qint16 &Shift);
    void MouseDown(qint16 &Button, qint16 &Shift, float &x, float &y);
    void MouseMove(qint16 &Button, qint16 &Shift, float &x, float &y);
    void MouseUp(qint16 &Button, qint16 &Shift, float &x, float &y);
    void MouseLeave();

protected:
    void initProperties() override;
    Platform::Result<void> readProperties(const Platform::PropertyStore &store) override;
    void writeProperties(Platform::PropertyStore &store) const override;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void redraw();
    void layoutPicture();

    Platform::OleColor m_foreColor = DefaultForeColor;
    bool m_enabled = DefaultEnabled;
    Platform::FontObject m_font;
    QString m_caption;
    Platform::OleColor m_colorTop = DefaultColorTop;
    Platform::OleColor m_colorBottom = DefaultColorBottom;
    bool m_pictureShown = false;
    PanelElements m_elements;
    QPointF m_captionPosition;
};

} // namespace Panel
