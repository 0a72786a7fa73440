// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>

class QSvgRenderer;

namespace Controls {

// A task pane: groups with a picture and a bold title, each holding a list of
// link-like items. Items are numbered across the whole bar in the order they
// were added; a click on one raises ItemClick with that number.
class ExplorerBar : public QAbstractScrollArea
{
    Q_OBJECT
    Q_PROPERTY(DockEdge Align READ align WRITE setAlign)

public:
    // Which edge of its parent the bar keeps itself against, at full length.
    enum DockEdge { NoDock = 0, DockTop = 1, DockBottom = 2, DockLeft = 3, DockRight = 4 };
    Q_ENUM(DockEdge)

    explicit ExplorerBar(QWidget *parent = nullptr);

    DockEdge align() const { return m_align; }
    void setAlign(DockEdge edge);

    // Returns the new group's number; its header shows the picture stored
    // under pictureKey, now or once one is stored.
    Q_INVOKABLE int addGroup(const QString &title, const QString &pictureKey = QString());
    Q_INVOKABLE int groupCount() const { return int(m_groups.size()); }
    Q_INVOKABLE QString groupTitle(int group) const;
    Q_INVOKABLE void setGroupExpanded(int group, bool expanded);
    Q_INVOKABLE bool isGroupExpanded(int group) const;

    // Pictures are SVG files or resources, kept by key (letter case ignored).
    Q_INVOKABLE void setPicture(const QString &key, const QString &svgPath);
    Q_INVOKABLE bool hasPicture(const QString &key) const;

    // Returns the new item's number, or -1 when there is no such group.
    Q_INVOKABLE int addItem(int group, const QString &text);
    Q_INVOKABLE int itemCount() const { return int(m_items.size()); }
    Q_INVOKABLE QString itemText(int index) const;
    Q_INVOKABLE int itemGroup(int index) const;
    Q_INVOKABLE void setItemTextColor(int index, const QColor &color);
    Q_INVOKABLE QColor itemTextColor(int index) const;
    Q_INVOKABLE void setItemHeight(int index, int pixels);
    Q_INVOKABLE int itemHeight(int index) const;
    Q_INVOKABLE void setItemBold(int index, bool bold);
    Q_INVOKABLE bool isItemBold(int index) const;

    // Places in viewport coordinates; empty when hidden in a folded group.
    QRect itemRect(int index) const;
    QRect groupHeaderRect(int group) const;
    int itemAt(const QPoint &viewportPos) const;
    int groupHeaderAt(const QPoint &viewportPos) const;

    static constexpr int DefaultItemHeight = 22;

    // Where a bar docked against an edge of a parent of the given size goes.
    static QRect dockedGeometry(DockEdge edge, const QSize &parent, const QRect &current);

Q_SIGNALS:
    void ItemClick(int index);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Group
    {
        QString title;
        QString pictureKey;
        bool expanded = true;
    };
    struct Item
    {
        int group = 0;
        QString text;
        QColor color;
        int height = DefaultItemHeight;
        bool bold = false;
    };

    void relayout();
    void applyDock();
    void watchParent();
    void setHover(int item, int header);
    void moveFocusItem(int step);
    QSvgRenderer *picture(const QString &key) const;
    void paintGroup(QPainter &p, int group);
    void paintItem(QPainter &p, int index);

    DockEdge m_align = DockLeft;
    QList<Group> m_groups;
    QList<Item> m_items;
    QHash<QString, QSvgRenderer *> m_pictures;
    QList<QRect> m_headerRects; // content coordinates
    QList<QRect> m_bodyRects;
    QList<QRect> m_itemRects;
    QPointer<QObject> m_watchedParent;
    int m_hoverItem = -1;
    int m_hoverHeader = -1;
    int m_pressedItem = -1;
    int m_pressedHeader = -1;
    int m_focusItem = -1;
};

} // namespace Controls
