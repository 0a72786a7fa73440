#pragma once

#include "balloontip.h"
#include "olecolor.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace Gearbin {

// One tip, standard or balloon shaped, attached to one window of the host: the
// object keeps the settings, makes the tip window on Create and removes it on
// Destroy or when the object goes. Until Create, and for the delays, the
// width and the shape until the next Create, a setting is only stored.
class VellTooltip : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ttStyleEnum Style READ style WRITE setStyle)
    Q_PROPERTY(bool Centered READ centered WRITE setCentered)
    Q_PROPERTY(ttIconType Icon READ icon WRITE setIcon)
    Q_PROPERTY(quint32 ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QString Title READ title WRITE setTitle)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QString TipText READ tipText WRITE setTipText)
    Q_PROPERTY(qint32 VisibleTime READ visibleTime WRITE setVisibleTime)
    Q_PROPERTY(qint32 DelayTime READ delayTime WRITE setDelayTime)

public:
    enum ttIconType { TTNoIcon = 0, TTIconInfo = 1, TTIconWarning = 2, TTIconError = 3 };
    Q_ENUM(ttIconType)
    enum ttStyleEnum { TTStandard = 0, TTBalloon = 1 };
    Q_ENUM(ttStyleEnum)

    static constexpr qint32 DefaultDelayTime = 500;
    static constexpr qint32 DefaultVisibleTime = 8000;
    static constexpr qint16 DefaultWidth = 120;

    explicit VellTooltip(QObject *parent = nullptr);
    ~VellTooltip() override;

    ttStyleEnum style() const { return m_style; }
    void setStyle(ttStyleEnum style) { m_style = style; }
    bool centered() const { return m_centered; }
    void setCentered(bool centered) { m_centered = centered; }
    ttIconType icon() const { return m_icon; }
    void setIcon(ttIconType icon);
    Platform::OleColor foreColor() const { return m_foreColor; }
    void setForeColor(Platform::OleColor color);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    Platform::OleColor backColor() const { return m_backColor; }
    void setBackColor(Platform::OleColor color);
    QString tipText() const { return m_tipText; }
    void setTipText(const QString &text);
    qint32 visibleTime() const { return m_visibleTime; }
    void setVisibleTime(qint32 ms) { m_visibleTime = ms; }
    qint32 delayTime() const { return m_delayTime; }
    void setDelayTime(qint32 ms) { m_delayTime = ms; }

    // Attaches a new tip to the window behind the handle, replacing any
    // earlier one; true when there was such a window to attach to.
    Q_INVOKABLE bool Create(quint32 ParentHwnd);
    Q_INVOKABLE void SetWidth(qint16 iWidth);
    Q_INVOKABLE void Destroy();

    // The tip window while one exists, and the width it will be made with.
    BalloonTip *tipWindow() const { return m_tip; }
    qint16 tipWidth() const { return m_width; }
    quint32 toolWindow() const { return m_toolWindow; }

private:
    void sendTitle();

    Platform::OleColor m_backColor = 0;
    QString m_title;
    Platform::OleColor m_foreColor = 0;
    ttIconType m_icon = TTIconInfo;
    bool m_centered = false;
    ttStyleEnum m_style = TTBalloon;
    QString m_tipText;
    qint32 m_visibleTime = DefaultVisibleTime;
    qint32 m_delayTime = DefaultDelayTime;
    qint16 m_width = DefaultWidth;
    QPointer<BalloonTip> m_tip;
    quint32 m_toolWindow = 0;
};

} // namespace Gearbin
