#include "velltooltip.h"

#include "balloontip.h"
#include "handletable.h"

#include <QWidget>

namespace Gearbin {

using Platform::OleColors;

VellTooltip::VellTooltip(QObject *parent) : QObject(parent) {}

VellTooltip::~VellTooltip()
{
    Destroy();
}

void VellTooltip::setIcon(ttIconType icon)
{
    m_icon = icon;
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
    m_tip->setTitle(BalloonTip::Icon(int(m_icon) >= 0 && int(m_icon) <= 3 ? int(m_icon) : 0), m_title);
}

bool VellTooltip::Create(quint32 ParentHwnd)
{
    Destroy();
    m_toolWindow = ParentHwnd;
    auto *tool = Platform::HandleTable::lookupAs<QWidget>(ParentHwnd, Platform::HandleTable::Kind::Window);
    if (!tool)
        return false;

    m_tip = new BalloonTip(tool, m_style == TTBalloon ? TipShape::Balloon : TipShape::Rectangle, m_centered);
    m_tip->setText(m_tipText);
    // At creation a title goes up even without an icon, and an icon without a title.
    if (!m_title.isEmpty() || m_icon != TTNoIcon)
        sendTitle();
    // Black (0) here means "the platform's colour"; only a later assignment makes it black.
    if (m_foreColor != 0)
        m_tip->setTextColor(OleColors::lowBits(m_foreColor));
    if (m_backColor != 0)
        m_tip->setBackgroundColor(OleColors::lowBits(m_backColor));
    m_tip->setMaximumTipWidth(m_width);
    m_tip->setDelays(m_delayTime, m_visibleTime);
    return true;
}

void VellTooltip::SetWidth(qint16 iWidth)
{
    m_width = iWidth;
}

void VellTooltip::Destroy()
{
    delete m_tip.data();
    m_tip = nullptr;
}

} // namespace Gearbin
