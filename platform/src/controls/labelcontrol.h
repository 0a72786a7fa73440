// SPDX-License-Identifier: MIT
#pragma once

#include "olecolor.h"
#include "platform_export.h"

#include <QLabel>

namespace Platform {

// The label of window designs: a caption, transparent or on its own colour,
// with an optional single border; reports mouse moves in twips like every
// control.
class PLATFORM_EXPORT LabelControl : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QString Tag READ tag WRITE setTag)
    Q_PROPERTY(bool Transparent READ isTransparent WRITE setTransparent)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(bool Border READ hasBorder WRITE setBorder)
    Q_PROPERTY(int Alignment READ textAlignment WRITE setTextAlignment)

public:
    explicit LabelControl(QWidget *parent = nullptr);

    // Caption is QLabel's text, and the constructor sets plain-text format, so markup shows
    // literally.
    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    QString tag() const { return m_tag; }
    // Only stored and returned. It has no effect on drawing.
    void setTag(const QString &tag) { m_tag = tag; }
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    // Colours are kept as OleColor values and turned into the palette through OleColors::toQColor
    // each time applyColors runs.
    OleColor backColor() const { return m_backColor; }
    void setBackColor(OleColor color);
    OleColor foreColor() const { return m_foreColor; }
    void setForeColor(OleColor color);
    bool hasBorder() const { return m_border; }
    // Only repaints. The border is drawn in paintEvent.
    void setBorder(bool border);
    // 0 left, 1 right, 2 centre.
    int textAlignment() const { return m_alignment; }
    void setTextAlignment(int alignment);

Q_SIGNALS:
    void Click();
    // Arguments are passed by non-const reference, in the same form hosts receive for other
    // events.
    void MouseMove(qint16 &Button, qint16 &Shift, float &X, float &Y);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Called by the constructor and by each colour or transparency setter. It rewrites the
    // palette's text and window colours and the background fill.
    void applyColors();

    QString m_tag;
    bool m_transparent = false;
    // Default colours, used until a host sets BackColor or ForeColor.
    OleColor m_backColor = 0x8000000F;
    OleColor m_foreColor = 0x80000012;
    bool m_border = false;
    int m_alignment = 0;
};

} // namespace Platform
