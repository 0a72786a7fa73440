// SPDX-License-Identifier: MIT
#include "explorerbar.h"

#include "explorerbar_p.h"
#include "theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>

#include <algorithm>
#include <utility>

namespace Controls {

namespace PaneLayout {

// Stacks groups downward from Margin: a header at y plus Overhang, then, for an expanded group
// with items, a body holding the items between BodyPadding above and below, then Margin before the
// next group. Folded or empty groups get a null body, and a folded group's items get null rects,
// one per item, so indices still match the input.
Result compute(int width, const QList<GroupInput> &groups)
{
    Result r;
    const int left = Margin;
    const int w = std::max(0, width - 2 * Margin);
    int y = Margin;
    for (const GroupInput &g : groups) {
        const QRect header(left, y + Overhang, w, HeaderHeight);
        r.headers << header;
        y = header.bottom() + 1;
        QList<QRect> items;
        if (g.expanded && !g.itemHeights.isEmpty()) {
            const int top = y;
            y += BodyPadding;
            for (int h : g.itemHeights) {
                // Items are inset by ItemInset on both sides and stacked with no gap, each as tall
                // as its own height.
                items << QRect(left + ItemInset, y, std::max(0, w - 2 * ItemInset), h);
                y += h;
            }
            y += BodyPadding;
            r.bodies << QRect(left, top, w, y - top);
        } else {
            // resize fills the list with null QRects, which the bar's other methods read as hidden
            // items.
            items.resize(g.itemHeights.size());
            r.bodies << QRect();
        }
        r.items << items;
        y += Margin;
    }
    // The total height, including the last Margin, sets the scroll range in relayout.
    r.height = y;
    return r;
}

} // namespace PaneLayout

ExplorerBar::ExplorerBar(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Reached by Tab; a click on an item leaves the focus where the host puts it.
    setFocusPolicy(Qt::TabFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setFont(Theme::font());
    verticalScrollBar()->setSingleStep(20);
    // Each scroll repaints the viewport, since paintEvent shifts the drawing by the scroll value.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    // The parent is watched from the start, so its resizes keep a docked bar in place.
    watchParent();
}

void ExplorerBar::setAlign(DockEdge edge)
{
    m_align = edge;
    applyDock();
}

int ExplorerBar::addGroup(const QString &title, const QString &pictureKey)
{
    // Picture keys are lower-cased here, in setPicture and in picture, so lookups ignore case;
    // each new group starts expanded.
    m_groups.append({title, pictureKey.toLower(), true});
    relayout();
    return int(m_groups.size()) - 1;
}

QString ExplorerBar::groupTitle(int group) const
{
    return group >= 0 && group < m_groups.size() ? m_groups.at(group).title : QString();
}

void ExplorerBar::setGroupExpanded(int group, bool expanded)
{
    if (group < 0 || group >= m_groups.size() || m_groups.at(group).expanded == expanded)
        return;
    m_groups[group].expanded = expanded;
    // A focused item in a group being folded loses the focus, since a folded item has no rect to
    // draw or activate.
    if (m_focusItem >= 0 && m_items.at(m_focusItem).group == group && !expanded)
        m_focusItem = -1;
    relayout();
}

bool ExplorerBar::isGroupExpanded(int group) const
{
    return group >= 0 && group < m_groups.size() && m_groups.at(group).expanded;
}

void ExplorerBar::setPicture(const QString &key, const QString &svgPath)
{
    const QString k = key.toLower();
    // take removes any renderer under the key and delete frees it before the new one is stored; on
    // a new key take gives null and the delete does nothing.
    delete m_pictures.take(k);
    auto *svg = new QSvgRenderer(this);
    // An empty path still stores a renderer, one that holds nothing, so hasPicture reports false
    // for that key.
    if (!svgPath.isEmpty())
        svg->load(svgPath);
    m_pictures.insert(k, svg);
    viewport()->update();
}

bool ExplorerBar::hasPicture(const QString &key) const
{
    const QSvgRenderer *svg = picture(key);
    return svg && svg->isValid();
}

QSvgRenderer *ExplorerBar::picture(const QString &key) const
{
    // An empty key finds no picture, so a group given no key draws none.
    return key.isEmpty() ? nullptr : m_pictures.value(key.toLower());
}

int ExplorerBar::addItem(int group, const QString &text)
{
    // Items go only into an existing group; for any other number nothing is added and -1 comes
    // back.
    if (group < 0 || group >= m_groups.size())
        return -1;
    Item item;
    item.group = group;
    item.text = text;
    m_items.append(item);
    relayout();
    return int(m_items.size()) - 1;
}

QString ExplorerBar::itemText(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).text : QString();
}

int ExplorerBar::itemGroup(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).group : -1;
}

void ExplorerBar::setItemTextColor(int index, const QColor &color)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items[index].color = color;
    viewport()->update();
}

QColor ExplorerBar::itemTextColor(int index) const
{
    if (index < 0 || index >= m_items.size())
        return QColor();
    const QColor c = m_items.at(index).color;
    // An item whose colour is not valid is drawn in the theme's link ink.
    return c.isValid() ? c : Theme::linkInk();
}

void ExplorerBar::setItemHeight(int index, int pixels)
{
    // Heights below 1 pixel are ignored, and the old height stays.
    if (index < 0 || index >= m_items.size() || pixels < 1)
        return;
    m_items[index].height = pixels;
    relayout();
}

int ExplorerBar::itemHeight(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).height : 0;
}

void ExplorerBar::setItemBold(int index, bool bold)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items[index].bold = bold;
    viewport()->update();
}

bool ExplorerBar::isItemBold(int index) const
{
    return index >= 0 && index < m_items.size() && m_items.at(index).bold;
}

QRect ExplorerBar::itemRect(int index) const
{
    // A null rect marks an item hidden in a folded group, and a null rect comes back rather than
    // one shifted by the scroll.
    if (index < 0 || index >= m_itemRects.size() || m_itemRects.at(index).isNull())
        return QRect();
    // Rects are kept in content coordinates; subtracting the scroll value gives viewport
    // coordinates for hit tests and the host.
    return m_itemRects.at(index).translated(0, -verticalScrollBar()->value());
}

QRect ExplorerBar::groupHeaderRect(int group) const
{
    if (group < 0 || group >= m_headerRects.size())
        return QRect();
    return m_headerRects.at(group).translated(0, -verticalScrollBar()->value());
}

int ExplorerBar::itemAt(const QPoint &viewportPos) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        // A search in index order; hidden items have null rects and contain no point.
        if (itemRect(i).contains(viewportPos))
            return i;
    }
    return -1;
}

int ExplorerBar::groupHeaderAt(const QPoint &viewportPos) const
{
    for (int g = 0; g < m_groups.size(); ++g) {
        if (groupHeaderRect(g).contains(viewportPos))
            return g;
    }
    return -1;
}

// E.g. DockRight in an 800 by 600 parent for a bar 200 wide gives x 600, y 0, 200 by 600; NoDock
// keeps the current geometry.
QRect ExplorerBar::dockedGeometry(DockEdge edge, const QSize &parent, const QRect &current)
{
    switch (edge) {
    case DockLeft:
        return QRect(0, 0, current.width(), parent.height());
    case DockRight:
        return QRect(parent.width() - current.width(), 0, current.width(), parent.height());
    case DockTop:
        return QRect(0, 0, parent.width(), current.height());
    case DockBottom:
        return QRect(0, parent.height() - current.height(), parent.width(), current.height());
    case NoDock:
        break;
    }
    return current;
}

void ExplorerBar::relayout()
{
    // Gathers each group's item heights in item order and records which item indices went into
    // each group, so the per-group rects from compute can be mapped back to item indices.
    QList<PaneLayout::GroupInput> input(m_groups.size());
    QList<QList<int>> members(m_groups.size());
    for (int g = 0; g < m_groups.size(); ++g)
        input[g].expanded = m_groups.at(g).expanded;
    for (int i = 0; i < m_items.size(); ++i) {
        const Item &item = m_items.at(i);
        // item.group is a valid index here, since addItem accepts only existing groups.
        input[item.group].itemHeights << item.height;
        members[item.group] << i;
    }
    const PaneLayout::Result r = PaneLayout::compute(viewport()->width(), input);
    m_headerRects = r.headers;
    m_bodyRects = r.bodies;
    m_itemRects = QList<QRect>(m_items.size());
    for (int g = 0; g < members.size(); ++g) {
        for (int k = 0; k < members.at(g).size(); ++k)
            m_itemRects[members.at(g).at(k)] = r.items.at(g).at(k);
    }
    QScrollBar *bar = verticalScrollBar();
    // The range is the content beyond one viewport: content 900 high in a 600 high viewport
    // scrolls 0 to 300; shorter content gives 0 to 0.
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, r.height - viewport()->height()));
    viewport()->update();
}

void ExplorerBar::watchParent()
{
    // Nothing changes while the parent is the same; on a new parent the filter moves from the old
    // one to the new.
    if (m_watchedParent == parent())
        return;
    if (m_watchedParent)
        m_watchedParent->removeEventFilter(this);
    m_watchedParent = parent();
    if (m_watchedParent)
        m_watchedParent->installEventFilter(this);
}

void ExplorerBar::applyDock()
{
    const QWidget *p = parentWidget();
    // A top-level window, a missing parent or NoDock leaves the geometry alone.
    if (!p || m_align == NoDock || isWindow())
        return;
    const QRect docked = dockedGeometry(m_align, p->size(), geometry());
    // setGeometry is called only on a change; it raises Move and Resize, which call applyDock
    // again, and the unchanged rect then ends that loop.
    if (docked != geometry())
        setGeometry(docked);
}

bool ExplorerBar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        // A reparented bar starts filtering its new parent's events and docks against that
        // parent's size.
        watchParent();
        applyDock();
        break;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        applyDock();
        break;
    default:
        break;
    }
    return QAbstractScrollArea::event(event);
}

bool ExplorerBar::eventFilter(QObject *watched, QEvent *event)
{
    // The parent's resizes dock the bar again, so a docked bar keeps spanning its parent's edge.
    if (watched == m_watchedParent && event->type() == QEvent::Resize)
        applyDock();
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool ExplorerBar::viewportEvent(QEvent *event)
{
    // Leaving the viewport clears the hover, so no item or header stays highlighted.
    if (event->type() == QEvent::Leave)
        setHover(-1, -1);
    return QAbstractScrollArea::viewportEvent(event);
}

void ExplorerBar::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Item widths follow the viewport width, so each resize lays out again.
    relayout();
}

void ExplorerBar::setHover(int item, int header)
{
    // Skips the cursor change and repaint while the hover target is unchanged, as on every move
    // within one item.
    if (item == m_hoverItem && header == m_hoverHeader)
        return;
    m_hoverItem = item;
    m_hoverHeader = header;
    viewport()->setCursor(item >= 0 || header >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    viewport()->update();
}

void ExplorerBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    m_pressedItem = itemAt(pos);
    // An item press wins; a header is looked for only where there is no item.
    m_pressedHeader = m_pressedItem < 0 ? groupHeaderAt(pos) : -1;
    viewport()->update();
}

void ExplorerBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int item = itemAt(pos);
    setHover(item, item < 0 ? groupHeaderAt(pos) : -1);
}

void ExplorerBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseReleaseEvent(event);
    const QPoint pos = event->position().toPoint();
    const int pressedItem = std::exchange(m_pressedItem, -1);
    const int pressedHeader = std::exchange(m_pressedHeader, -1);
    viewport()->update();
    // A click counts only when press and release land on the same item or header, so dragging off
    // cancels it; clicking an item also makes it the keyboard focus item.
    if (pressedItem >= 0 && itemAt(pos) == pressedItem) {
        m_focusItem = pressedItem;
        Q_EMIT ItemClick(pressedItem);
    } else if (pressedHeader >= 0 && groupHeaderAt(pos) == pressedHeader) {
        // A click on a header folds an expanded group or opens a folded one.
        setGroupExpanded(pressedHeader, !isGroupExpanded(pressedHeader));
    }
}

void ExplorerBar::moveFocusItem(int step)
{
    // Only items with rects, those in expanded groups, take part; sorting by top gives the drawn
    // order, which item indices need not follow across groups.
    QList<int> visible;
    for (int i = 0; i < m_items.size(); ++i) {
        if (!m_itemRects.at(i).isNull())
            visible << i;
    }
    if (visible.isEmpty())
        return;
    std::sort(visible.begin(), visible.end(),
              [this](int a, int b) { return m_itemRects.at(a).top() < m_itemRects.at(b).top(); });
    int at = int(visible.indexOf(m_focusItem));
    // With no focus item yet, indexOf gives -1 and the first visible item is taken whatever the
    // step; otherwise the step is clamped at both ends, so Up on the first item stays there.
    at = at < 0 ? 0 : std::clamp(at + step, 0, int(visible.size()) - 1);
    m_focusItem = visible.at(at);
    const QRect r = m_itemRects.at(m_focusItem);
    QScrollBar *bar = verticalScrollBar();
    // Scrolls only as far as needed to show the item with BodyPadding around it, above or below.
    if (r.top() - PaneLayout::BodyPadding < bar->value())
        bar->setValue(r.top() - PaneLayout::BodyPadding);
    else if (r.bottom() + PaneLayout::BodyPadding > bar->value() + viewport()->height())
        bar->setValue(r.bottom() + PaneLayout::BodyPadding - viewport()->height());
    viewport()->update();
}

void ExplorerBar::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        moveFocusItem(-1);
        return;
    case Qt::Key_Down:
        moveFocusItem(1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Return, Enter and Space activate the focus item only while it is shown; these keys are
        // consumed even when there is none.
        if (m_focusItem >= 0 && !m_itemRects.at(m_focusItem).isNull())
            Q_EMIT ItemClick(m_focusItem);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void ExplorerBar::focusInEvent(QFocusEvent *event)
{
    // On focus in without a focus item, a step of 0 picks the first visible one.
    if (m_focusItem < 0)
        moveFocusItem(0);
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ExplorerBar::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void ExplorerBar::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const Surface back = Theme::paneBackground();
    QLinearGradient g(0, 0, 0, viewport()->height());
    g.setColorAt(0, back.top);
    g.setColorAt(1, back.bottom);
    p.fillRect(viewport()->rect(), g);
    // The background is painted in viewport coordinates, so its gradient stays put; everything
    // after is shifted by the scroll, as the stored rects are content coordinates.
    p.translate(0, -verticalScrollBar()->value());
    // Groups first, then items, so items are drawn over the group bodies.
    for (int group = 0; group < m_groups.size(); ++group)
        paintGroup(p, group);
    for (int i = 0; i < m_items.size(); ++i) {
        if (!m_itemRects.at(i).isNull())
            paintItem(p, i);
    }
}

void ExplorerBar::paintGroup(QPainter &p, int group)
{
    const QRect header = m_headerRects.at(group);
    const QRect body = m_bodyRects.at(group);
    const Group &gr = m_groups.at(group);

    if (!body.isNull()) {
        // The box starts under the band so its rounded top corners stay hidden.
        const QRectF box = QRectF(body).adjusted(0, -Theme::Radius, 0, 0);
        Theme::paintSurface(p, box, Theme::paneGroupBody());
    }

    Surface band = Theme::paneGroupHeader();
    if (m_hoverHeader == group)
        band.bottom = Theme::mix(band.bottom, Theme::accent(), 0.12);
    const QRectF bandRect = Theme::strokeRect(header);
    Theme::paintSurfacePath(p, Theme::topRoundedPath(bandRect, Theme::Radius + 1), header, band);

    int textLeft = header.left() + 10;
    // With a valid picture the title starts 6 pixels right of it; otherwise it starts 10 pixels in
    // from the header's left.
    if (QSvgRenderer *svg = picture(gr.pictureKey); svg && svg->isValid()) {
        const QRectF box(header.left() + 3, header.bottom() + 1 - PaneLayout::PictureSize,
                         PaneLayout::PictureSize, PaneLayout::PictureSize);
        Theme::paintSvg(p, *svg, box, isEnabled());
        textLeft = int(box.right()) + 6;
    }

    // The fold button: a small round knob with a chevron.
    const qreal knob = 17;
    // The 17 pixel knob sits 5 pixels in from the header's right, centred on the header
    // vertically.
    const QRectF knobRect(header.right() - knob - 5, header.center().y() - knob / 2 + 0.5, knob, knob);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient kg(knobRect.topLeft(), knobRect.bottomLeft());
    kg.setColorAt(0, Qt::white);
    kg.setColorAt(1, m_hoverHeader == group ? QColor(0xC0, 0xE0, 0xEA) : QColor(0xD9, 0xEB, 0xF1));
    p.setBrush(kg);
    p.setPen(QPen(Theme::mix(Theme::fieldBorder(), Theme::accent(), m_hoverHeader == group ? 0.7 : 0.2), 1));
    p.drawEllipse(knobRect.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(Theme::accentDark(), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF c = knobRect.center();
    // Pointing up folds the group, pointing down opens it.
    const qreal tip = gr.expanded ? -1.8 : 1.8;
    // Two chevrons 4 pixels apart make the double arrow; tip is the vertical offset of the point
    // from the arms.
    for (qreal y : {c.y() - 2.0, c.y() + 2.0}) {
        QPolygonF chevron;
        chevron << QPointF(c.x() - 3.5, y - tip) << QPointF(c.x(), y + tip) << QPointF(c.x() + 3.5, y - tip);
        p.drawPolyline(chevron);
    }
    p.restore();

    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(isEnabled() ? band.text : Theme::mutedInk());
    // The title fills the space from its start to 4 pixels short of the knob and is elided with an
    // ellipsis when it is longer.
    const QRect textRect(textLeft, header.top(), int(knobRect.left()) - 4 - textLeft, header.height());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(bold).elidedText(gr.title, Qt::ElideRight, textRect.width()));
}

void ExplorerBar::paintItem(QPainter &p, int index)
{
    const Item &item = m_items.at(index);
    const QRect r = m_itemRects.at(index);
    const bool hovered = m_hoverItem == index;
    // An item looks pressed only while the pointer is still over it, matching the release rule
    // that only a release on it clicks.
    const bool pressed = m_pressedItem == index && hovered;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (hovered && isEnabled()) {
        QColor fill = Theme::accent();
        // The hover fill has alpha 30, doubled to 60 while pressed.
        fill.setAlpha(pressed ? 60 : 30);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(r).adjusted(0, 1, 0, -1), Theme::SmallRadius, Theme::SmallRadius);
    }
    // The focus ring shows only while the bar itself has focus.
    if (hasFocus() && m_focusItem == index)
        Theme::paintFocusRing(p, QRectF(r).adjusted(0, 1, 0, -1));

    // A round bullet with a small pointer, as task links carry.
    const qreal d = 11;
    const QRectF bullet(r.left() + 3, r.center().y() - d / 2 + 0.5, d, d);
    QLinearGradient bg(bullet.topLeft(), bullet.bottomLeft());
    const QColor base = isEnabled() ? Theme::accent() : Theme::mutedInk();
    // The bullet is lighter at the top: 40 percent toward white normally, 25 percent when hovered.
    bg.setColorAt(0, Theme::mix(base, Qt::white, hovered ? 0.25 : 0.4));
    bg.setColorAt(1, base);
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawEllipse(bullet);
    const QPointF c = bullet.center();
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF() << QPointF(c.x() - 1.5, c.y() - 2.8) << QPointF(c.x() + 2.6, c.y())
                              << QPointF(c.x() - 1.5, c.y() + 2.8));
    p.restore();

    QFont f = font();
    f.setBold(item.bold);
    f.setUnderline(hovered && isEnabled());
    p.setFont(f);
    QColor ink = itemTextColor(index);
    if (!isEnabled())
        ink = Theme::mutedInk();
    else if (hovered)
        ink = Theme::mix(ink, Theme::accent(), 0.45);
    p.setPen(ink);
    // The text starts 20 pixels into the item, 6 past the bullet's right edge at 14, and stops 2
    // pixels short of the right.
    const QRect textRect = r.adjusted(int(d) + 9, 0, -2, 0);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(f).elidedText(item.text, Qt::ElideRight, textRect.width()));
}

} // namespace Controls
