// SPDX-License-Identifier: MIT
#include "datepicker.h"

#include "theme.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Controls {

namespace {

// Width of the drop-down button drawn at the field's right edge; buttonRect narrows it to half the
// field on narrow fields.
constexpr int ButtonWidth = 19;

// The month arrows of the calendar, in the family's colours.
QIcon monthArrow(bool forward)
{
    // Drawn at twice the size with a device pixel ratio of 2, so the 16 by 16 icon stays sharp on
    // high-density screens.
    QPixmap pm(QSize(16, 16) * 2);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The chevron points right for forward and left for back: tip at x 10.5 and arms at 6, or tip
    // at 5.5 and arms at 10.
    const qreal tip = forward ? 10.5 : 5.5;
    const qreal back = forward ? 6 : 10;
    p.drawPolyline(QPolygonF() << QPointF(back, 3.5) << QPointF(tip, 8) << QPointF(back, 12.5));
    return QIcon(pm);
}

} // namespace

DatePicker::DatePicker(QWidget *parent)
    : QDateEdit(parent)
    , m_popup(new QFrame(this, Qt::Popup))
    , m_calendar(new QCalendarWidget(m_popup))
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setFont(Theme::font());
    setFrame(false);
    // The spin buttons are off because paintEvent draws its own button and mousePressEvent opens
    // the calendar from it.
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    setDate(QDate::currentDate());

    // The same Taiwan locale goes to the field and to the calendar, so both name days and months
    // alike.
    const QLocale taiwan(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    setLocale(taiwan);

    Theme::applyFieldPalette(this);
    lineEdit()->setTextMargins(3, 0, 0, 0);
    // The filter lets a click into the text select the date part under the cursor; see
    // eventFilter.
    lineEdit()->installEventFilter(this);

    // Our own drop-down, so the calendar opens from the button drawn here.
    m_popup->setFrameShape(QFrame::Box);
    m_popup->setLineWidth(1);
    QPalette framePal = m_popup->palette();
    framePal.setColor(QPalette::WindowText, Theme::fieldBorder());
    m_popup->setPalette(framePal);
    auto *layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_calendar);
    m_calendar->setLocale(taiwan);
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    m_calendar->setFont(Theme::font());
    QPalette cal = m_calendar->palette();
    cal.setColor(QPalette::Highlight, Theme::accent());
    cal.setColor(QPalette::HighlightedText, Qt::white);
    m_calendar->setPalette(cal);
    QTextCharFormat weekend;
    weekend.setForeground(QColor(0xB0, 0x3A, 0x2E));
    m_calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    m_calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    // The month buttons are found by their object names inside QCalendarWidget; where one is not
    // found its default icon stays.
    if (auto *prev = m_calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth")))
        prev->setIcon(monthArrow(false));
    if (auto *next = m_calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth")))
        next->setIcon(monthArrow(true));
    m_popup->hide();
    // A click and an activation, such as Enter on a day, both set the date, close the popup and
    // hand the focus back to the field.
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate d) {
        setDate(d);
        m_popup->hide();
        setFocus(Qt::PopupFocusReason);
    });
    connect(m_calendar, &QCalendarWidget::activated, this, [this](QDate d) {
        setDate(d);
        m_popup->hide();
        setFocus(Qt::PopupFocusReason);
    });
}

void DatePicker::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
}

QRect DatePicker::buttonRect(const QRect &field)
{
    // E.g. a field at x 0, 100 wide, gets a button at x 81, 19 wide; a field 30 wide gets one 15
    // wide.
    const int w = std::min(ButtonWidth, field.width() / 2);
    return QRect(field.right() - w + 1, field.top(), w, field.height());
}

void DatePicker::placeEditor()
{
    const QRect button = buttonRect(rect());
    // The line edit fills the field inside a 1 pixel border up to the button's left edge, so text
    // never runs under the button; max keeps width and height from going negative on a tiny field.
    lineEdit()->setGeometry(QRect(1, 1, std::max(0, button.left() - 1), std::max(0, height() - 2)));
}

bool DatePicker::isCalendarVisible() const
{
    return m_popup->isVisible();
}

void DatePicker::showCalendar()
{
    // Nothing opens on a disabled or read-only field.
    if (!isEnabled() || isReadOnly())
        return;
    // Range and selection are copied from the field at each opening, so limits set after
    // construction also reach the calendar.
    m_calendar->setDateRange(minimumDate(), maximumDate());
    m_calendar->setSelectedDate(date());
    // With a special value text, a date equal to the minimum means nothing is chosen yet; the
    // calendar then opens on the unchosen page's month instead of the minimum's.
    const bool unchosen = !specialValueText().isEmpty() && date() == minimumDate();
    if (unchosen && m_unchosenPage.isValid())
        m_calendar->setCurrentPage(m_unchosenPage.year(), m_unchosenPage.month());
    // At least as wide as the field and never narrower than 240 pixels.
    const QSize size = m_popup->sizeHint().expandedTo(QSize(std::max(width(), 240), 0));
    QPoint pos = mapToGlobal(QPoint(0, height()));
    // Keep the calendar on the screen: above the field when there is no room below.
    if (const QScreen *screen = this->screen()) {
        const QRect avail = screen->availableGeometry();
        // When the popup would pass the screen's available bottom, it is moved up so that its
        // bottom meets the field's top.
        if (pos.y() + size.height() > avail.bottom())
            pos.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
        // x is clamped to keep the popup on the screen sideways; the inner max keeps the upper
        // bound from falling below the left edge when the popup is wider than the screen.
        pos.setX(std::clamp(pos.x(), avail.left(), std::max(avail.left(), avail.right() - size.width())));
    }
    m_popup->setGeometry(QRect(pos, size));
    m_popup->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DatePicker::resizeEvent(QResizeEvent *event)
{
    QDateEdit::resizeEvent(event);
    // placeEditor runs after the base handler, so its geometry for the line edit is the one that
    // stays.
    placeEditor();
}

void DatePicker::showEvent(QShowEvent *event)
{
    QDateEdit::showEvent(event);
    placeEditor();
}

void DatePicker::changeEvent(QEvent *event)
{
    QDateEdit::changeEvent(event);
    // Style and font changes also place the editor again, after the base handling.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        placeEditor();
}

void DatePicker::mousePressEvent(QMouseEvent *event)
{
    // A left press on the button opens the calendar and is accepted, so the base class never
    // treats it as a press in the text.
    if (event->button() == Qt::LeftButton && buttonRect(rect()).contains(event->position().toPoint())) {
        showCalendar();
        event->accept();
        return;
    }
    QDateEdit::mousePressEvent(event);
}

void DatePicker::mouseMoveEvent(QMouseEvent *event)
{
    const bool over = buttonRect(rect()).contains(event->position().toPoint());
    // Repaints only when the pointer crosses the button's edge, so the button's hover face follows
    // the pointer without a repaint on every move.
    if (over != m_buttonHovered) {
        m_buttonHovered = over;
        update();
    }
    QDateEdit::mouseMoveEvent(event);
}

void DatePicker::leaveEvent(QEvent *event)
{
    m_buttonHovered = false;
    update();
    QDateEdit::leaveEvent(event);
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    // A click into the text puts the cursor into a part of the date (year,
    // month or day). That part is selected, so the digits typed next replace
    // it; a full part would refuse them at the cursor. A drag keeps what it
    // selected.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText()
        && currentSection() != NoSection)
        setSelectedSection(currentSection());
    return QDateEdit::eventFilter(watched, event);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    // F4, or Alt with Down, opens the calendar; neither key reaches the base class.
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    if (event->key() == Qt::Key_F4 || altDown) {
        showCalendar();
        return;
    }
    // While no date is chosen the field shows its special text, which has no
    // sections to type into: the first digit or step shows the unchosen page's
    // date with its year selected, so that a typed year replaces it.
    const bool unchosen = !specialValueText().isEmpty() && date() == minimumDate() && m_unchosenPage.isValid();
    // A digit is a single typed digit character; the steps are Up, Down, Page Up and Page Down.
    const bool digit = event->text().size() == 1 && event->text().at(0).isDigit();
    const bool step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_PageUp
                      || event->key() == Qt::Key_PageDown;
    if (unchosen && (digit || step)) {
        setDate(m_unchosenPage);
        setSelectedSection(QDateTimeEdit::YearSection);
        // A step only swaps the special text for the unchosen page's date and is not passed on, so
        // the first arrow press shows that date without stepping it; a digit goes on to the base
        // class and replaces the selected year.
        if (step)
            return;
    }
    QDateEdit::keyPressEvent(event);
}

void DatePicker::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const Theme::State state = Theme::stateFor(isEnabled(), hasFocus(), underMouse());
    Theme::paintSurface(p, rect(), Theme::field(state, Qt::white), Theme::SmallRadius);

    // The button is inset 2 pixels at top, bottom and right so it sits inside the field's border.
    const QRect button = buttonRect(rect()).adjusted(0, 2, -2, -2);
    const bool open = m_popup->isVisible();
    // The button looks pressed while the calendar is open and hovered while the pointer is over
    // it.
    const Surface face = Theme::button(Theme::stateFor(isEnabled(), open, m_buttonHovered));
    Theme::paintSurface(p, button, face, 2.5);
    Theme::paintArrow(p, button, false, isEnabled() ? Theme::accentDark() : Theme::mutedInk());
}

} // namespace Controls
