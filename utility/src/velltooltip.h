// SPDX-License-Identifier: MIT
#pragma once

#include "balloontip.h"
#include "hostresult.h"
#include "olecolor.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace Gearbin {

// One tip, standard or balloon shaped, attached to one window of the host: the
// object keeps the settings, makes the tip window on Create and removes it on
// Destroy or when the object goes. Until Create, and for the delays, the
// width and the shape until the next Create, a setting is only stored.
//
// The same class carries desktop and system utilities for client programs;
// they share nothing with the tip and work only on their arguments.
class VellTooltip : public QObject
{
    Q_OBJECT
    // Properties and methods interleave in the interface.
    Q_CLASSINFO("MemberOrder", "Style,Centered,Create,SetWidth,Icon,ForeColor,Title,BackColor,TipText,Destroy,"
                               "VisibleTime,DelayTime,GetStrokes,DesktopText,SetAutoStart,DrawObjEdge,GetNumber,"
                               "VisitWeb,GetSystemDir,GetWindowsDir,GetScreenR,IDCheck")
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
    // Edge kinds as DrawingContext::EdgeFlag values combine: raised outer 1,
    // sunken outer 2, raised inner 4, sunken inner 8.
    enum enumEdge { eBB = 6, eCC = 9, eDD = 14, eEE = 20 };
    Q_ENUM(enumEdge)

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

    // The stroke count of a Chinese character (0 when it has none).
    Q_INVOKABLE qint16 GetStrokes(const QString &ChineseCharacter);
    // Starts the desktop banner. The size is decimal text rounded to a whole
    // number, halves to even; text that is no number, or a size beyond 16
    // bits, is refused before anything is shown.
    Q_INVOKABLE Platform::HostError DesktopText(const QString &ScreenText, const QString &ScreenTextSize,
                                                quint32 ScreenTextColor);
    // Lets the program start when the user logs in, or no longer. Failures go unreported.
    Q_INVOKABLE void SetAutoStart(const QString &ProgramPathAndName, const QString &ProgramTitle,
                                  bool TurnON = true);
    // Draws an edge of the given kind round a control into its window's
    // persistent image, both reached by member name; the window is left
    // measuring in pixels. A member missing on either is the error returned.
    Q_INVOKABLE Platform::HostError DrawObjEdge(QObject *frm, QObject *obj, enumEdge EdgeType);
    // A whole number from Min to Max inclusive, for whole Min ≤ Max.
    Q_INVOKABLE double GetNumber(double &Min, double &Max);
    // Opens the address with the desktop's default handler; the outcome is not reported.
    Q_INVOKABLE void VisitWeb(QString &InternetAddress);
    Q_INVOKABLE QString GetSystemDir();
    Q_INVOKABLE QString GetWindowsDir();
    // The primary screen's size in pixels, as "1024x768".
    Q_INVOKABLE QString GetScreenR();
    // Checks a national identification number; `reason` receives the verdict.
    Q_INVOKABLE bool IDCheck(const QString &userId, QString &reason);
    Q_INVOKABLE bool IDCheck(const QString &userId);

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
