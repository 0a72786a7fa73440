// SPDX-License-Identifier: MIT
#include "themedbutton.h"

#include "theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace Controls {

namespace {
// Inset taken off every side of the button before anything is placed: a 30×20 button leaves a
// 24×14 inner area, and sizeHint adds multiples of it back.
constexpr qreal Padding = 3;
constexpr qreal Gap = 2;
// Upper bound on the picture's side in the picture-above-caption style; the side style uses the
// next bound instead.
constexpr qreal MaxTopIcon = 48;
constexpr qreal MaxSideIcon = 24;
// In both styles a picture that would come out smaller than this is dropped, and the caption gets
// the whole inner area.
constexpr qreal MinIcon = 8;
} // namespace

// The renderer starts empty and is parented to the button, so m_svg is never null and hasIcon()
// stays false until setIconPath loads a valid SVG.
ThemedButton::ThemedButton(QWidget *parent)
    : QPushButton(parent)
    , m_svg(new QSvgRenderer(this))
{
    // Without WA_Hover Qt sends no repaint when the mouse enters or leaves, so a hover look could
    // never be drawn.
    setAttribute(Qt::WA_Hover);
    // Enter in a field must not press whichever button happens to be first.
    setAutoDefault(false);
    // fontSize() reads its value back from this font.
    setFont(Theme::font());
    // A disabled button ignores the mouse, so it can never raise Click.
    connect(this, &QAbstractButton::clicked, this, &ThemedButton::Click);
}

QString ThemedButton::caption() const
{
    return text();
}

void ThemedButton::setCaption(const QString &caption)
{
    setText(caption);
    // The size hint is measured from the caption, so layouts must be told that it changed.
    updateGeometry();
    update();
}

void ThemedButton::setButtonStyle(int style)
{
    // An unchanged style returns early and avoids a needless relayout.
    if (style == m_style)
        return;
    m_style = style;
    updateGeometry();
    update();
}

void ThemedButton::setIconPath(const QString &svgPath)
{
    m_iconPath = svgPath;
    // A fresh renderer replaces the old one: an empty path, or one that fails to load, leaves a
    // renderer whose isValid() is false, so the picture disappears.
    delete m_svg;
    m_svg = new QSvgRenderer(this);
    if (!svgPath.isEmpty())
        m_svg->load(svgPath);
    updateGeometry();
    update();
}

bool ThemedButton::hasIcon() const
{
    // A missing or broken SVG file counts the same as no picture.
    return m_svg->isValid();
}

double ThemedButton::fontSize() const
{
    return font().pointSizeF();
}

void ThemedButton::setFontSize(double points)
{
    Theme::setPointSize(this, points);
}

// Static and free of widget state, so it can be computed for any rect; paintEvent passes the face
// rect. The style value IconAboveCaption is the only one handled differently; every other value
// takes the side layout.
ButtonLayout ThemedButton::layout(const QRectF &rect, int style, bool hasIcon,
                                  const QFontMetricsF &metrics, const QString &caption)
{
    const QRectF inner = rect.adjusted(Padding, Padding, -Padding, -Padding);
    ButtonLayout out;
    // A button 6 px or less in either direction leaves both rects empty, so nothing is drawn.
    if (inner.isEmpty())
        return out;

    if (style == IconAboveCaption) {
        const QRectF needed = caption.isEmpty()
            ? QRectF()
            : metrics.boundingRect(QRectF(0, 0, inner.width(), 1e6), captionFlags(), caption);
        const qreal textHeight = std::min(needed.height(), inner.height());
        // The first line keeps room above its letters for accents; a picture
        // may reach into that room, never into the letters.
        const qreal blankAbove = textHeight > 0 ? std::clamp(metrics.ascent() - metrics.capHeight(), 0.0, textHeight) : 0;
        qreal iconSize = 0;
        if (hasIcon) {
            // Example: inner 80×60, caption 16 high with 3 blank: room = 60 − 13 − 2 = 45, so
            // iconSize = min(45, 80, 48) = 45.
            const qreal room = inner.height() - (textHeight - blankAbove) - (textHeight > 0 ? Gap : 0);
            iconSize = std::min({room, inner.width(), MaxTopIcon});
            if (iconSize < MinIcon)
                iconSize = 0;
        }
        const qreal overlap = iconSize > 0 ? blankAbove : 0;
        // Continuing the example: block = 45 + 2 + 16 − 3 = 60, which fills the inner height, so
        // top is inner.top().
        const qreal block = iconSize + (iconSize > 0 && textHeight > 0 ? Gap : 0) + textHeight - overlap;
        const qreal top = inner.top() + (inner.height() - block) / 2;
        if (iconSize > 0)
            out.icon = QRectF(inner.center().x() - iconSize / 2, top, iconSize, iconSize);
        // The caption is placed at the bottom of the block, and its blank band lies under the
        // picture's last pixels.
        const qreal textTop = top + block - textHeight;
        out.caption = QRectF(inner.left(), textTop, inner.width(), textHeight);
        return out;
    }

    qreal iconSize = 0;
    if (hasIcon) {
        // Example: inner 94×24 gives min(24, 24, 31.3) = 24.
        iconSize = std::min({inner.height(), MaxSideIcon, inner.width() / 3});
        if (iconSize < MinIcon)
            iconSize = 0;
    }
    // Continuing: 94 − (24 + 4) = 66 px are left for the caption.
    const qreal textRoom = inner.width() - (iconSize > 0 ? iconSize + 2 * Gap : 0);
    const QRectF needed = caption.isEmpty()
        ? QRectF()
        : metrics.boundingRect(QRectF(0, 0, std::max(textRoom, 1.0), 1e6), captionFlags(), caption);
    const qreal textWidth = std::min(needed.width(), textRoom);
    const qreal block = iconSize + (iconSize > 0 && textWidth > 0 ? 2 * Gap : 0) + textWidth;
    // With a 40 px caption, block = 24 + 4 + 40 = 68, so left = inner.left() + 13 and the pair is
    // centred together.
    const qreal left = inner.left() + (inner.width() - block) / 2;
    if (iconSize > 0)
        out.icon = QRectF(left, inner.center().y() - iconSize / 2, iconSize, iconSize);
    // The caption rect spans the full inner height, so the AlignCenter in captionFlags() centres
    // it vertically.
    out.caption = QRectF(left + block - textWidth, inner.top(), textWidth, inner.height());
    return out;
}

QSize ThemedButton::sizeHint() const
{
    const QFontMetricsF fm(font());
    // An empty caption is measured as "M", so an empty button still gets one line's height.
    const QSizeF text = fm.size(Qt::TextShowMnemonic, caption().isEmpty() ? QStringLiteral("M") : caption());
    if (m_style == IconAboveCaption)
        return QSizeF(std::max(text.width(), 32.0) + 4 * Padding,
                      text.height() + (hasIcon() ? 32 + Gap : 0) + 4 * Padding).toSize();
    // Example: a 50×15 caption with a picture gives 50 + 24 + 18 = 92 wide and max(15, 16) + 9 =
    // 25 high.
    return QSizeF(text.width() + (hasIcon() ? 20 + 2 * Gap : 0) + 6 * Padding,
                  std::max(text.height(), 16.0) + 3 * Padding).toSize();
}

QSize ThemedButton::minimumSizeHint() const
{
    // Layouts may squeeze the button far below its hint; layout() then drops the picture and clips
    // the caption.
    return QSize(12, 12);
}

void ThemedButton::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the focused button, as Space does, whichever button of
    // the window is its default.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Held Enter clicks only once, but the repeats are still accepted so they never reach the
        // window's default button.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    // Space and every other key keep QPushButton's handling.
    QPushButton::keyPressEvent(event);
}

void ThemedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A checked button looks pressed even when it is not held down.
    const Theme::State state = Theme::stateOf(this, isDown() || isChecked());
    const Surface s = Theme::button(state);
    Theme::paintSurface(p, rect(), s);
    if (hasFocus())
        Theme::paintFocusRing(p, QRectF(rect()).adjusted(2, 2, -2, -2));

    // A pressed button's face sinks by one pixel.
    const QRectF face = state == Theme::State::Pressed ? QRectF(rect()).translated(1, 1) : QRectF(rect());
    // The layout is computed from the shifted face, so the picture and the caption both move with
    // it.
    const ButtonLayout l = layout(face, m_style, hasIcon(), QFontMetricsF(font()), caption());
    if (!l.icon.isEmpty())
        Theme::paintSvg(p, *m_svg, l.icon, isEnabled());
    p.setPen(s.text);
    // The same flags are used for drawing as for measuring in layout(), so the caption wraps where
    // it was measured to wrap.
    p.drawText(l.caption, captionFlags(), caption());
}

} // namespace Controls
