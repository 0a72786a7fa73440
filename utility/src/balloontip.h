// SPDX-License-Identifier: MIT
#pragma once

#include "tipgeometry.h"

#include <QColor>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace Gearbin {

class TipContent;

// The tip window of one tool window: it watches the pointer over the tool,
// comes up once the pointer has rested there for the initial delay, goes
// away after the visible time, when the pointer leaves, on a click or a key,
// and does not come back until the pointer has left and returned. It is a
// child object of the tool window, so it never outlives it.
class BalloonTip : public QWidget
{
    Q_OBJECT

public:
    enum class Icon { None, Information, Warning, Error };
    Q_ENUM(Icon)

    BalloonTip(QWidget *tool, TipShape shape, bool centered);
    ~BalloonTip() override;

    QWidget *tool() const { return m_tool; }
    TipShape shape() const { return m_shape; }
    bool centered() const { return m_centered; }

    void setTitle(Icon icon, const QString &title);
    Icon icon() const { return m_icon; }
    QString title() const { return m_title; }
    void setText(const QString &text);
    QString text() const { return m_text; }

    // An invalid colour follows the application's tooltip palette.
    void setTextColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    QColor textColor() const;
    QColor backgroundColor() const;

    // The width at which the text wraps; 0 or less: only at its own line breaks.
    void setMaximumTipWidth(int pixels);
    int maximumTipWidth() const { return m_maxWidth; }

    // Milliseconds; a negative value takes the default: the double-click
    // interval before showing, ten times it while shown.
    void setDelays(int initialMs, int visibleMs);
    int initialDelay() const { return m_initialDelay; }
    int visibleTime() const { return m_visibleTime; }

    // Brings the tip up for the pointer at `globalPointer` over the tool, at
    // once. The initial delay ends here.
    void popUp(const QPoint &globalPointer);
    void popDown();

    const TipPlacement &placement() const { return m_placement; }
    // What the tip shows, laid out for its current settings.
    TipContent content() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void pointerAt(const QPoint &globalPointer);
    void pointerGone();
    void relayout();
    int padding() const;

    QPointer<QWidget> m_tool;
    TipShape m_shape;
    bool m_centered;
    Icon m_icon = Icon::None;
    QString m_title;
    QString m_text;
    QColor m_textColor;
    QColor m_backgroundColor;
    int m_maxWidth = 0;
    int m_initialDelay = 0;
    int m_visibleTime = 0;
    QTimer m_restTimer;
    QTimer m_visibleTimer;
    QPoint m_pointer;
    // Where the mouse pointer was when the wait began: a tool that does
    // not track the mouse reports no moves, so the pointer is asked instead.
    QPoint m_cursorAtWait;
    bool m_pointerInside = false;
    // Set once the tip has come up, been clicked away or timed out, until the pointer leaves.
    bool m_spent = false;
    TipPlacement m_placement;

    void restEnded();
};

} // namespace Gearbin
