// SPDX-License-Identifier: MIT
#include "velltooltip.h"

#include "autostartentry.h"
#include "balloontip.h"
#include "form1.h"
#include "handletable.h"
#include "identitynumber.h"
#include "objectedge.h"
#include "randomnumber.h"
#include "shellservice.h"
#include "strokecount.h"
#include "systemdirectories.h"
#include "units.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace Gearbin {

using Platform::HostError;
using Platform::OleColors;

namespace {

// Decimal text to a 16-bit whole number: surrounding spaces allowed, the
// fraction rounded to the nearest whole number, halves to even.
Platform::Result<qint16> textToInt16(const QString &text)
{
    bool ok = false;
    // The C locale makes "." the decimal point whatever the user's locale; " 12.5 " trims to 12.5
    // and rounds to 12, while "13.5" gives 14.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return Platform::Result<qint16>(HostError::TypeMismatch, text);
    // -32768.5 rounds to the even -32768; 32767.5 to 32768, one too many.
    if (value < -32768.5 || value >= 32767.5)
        return Platform::Result<qint16>(HostError::Overflow, text);
    // The range check above guarantees the rounded value fits: -32768.5 becomes -32768 and 32767.4
    // becomes 32767.
    return qint16(Platform::Units::roundHalfEven(value));
}

} // namespace

VellTooltip::VellTooltip(QObject *parent) : QObject(parent) {}

VellTooltip::~VellTooltip()
{
    // Removes the tip window, if one exists, together with the object.
    Destroy();
}

void VellTooltip::setIcon(ttIconType icon)
{
    m_icon = icon;
    // Once a tip exists, the title is resent only with both a title and an icon; otherwise the
    // change waits for the next Create.
    if (m_tip && !m_title.isEmpty() && m_icon != TTNoIcon)
        sendTitle();
}

void VellTooltip::setForeColor(Platform::OleColor color)
{
    m_foreColor = color;
    if (m_tip)
        m_tip->setTextColor(OleColors::lowBits(color));
}

void VellTooltip::setTitle(const QString &title)
{
    m_title = title;
    if (m_tip && !m_title.isEmpty() && m_icon != TTNoIcon)
        sendTitle();
}

void VellTooltip::setBackColor(Platform::OleColor color)
{
    m_backColor = color;
    if (m_tip)
        m_tip->setBackgroundColor(OleColors::lowBits(color));
}

void VellTooltip::setTipText(const QString &text)
{
    m_tipText = text;
    if (m_tip)
        m_tip->setText(text);
}

void VellTooltip::sendTitle()
{
    // An icon value outside 0 to 3 is sent as 0.
    m_tip->setTitle(BalloonTip::Icon(int(m_icon) >= 0 && int(m_icon) <= 3 ? int(m_icon) : 0), m_title);
}

bool VellTooltip::Create(quint32 ParentHwnd)
{
    // Destroy comes first, so a failed Create leaves no tip, yet the handle is still recorded in
    // m_toolWindow.
    Destroy();
    m_toolWindow = ParentHwnd;
    auto *tool = Platform::HandleTable::lookupAs<QWidget>(ParentHwnd, Platform::HandleTable::Kind::Window);
    if (!tool)
        return false;

    // Shape and centring are fixed here; changing them later takes effect only at the next Create.
    m_tip = new BalloonTip(tool, m_style == TTBalloon ? TipShape::Balloon : TipShape::Rectangle, m_centered);
    m_tip->setText(m_tipText);
    // At creation a title goes up even without an icon, and an icon without a title.
    if (!m_title.isEmpty() || m_icon != TTNoIcon)
        sendTitle();
    // Black (0) here means "the tooltip palette's colour"; only a later assignment makes it black.
    if (m_foreColor != 0)
        m_tip->setTextColor(OleColors::lowBits(m_foreColor));
    if (m_backColor != 0)
        m_tip->setBackgroundColor(OleColors::lowBits(m_backColor));
    // Width and delays are applied only at creation.
    m_tip->setMaximumTipWidth(m_width);
    m_tip->setDelays(m_delayTime, m_visibleTime);
    return true;
}

void VellTooltip::SetWidth(qint16 iWidth)
{
    // Only stored; it reaches the tip at the next Create.
    m_width = iWidth;
}

void VellTooltip::Destroy()
{
    // The QPointer reads null if the tip went with its parent window, and deleting null does
    // nothing.
    delete m_tip.data();
    m_tip = nullptr;
}

qint16 VellTooltip::GetStrokes(const QString &ChineseCharacter)
{
    return StrokeCount::of(ChineseCharacter);
}

HostError VellTooltip::DesktopText(const QString &ScreenText, const QString &ScreenTextSize, quint32 ScreenTextColor)
{
    const auto size = textToInt16(ScreenTextSize);
    // A size that fails to parse returns its error before any window is made.
    if (!size)
        return size.error();
    // The banner is a window: a host without widgets gets an error, not the
    // end of its process.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return HostError::CannotCreateObject;
    Form1 *banner = Form1::load(ScreenText, size.value(), ScreenTextColor);
    // The banner is shown only when it has a shape.
    if (banner->hasShape())
        banner->show();
    return HostError::None;
}

void VellTooltip::SetAutoStart(const QString &ProgramPathAndName, const QString &ProgramTitle, bool TurnON)
{
    AutoStartEntry::set(ProgramPathAndName, ProgramTitle, TurnON);
}

HostError VellTooltip::DrawObjEdge(QObject *frm, QObject *obj, enumEdge EdgeType)
{
    // Only the error part of the drawing result reaches the caller.
    return ObjectEdge::draw(frm, obj, uint(EdgeType)).error();
}

double VellTooltip::GetNumber(double &Min, double &Max)
{
    return RandomNumber::between(Min, Max);
}

void VellTooltip::VisitWeb(QString &InternetAddress)
{
    Platform::ShellService::open(InternetAddress);
}

QString VellTooltip::GetSystemDir()
{
    return SystemDirectories::systemDirectory();
}

QString VellTooltip::GetWindowsDir()
{
    return SystemDirectories::operatingSystemDirectory();
}

QString VellTooltip::GetScreenR()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the answer is "".
    if (!screen)
        return QString();
    const QSize size = screen->geometry().size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

bool VellTooltip::IDCheck(const QString &userId, QString &reason)
{
    return IdentityNumber::check(userId, reason);
}

bool VellTooltip::IDCheck(const QString &userId)
{
    QString reason;
    // The verdict text is dropped; only the result is returned.
    return IdentityNumber::check(userId, reason);
}

} // namespace Gearbin
