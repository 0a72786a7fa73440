// SPDX-License-Identifier: MIT
#include "tabstrip.h"

#include "theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace Controls {

namespace {

// Margin before the first tab; tabRects and sizeHint keep the same margin on the right.
constexpr int FirstTabLeft = 2;
// The active icon size is also used for every tab in preferredTabWidth, so a tab's width already
// fits its icon at the larger size.
constexpr int ActiveIcon = 24;
constexpr int InactiveIcon = 14;

QColor frameColor()
{
    return QColor(0x8F, 0xAF, 0xBD);
}

QFont tabFont(const QFont &base, bool active)
{
    QFont f = base;
    f.setPointSizeF(active ? TabStrip::ActivePointSize : TabStrip::InactivePointSize);
    f.setBold(active);
    return f;
}

} // namespace

TabStrip::TabStrip(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFont(Theme::font());
}

// Negative counts become 0. Each removed tab deletes its renderer and hides its page; the page
// widget is not deleted here. The current index is clamped into the new range, e.g. current 4 with
// a new count of 3 becomes 2. TabChanged fires only when the index moves to a valid tab, so
// dropping to zero tabs sets -1 without a signal.
void TabStrip::setTabCount(int count)
{
    count = std::max(0, count);
    if (count == tabCount())
        return;
    while (m_tabs.size() > count) {
        Tab t = m_tabs.takeLast();
        delete t.icon;
        if (t.page)
            t.page->hide();
    }
    while (m_tabs.size() < count)
        m_tabs.append(Tab());
    const int previous = m_current;
    m_current = count == 0 ? -1 : std::clamp(m_current, 0, count - 1);
    // The hovered index may no longer exist, so hover is reset.
    m_hover = -1;
    syncPages();
    update();
    if (m_current != previous && m_current >= 0)
        Q_EMIT TabChanged(m_current);
}

void TabStrip::setCurrentTab(int index)
{
    // Refusing the current index means TabChanged fires only on a real change; the key handlers
    // rely on the range check to stop at either end.
    if (index < 0 || index >= tabCount() || index == m_current)
        return;
    m_current = index;
    syncPages();
    update();
    Q_EMIT TabChanged(index);
}

void TabStrip::setActiveTabColor(const QColor &color)
{
    if (!color.isValid() || color == m_activeColor)
        return;
    m_activeColor = color;
    update();
}

void TabStrip::setTabCaption(int index, const QString &caption)
{
    if (index < 0 || index >= tabCount())
        return;
    m_tabs[index].caption = caption;
    update();
}

QString TabStrip::tabCaption(int index) const
{
    return index >= 0 && index < tabCount() ? m_tabs.at(index).caption : QString();
}

// The old renderer is deleted before it is replaced. A path that fails to load still leaves a
// renderer, but its isValid() is false, so painting and width measuring treat the tab as having no
// icon. An empty path just clears the icon.
void TabStrip::setTabIcon(int index, const QString &svgPath)
{
    if (index < 0 || index >= tabCount())
        return;
    Tab &t = m_tabs[index];
    delete t.icon;
    t.icon = nullptr;
    t.iconPath = svgPath;
    if (!svgPath.isEmpty())
        t.icon = new QSvgRenderer(svgPath, this);
    update();
}

QString TabStrip::tabIcon(int index) const
{
    return index >= 0 && index < tabCount() ? m_tabs.at(index).iconPath : QString();
}

void TabStrip::setTabPage(int index, QWidget *page)
{
    if (index < 0 || index >= tabCount())
        return;
    QWidget *old = m_tabs.at(index).page;
    m_tabs[index].page = page;
    // setParent hides the widget and drops its placement, so the host's geometry is saved and
    // reapplied; syncPages then shows the page if its tab is active.
    if (page && page->parentWidget() != this) {
        const QRect geometry = page->geometry();
        page->setParent(this);
        page->setGeometry(geometry);
    }
    // One widget may sit on several tabs, so the replaced page is hidden only when no tab still
    // refers to it.
    if (old && old != page) {
        bool stillUsed = false;
        for (const Tab &t : std::as_const(m_tabs))
            stillUsed = stillUsed || t.page == old;
        if (!stillUsed)
            old->hide();
    }
    syncPages();
}

QWidget *TabStrip::tabPage(int index) const
{
    return index >= 0 && index < tabCount() ? m_tabs.at(index).page.data() : nullptr;
}

void TabStrip::syncPages()
{
    // Pages are held through QPointer, so a page deleted elsewhere reads as null and is skipped. A
    // page shared with the active tab is not hidden by the loop, which avoids a hide and show
    // flicker.
    QWidget *active = m_current >= 0 ? m_tabs.at(m_current).page.data() : nullptr;
    for (const Tab &t : std::as_const(m_tabs)) {
        if (t.page && t.page != active)
            t.page->hide();
    }
    if (active)
        active->show();
}

QList<QRect> TabStrip::tabRects(int count, int current, int tabWidth, int stripWidth)
{
    QList<QRect> rects;
    if (count <= 0)
        return rects;
    // room is the width left after both margins and the gaps between tabs. Each tab gets the
    // smaller of tabWidth and an equal share. E.g. 3 tabs, tabWidth 120, strip width 300: room =
    // 300 − 4 − 4 = 292, share 97, so w = 97 and the tabs start at 2, 101 and 200. A very narrow
    // strip still gives each tab at least 1 px.
    const int room = stripWidth - 2 * FirstTabLeft - (count - 1) * TabGap;
    const int w = std::max(1, std::min(tabWidth, room / count));
    for (int i = 0; i < count; ++i) {
        const int left = FirstTabLeft + i * (w + TabGap);
        // Inactive tabs start at y 40 − 20 = 20, so every tab's bottom row is y 39, where pageArea
        // begins.
        if (i == current)
            rects << QRect(left, 0, w, ActiveTabHeight);
        else
            rects << QRect(left, ActiveTabHeight - InactiveTabHeight, w, InactiveTabHeight);
    }
    return rects;
}

int TabStrip::preferredTabWidth() const
{
    // Every tab is measured in the bold active font, with room for the active icon plus 6 px when
    // it has a valid icon. Adding 28 px of padding, a 60 px caption with an icon gives 60 + 30 +
    // 28 = 118; the result never falls below MinTabWidth.
    const QFontMetrics fm(tabFont(font(), true));
    int widest = 0;
    for (const Tab &t : m_tabs) {
        const int icon = t.icon && t.icon->isValid() ? ActiveIcon + 6 : 0;
        widest = std::max(widest, fm.horizontalAdvance(t.caption) + icon);
    }
    return std::max(MinTabWidth, widest + 28);
}

QRect TabStrip::tabRect(int index) const
{
    // Rectangles are rebuilt from the current count, selection, font and width on each call, so
    // they follow resizes and caption changes without a cache.
    const QList<QRect> rects = tabRects(tabCount(), m_current, preferredTabWidth(), width());
    return index >= 0 && index < rects.size() ? rects.at(index) : QRect();
}

int TabStrip::tabAt(const QPoint &pos) const
{
    const QList<QRect> rects = tabRects(tabCount(), m_current, preferredTabWidth(), width());
    for (int i = 0; i < rects.size(); ++i) {
        if (rects.at(i).contains(pos))
            return i;
    }
    return -1;
}

QRect TabStrip::pageArea() const
{
    // The page starts on the tabs' bottom row, so the page border and the active tab's lower edge
    // overlap; the height never goes negative.
    return QRect(0, ActiveTabHeight - 1, width(), std::max(0, height() - ActiveTabHeight + 1));
}

QSize TabStrip::sizeHint() const
{
    // Each tab counts its preferred width plus one TabGap, with both margins added; with no tabs
    // one tab's width is still reserved. The height is a fixed 200.
    return QSize(std::max(1, tabCount()) * (preferredTabWidth() + TabGap) + 2 * FirstTabLeft, 200);
}

void TabStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const int tab = tabAt(event->position().toPoint());
        if (tab >= 0)
            setCurrentTab(tab);
    }
    QWidget::mousePressEvent(event);
}

void TabStrip::mouseMoveEvent(QMouseEvent *event)
{
    const int tab = tabAt(event->position().toPoint());
    if (tab != m_hover) {
        m_hover = tab;
        // The pointing hand appears only over tabs that a click would change.
        setCursor(tab >= 0 && tab != m_current ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void TabStrip::leaveEvent(QEvent *event)
{
    m_hover = -1;
    update();
    QWidget::leaveEvent(event);
}

void TabStrip::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        // At either end the index −1 or tabCount() is refused by setCurrentTab, so the arrows stop
        // rather than wrap.
        setCurrentTab(m_current - 1);
        return;
    case Qt::Key_Right:
        setCurrentTab(m_current + 1);
        return;
    case Qt::Key_Home:
        setCurrentTab(0);
        return;
    case Qt::Key_End:
        setCurrentTab(tabCount() - 1);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TabStrip::changeEvent(QEvent *event)
{
    // The colours in paintTab depend on isEnabled and the text on the font, so both changes need a
    // repaint.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void TabStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect page = pageArea();
    Theme::paintSurface(p, page, {Qt::white, QColor(0xF6, 0xFA, 0xFC), frameColor(), Theme::ink()},
                        CornerRadius);
    // Inactive tabs are drawn first and the active one last, so its taller shape and white base
    // line cover its neighbours and the page border.
    for (int i = 0; i < tabCount(); ++i) {
        if (i != m_current)
            paintTab(p, i);
    }
    if (m_current >= 0)
        paintTab(p, m_current);
}

void TabStrip::paintTab(QPainter &p, int index)
{
    const Tab &t = m_tabs.at(index);
    const QRect r = tabRect(index);
    const bool active = index == m_current;
    // Only an inactive tab of an enabled strip gets the hover colours.
    const bool hovered = index == m_hover && !active && isEnabled();

    Surface s;
    if (active) {
        s = {isEnabled() ? m_activeColor : inactiveTabColor(), Qt::white, frameColor(), Theme::ink()};
    } else {
        const QColor grey = hovered ? QColor(0xEC, 0xEC, 0xEC) : inactiveTabColor();
        s = {grey, grey, QColor(0xB4, 0xB4, 0xB4), hovered ? QColor(0x5A, 0x5A, 0x5A) : inactiveTextColor()};
    }
    if (!isEnabled())
        s.text = Theme::mutedInk();
    // The active tab reaches one pixel into the page so that they join.
    const QRectF shape = QRectF(r).adjusted(0.5, 0.5, -0.5, active ? 1.0 : 0.5);
    Theme::paintSurfacePath(p, Theme::topRoundedPath(shape, CornerRadius), r, s);
    // The white line over the active tab's bottom row covers the page's top border there, so tab
    // and page read as one surface.
    if (active) {
        p.save();
        p.setPen(Qt::white);
        p.drawLine(QPointF(r.left() + 1, r.bottom() + 0.5), QPointF(r.right(), r.bottom() + 0.5));
        p.restore();
    }

    const QFont f = tabFont(font(), active);
    const int iconSize = active ? ActiveIcon : InactiveIcon;
    const bool hasIcon = t.icon && t.icon->isValid();
    const QFontMetrics fm(f);
    const int inner = r.width() - 12;
    // Caption width is capped by the inner width (6 px padding each side) less the icon and its 5
    // px gap, then the icon-and-text block is centred. E.g. a 100 px tab, 24 px icon, 90 px
    // caption: inner 88, text min(90, 59) = 59, block 88, x = left + 6.
    const int textWidth = std::min(fm.horizontalAdvance(t.caption), inner - (hasIcon ? iconSize + 5 : 0));
    const int block = textWidth + (hasIcon ? iconSize + 5 : 0);
    int x = r.left() + (r.width() - block) / 2;
    if (hasIcon) {
        Theme::paintSvg(p, *t.icon, QRectF(x, r.center().y() - iconSize / 2.0 + 0.5, iconSize, iconSize),
                        isEnabled());
        x += iconSize + 5;
    }
    p.setFont(f);
    p.setPen(s.text);
    const QRect textRect(x, r.top(), textWidth, r.height());
    // The caption is elided on the right to fit textWidth, so a long caption never runs into the
    // next tab.
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(t.caption, Qt::ElideRight, textWidth));
    // The focus ring is drawn only on the active tab, since it is the one the arrow keys move.
    if (active && hasFocus())
        Theme::paintFocusRing(p, QRectF(r).adjusted(3, 3, -3, -3), CornerRadius);
}

} // namespace Controls
