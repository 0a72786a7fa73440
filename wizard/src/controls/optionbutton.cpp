// SPDX-License-Identifier: MIT
#include "optionbutton.h"

#include "theme.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace Controls {

OptionButton::OptionButton(QWidget *parent)
    : QRadioButton(parent)
{
    // Hover events let the state passed to the theme follow the pointer, not only presses.
    setAttribute(Qt::WA_Hover);
    setFont(Theme::font());
    // clicked arrives after nextCheckState, and the flag is read and cleared in one step, so Click
    // is raised once for each change from unselected to selected. A click on an already selected
    // option, or a call to setValue, raises nothing.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (std::exchange(m_newlySelected, false))
            Q_EMIT Click(m_index);
    });
}

void OptionButton::setValue(bool value)
{
    // Setting true, or clearing a button that is not selected, goes straight through; only
    // clearing the selected one needs the detour below.
    if (value || !isChecked()) {
        setChecked(value);
        return;
    }
    // An exclusive group refuses to clear its selected button; step out of
    // the group for that one change.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void OptionButton::nextCheckState()
{
    const bool was = isChecked();
    QRadioButton::nextCheckState();
    // True only when this user action turned the button on.
    m_newlySelected = !was && isChecked();
}

QSize OptionButton::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    // Indicator, an 8 pixel gap, then the text. Example: a 40 by 16 caption gives 14 + 8 + 40 = 62
    // wide and max(18, 20) = 20 high.
    return QSize(int(IndicatorSize) + 8 + text.width(), std::max(int(IndicatorSize) + 4, text.height() + 4));
}

// The whole widget counts as the button, blank space beside the caption included.
bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetricsF fm(font());
    // The layout is computed twice. The first pass, with a text height of 0, finds the text box.
    // The caption is then measured inside that box, and the second pass places the indicator
    // against the measured height.
    const ChoiceLayout probe = Theme::choiceLayout(rect(), IndicatorSize, fm.height(), 0);
    const QRectF drawn = fm.boundingRect(probe.text, Theme::choiceTextFlags(), text());
    const ChoiceLayout l = Theme::choiceLayout(rect(), IndicatorSize, fm.height(), drawn.height());

    const Theme::State state = Theme::stateOf(this, isDown());
    const Surface ring = Theme::indicator(state, isChecked());
    Theme::paintSurface(p, l.indicator, ring, IndicatorSize / 2);
    if (isChecked())
        Theme::paintRadioDot(p, l.indicator, ring.text);

    p.setPen(isEnabled() ? Theme::ink() : Theme::mutedInk());
    p.drawText(l.text, Theme::choiceTextFlags(), text());
    // The focus ring hugs the measured caption with a little padding, clipped so it never leaves
    // the widget.
    if (hasFocus() && !text().isEmpty())
        Theme::paintFocusRing(p, drawn.adjusted(-2, -1, 2, 1).intersected(QRectF(rect())), 2);
}

} // namespace Controls
