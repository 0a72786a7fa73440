// SPDX-License-Identifier: MIT
#include "checkbox.h"

#include "theme.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace Controls {

CheckBox::CheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    setAttribute(Qt::WA_Hover);
    setFont(Theme::font());
    // Click is tied to clicked, which QAbstractButton does not emit for setChecked, so setting
    // Value from code raises no Click.
    connect(this, &QAbstractButton::clicked, this, &CheckBox::Click);
}

double CheckBox::fontSize() const
{
    return font().pointSizeF();
}

void CheckBox::setFontSize(double points)
{
    Theme::setPointSize(this, points);
}

QSize CheckBox::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    // Indicator plus 8 pixels beside the one-line caption width, and the taller of indicator and
    // text, each with 4 to spare: a 60 by 16 caption gives 82 by 20.
    return QSize(int(IndicatorSize) + 8 + text.width(), std::max(int(IndicatorSize) + 4, text.height() + 4));
}

bool CheckBox::hitButton(const QPoint &pos) const
{
    // The whole control answers, caption included, however it wraps.
    return rect().contains(pos);
}

void CheckBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetricsF fm(font());
    // The layout is computed twice: first with zero text height only to learn the text rect's
    // width, then with the wrapped height measured in that rect, so a long caption gets the room
    // it needs.
    const ChoiceLayout probe = Theme::choiceLayout(rect(), IndicatorSize, fm.height(), 0);
    const qreal textHeight = fm.boundingRect(probe.text, Theme::choiceTextFlags(), text()).height();
    const ChoiceLayout l = Theme::choiceLayout(rect(), IndicatorSize, fm.height(), textHeight);

    const Theme::State state = Theme::stateOf(this, isDown());
    const Surface box = Theme::indicator(state, isChecked());
    Theme::paintSurface(p, l.indicator, box, Theme::SmallRadius);
    if (isChecked())
        Theme::paintCheckMark(p, l.indicator, box.text);

    p.setPen(isEnabled() ? Theme::ink() : Theme::mutedInk());
    const QRectF drawn = fm.boundingRect(l.text, Theme::choiceTextFlags(), text());
    p.drawText(l.text, Theme::choiceTextFlags(), text());
    // The focus ring frames the drawn text, grown by 2 and 1 pixels and clipped to the control,
    // and is left out for an empty caption.
    if (hasFocus() && !text().isEmpty())
        Theme::paintFocusRing(p, drawn.adjusted(-2, -1, 2, 1).intersected(QRectF(rect())), 2);
}

} // namespace Controls
