// SPDX-License-Identifier: MIT
#pragma once

#include "olecolor.h"
#include "pictureobject.h"
#include "platform_export.h"

#include <QWidget>

#include <memory>

namespace Platform {

class RenderedSvg;

// The picture box and image of window designs: a picture (drawn sharp at any
// size when it is an SVG), a background colour, and mouse moves reported in
// twips. The picture box is a container for other controls; the image stretches
// its picture when asked.
class PLATFORM_EXPORT PictureBoxControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString PictureFile READ pictureFile WRITE setPictureFile)
    Q_PROPERTY(bool Stretch READ stretch WRITE setStretch)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(bool Border READ hasBorder WRITE setBorder)
    Q_PROPERTY(QString Tag READ tag WRITE setTag)

public:
    explicit PictureBoxControl(QWidget *parent = nullptr);
    ~PictureBoxControl() override;

    QString pictureFile() const { return m_file; }
    void setPictureFile(const QString &file);
    PictureObject picture() const;
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    OleColor backColor() const { return m_backColor; }
    void setBackColor(OleColor color);
    bool hasBorder() const { return m_border; }
    void setBorder(bool border);
    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

Q_SIGNALS:
    void Click();
    void MouseMove(qint16 &Button, qint16 &Shift, float &X, float &Y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_file;
    std::unique_ptr<RenderedSvg> m_svg;
    QImage m_image;
    bool m_stretch = false;
    bool m_opaque = false;
    OleColor m_backColor = 0x8000000F;
    bool m_border = false;
    QString m_tag;
};

} // namespace Platform
