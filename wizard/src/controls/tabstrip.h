// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class QSvgRenderer;

namespace Controls {

// A row of tabs over a page area. The active tab stands tall in a gradient
// from ActiveTabColor to white; the others are short and grey. Each tab shows
// the widget that lies on it: a child the host positions itself, visible
// only while its tab is active.
class TabStrip : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int TabCount READ tabCount WRITE setTabCount)
    Q_PROPERTY(int CurrentTab READ currentTab WRITE setCurrentTab NOTIFY TabChanged)
    Q_PROPERTY(QColor ActiveTabColor READ activeTabColor WRITE setActiveTabColor)

public:
    static constexpr int ActiveTabHeight = 40;
    static constexpr int InactiveTabHeight = 20;
    static constexpr int CornerRadius = 2; // 30 twips
    static constexpr int TabGap = 2;
    static constexpr int MinTabWidth = 96;
    static constexpr qreal ActivePointSize = 12;
    static constexpr qreal InactivePointSize = 9;
    static QColor inactiveTabColor() { return QColor(0xE0, 0xE0, 0xE0); }
    static QColor inactiveTextColor() { return QColor(0x80, 0x80, 0x80); }

    explicit TabStrip(QWidget *parent = nullptr);

    int tabCount() const { return int(m_tabs.size()); }
    Q_INVOKABLE void setTabCount(int count);

    int currentTab() const { return m_current; }
    // An index outside 0..TabCount-1 is refused.
    void setCurrentTab(int index);

    QColor activeTabColor() const { return m_activeColor; }
    void setActiveTabColor(const QColor &color);

    Q_INVOKABLE void setTabCaption(int index, const QString &caption);
    Q_INVOKABLE QString tabCaption(int index) const;
    Q_INVOKABLE void setTabIcon(int index, const QString &svgPath);
    Q_INVOKABLE QString tabIcon(int index) const;
    // The page becomes a child of the strip if it is not one already; the
    // host keeps positioning it.
    Q_INVOKABLE void setTabPage(int index, QWidget *page);
    Q_INVOKABLE QWidget *tabPage(int index) const;

    QRect tabRect(int index) const;
    int tabAt(const QPoint &pos) const;
    QRect pageArea() const;

    // Tabs of equal width from the left, the active one tall, the others
    // short and standing on the same base line.
    static QList<QRect> tabRects(int count, int current, int tabWidth, int stripWidth);

    QSize sizeHint() const override;

Q_SIGNALS:
    void TabChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Tab
    {
        QString caption;
        QString iconPath;
        QSvgRenderer *icon = nullptr;
        QPointer<QWidget> page;
    };

    int preferredTabWidth() const;
    void syncPages();
    void paintTab(QPainter &p, int index);

    QList<Tab> m_tabs;
    int m_current = -1;
    int m_hover = -1;
    QColor m_activeColor = QColor(0xC8, 0xE3, 0xEC);
};

} // namespace Controls
