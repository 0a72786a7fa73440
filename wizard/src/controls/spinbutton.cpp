// SPDX-License-Identifier: MIT
#include "spinbutton.h"

#include "textinput.h"
#include "theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace Controls {

namespace {
// Holding an arrow steps once, waits, then keeps stepping.
constexpr int FirstRepeatDelay = 400;
// Milliseconds between steps once the first delay has passed.
constexpr int RepeatInterval = 60;
} // namespace

SpinButton::SpinButton(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    // Clicking the arrows leaves keyboard focus in the buddy field.
    setFocusPolicy(Qt::NoFocus);
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, &SpinButton::repeat);
}

SpinButton::~SpinButton()
{
    // Only a field that still exists is touched, because m_buddy is null once the object is gone.
    if (m_buddy)
        m_buddy->removeEventFilter(this);
}

void SpinButton::setIncrement(int increment)
{
    // Zero and negative values are ignored, so the step is always at least 1.
    if (increment > 0)
        m_increment = increment;
}

void SpinButton::setMinimum(int min)
{
    m_min = min;
    // Keeps min <= max. Example: with 0..999, setMinimum(1200) gives 1200..1200.
    m_max = std::max(m_max, min);
}

void SpinButton::setMaximum(int max)
{
    m_max = max;
    m_min = std::min(m_min, max);
}

void SpinButton::setBuddy(TextInput *buddy)
{
    // The old buddy stops stepping this control with its arrow keys.
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy)
        m_buddy->installEventFilter(this);
}

TextInput *SpinButton::buddy() const
{
    return liveBuddy();
}

TextInput *SpinButton::liveBuddy() const
{
    return qobject_cast<TextInput *>(m_buddy.data());
}

qint64 SpinButton::leadingNumber(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    // A sign counts only right before digits; "- 5" and "-" yield 0.
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    qint64 value = 0;
    bool any = false;
    constexpr qint64 cap = std::numeric_limits<int>::max();
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        any = true;
        // Far beyond any range the arrows clamp to; stop growing there.
        value = std::min(cap, value * 10 + (text.at(i).unicode() - u'0'));
    }
    if (!any)
        return 0;
    return negative ? -value : value;
}

QString SpinButton::steppedText(const QString &text, int count, int increment, int min, int max)
{
    // The sum is done in 64 bits, so nothing wraps before the clamp. Example: "12kg" stepped twice
    // by 5 within 0..999 gives "22", and the suffix is dropped.
    const qint64 value = leadingNumber(text) + qint64(count) * increment;
    return QString::number(std::clamp<qint64>(value, min, max));
}

void SpinButton::step(int count)
{
    TextInput *field = liveBuddy();
    if (!field || !isEnabled() || !field->isEnabled() || field->isReadOnly())
        return;
    const QString next = steppedText(field->text(), count, m_increment, m_min, m_max);
    // Leaves the field and its undo stack alone when nothing changes, as when stepping up at "999"
    // with Max 999.
    if (next != field->text()) {
        // Through the undo stack, like typing, so the user can take a step back.
        field->selectAll();
        field->insert(next);
    }
}

QRect SpinButton::partRect(const QRect &control, Part part)
{
    // Up gets the smaller half. Height 23 gives Up 11 rows and Down 12.
    const int upHeight = control.height() / 2;
    switch (part) {
    case Part::Up:
        return QRect(control.left(), control.top(), control.width(), upHeight);
    case Part::Down:
        return QRect(control.left(), control.top() + upHeight, control.width(), control.height() - upHeight);
    case Part::None:
        break;
    }
    return QRect();
}

SpinButton::Part SpinButton::partAt(const QRect &control, const QPoint &pos)
{
    if (partRect(control, Part::Up).contains(pos))
        return Part::Up;
    if (partRect(control, Part::Down).contains(pos))
        return Part::Down;
    return Part::None;
}

QSize SpinButton::sizeHint() const
{
    return QSize(17, 22);
}

void SpinButton::repeat()
{
    // While the pointer is off the pressed arrow, ticks do nothing, but the timer keeps running,
    // so stepping resumes when the pointer comes back.
    if (m_pressed == Part::None || m_hover != m_pressed) {
        return;
    }
    // The first tick comes after FirstRepeatDelay. Every later one comes at this shorter interval,
    // until the next press restarts the timer at the long delay.
    m_repeat.setInterval(RepeatInterval);
    step(m_pressed == Part::Up ? 1 : -1);
}

void SpinButton::stopRepeat()
{
    m_repeat.stop();
    m_pressed = Part::None;
    update();
}

void SpinButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = partAt(rect(), event->position().toPoint());
    m_hover = m_pressed;
    if (m_pressed == Part::None)
        return;
    // Steps at once on press, then the timer takes over for held presses.
    step(m_pressed == Part::Up ? 1 : -1);
    m_repeat.start(FirstRepeatDelay);
    update();
}

void SpinButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        stopRepeat();
    QWidget::mouseReleaseEvent(event);
}

void SpinButton::mouseMoveEvent(QMouseEvent *event)
{
    const Part part = partAt(rect(), event->position().toPoint());
    if (part != m_hover) {
        m_hover = part;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void SpinButton::leaveEvent(QEvent *event)
{
    m_hover = Part::None;
    update();
    QWidget::leaveEvent(event);
}

void SpinButton::changeEvent(QEvent *event)
{
    // Disabling in the middle of a press ends the repeat and the pressed look.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        stopRepeat();
    QWidget::changeEvent(event);
}

bool SpinButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_buddy.data() && event->type() == QEvent::KeyPress && isEnabled()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Arrow keys with other modifiers fall through to the field. Returning true keeps the
        // handled ones away from the field.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up) {
                step(1);
                return true;
            }
            if (key->key() == Qt::Key_Down) {
                step(-1);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (Part part : {Part::Up, Part::Down}) {
        const QRect r = partRect(rect(), part);
        // The pressed look shows only while the pointer is over the pressed arrow.
        const Theme::State state = Theme::stateFor(isEnabled(), m_pressed == part && m_hover == part,
                                                   m_hover == part);
        Theme::paintSurface(p, r, Theme::button(state), 2.5);
        // Each arrow is nudged half a pixel toward the seam between the two halves.
        const QRectF arrow = QRectF(r).translated(0, part == Part::Up ? 0.5 : -0.5);
        Theme::paintArrow(p, arrow, part == Part::Up, isEnabled() ? Theme::accentDark() : Theme::mutedInk());
    }
}

} // namespace Controls
