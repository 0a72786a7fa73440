// SPDX-License-Identifier: MIT
#include "textinput.h"

#include "singlelinevalidator.h"
#include "theme.h"

#include <QEvent>
#include <QPainter>

namespace Controls {

TextInput::TextInput(QWidget *parent)
    : QLineEdit(parent)
{
    // WA_Hover repaints on entering and leaving, so the hover border chosen in paintEvent follows
    // the mouse.
    setAttribute(Qt::WA_Hover);
    // The rounded field is drawn here; the line edit only draws the text.
    setFrame(false);
    setTextMargins(4, 1, 4, 1);
    setFont(Theme::font());
    Theme::applyFieldPalette(this);
    // The validator is parented to the field and is deleted with it.
    setValidator(new SingleLineValidator(this));
}

TextInput::TextAlign TextInput::textAlign() const
{
    // Only the horizontal bits are read; AlignRight is tested first, and anything with neither
    // right nor centre counts as Left.
    const Qt::Alignment h = alignment() & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignRight)
        return Right;
    if (h & Qt::AlignHCenter)
        return Center;
    return Left;
}

void TextInput::setTextAlign(TextAlign align)
{
    const Qt::Alignment h = align == Right ? Qt::AlignRight : align == Center ? Qt::AlignHCenter : Qt::AlignLeft;
    // setAlignment replaces both parts, so vertical centring is added back each time.
    setAlignment(h | Qt::AlignVCenter);
}

void TextInput::setBackColor(const QColor &color)
{
    if (!color.isValid())
        return;
    m_backColor = color;
    update();
}

void TextInput::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
}

void TextInput::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QLineEdit::changeEvent(event);
}

void TextInput::paintEvent(QPaintEvent *event)
{
    {
        // The painter lives in its own block so it ends before QLineEdit::paintEvent opens its own
        // painter on the same widget.
        QPainter p(this);
        // A read-only field never shows the focused (Pressed) border.
        const bool focused = hasFocus() && !isReadOnly();
        const Theme::State state = Theme::stateFor(isEnabled(), focused, underMouse());
        Theme::paintSurface(p, rect(), Theme::field(state, m_backColor), Theme::SmallRadius);
    }
    QLineEdit::paintEvent(event);
}

} // namespace Controls
