// SPDX-License-Identifier: MIT
#include "radar.h"

#include "chartsurface.h"
#include "radarchart.h"
#include "radardesign.h"

#include <fontobject.h>
#include <labelcontrol.h>
#include <olecolor.h>
#include <units.h>

namespace Spokeplot {

using Platform::HostError;
using Platform::OleColors;

namespace {
// Labels count from 0, one below the chart's points, so label i belongs to point i + 1.
bool isLabelIndex(int index)
{
    return index >= 0 && index < Design::LabelCount;
}

QFont designLabelFont()
{
    Platform::FontObject font;
    font.name = QString::fromUtf8(Design::LabelFontName);
    font.size = Design::LabelPointSize;
    return font.toQFont();
}
} // namespace

Radar::Radar(QWidget *parent)
    : HostedControl(parent),
      m_chart(std::make_unique<RadarChart>(Design::RadarAxes)),
      m_picture1(new Platform::HostedControl(this))
{
    // Picture1Rect starts at the origin, so converting it to pixels gives the control's own size
    // and a Picture1 that fills it exactly.
    const QRect pictureRect = Platform::Units::twipsToPixels(Design::Picture1Rect.x(), Design::Picture1Rect.y(),
                                                             Design::Picture1Rect.width(), Design::Picture1Rect.height());
    resize(pictureRect.size());
    // Only the control's background takes the window colour; Picture1 is set to white below.
    QPalette p = palette();
    p.setColor(QPalette::Window, OleColors::toQColor(OleColors::Window));
    setPalette(p);
    setAutoFillBackground(true);

    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setGeometry(pictureRect);
    m_picture1->setBackColor(Qt::white);
    // The surface needs Picture1, which is why m_picture1 is built in the initialiser list ahead
    // of it; the surface's constructor switches Picture1 to twips and clears it, which paints the
    // chart picture.
    m_surface = std::make_unique<ChartSurface>(m_picture1, QString::fromLatin1(Design::RadarPicture),
                                               Design::Picture1Rect.size(), Design::RadarDrawWidth);

    const QFont font = designLabelFont();
    // Each label is a child of Picture1, so its position is in Picture1's pixels; it starts
    // hidden, sized to the design caption, until setIsShowLabel places and shows it.
    for (int i = 0; i < Design::LabelCount; ++i) {
        auto *label = new Platform::LabelControl(m_picture1);
        label->setObjectName(QStringLiteral("labLabel(%1)").arg(i));
        label->setTransparent(true);
        label->setForeColor(OleColors::rgb(0, 0, 0));
        label->setFont(font);
        label->setCaption(QString::fromLatin1(Design::LabelDesignCaption));
        label->adjustSize();
        label->hide();
        m_labels[size_t(i)] = label;
    }
}

Radar::~Radar() = default;

// A width below 1 or beyond 16 bits is refused by the surface, and the old width stays; a new
// width takes effect only on the next DrawRadar.
HostError Radar::setLineBold(qint32 &value)
{
    return m_surface->setDrawWidth(value);
}

// The chart checks the 1 to 5 range itself; only the error of its result reaches the host.
HostError Radar::setPOINTSetup(qint16 &PointIndex, float &value)
{
    return m_chart->setPoint(PointIndex, value).error();
}

HostError Radar::setPOINTColorSetup(qint16 &PointIndex, quint32 &value)
{
    return m_chart->setColor(PointIndex, value).error();
}

HostError Radar::setPOINTLabel(qint16 &PointIndex, QString &value)
{
    if (!isLabelIndex(PointIndex))
        return HostError::SubscriptOutOfRange;
    Platform::LabelControl *label = m_labels[size_t(PointIndex)];
    // Refitting the label keeps its top-left corner, so it stays where setIsShowLabel last put it.
    label->setCaption(value);
    label->adjustSize();
    return HostError::None;
}

HostError Radar::setPOINTLabelFontSize(qint16 &PointIndex, qint16 &value)
{
    if (!isLabelIndex(PointIndex))
        return HostError::SubscriptOutOfRange;
    // Zero and negative sizes are refused before the label's font is touched.
    if (value < 1)
        return HostError::InvalidPropertyValue;
    Platform::LabelControl *label = m_labels[size_t(PointIndex)];
    QFont font = label->font();
    font.setPointSize(value);
    label->setFont(font);
    label->adjustSize();
    return HostError::None;
}

// Every call, hiding included, makes all five labels bold and moves them to where the points are
// now; points set later do not move them. With LabelRise 300, a point at (2690, 2760) twips puts
// its label's top at (2690, 2460), turned into Picture1's pixels.
void Radar::setIsShowLabel(bool &value)
{
    for (int i = 0; i < Design::LabelCount; ++i) {
        Platform::LabelControl *label = m_labels[size_t(i)];
        const POINT2 &point = m_chart->points()(i + ChartPointArray::Lower);
        label->setVisible(value);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->adjustSize();
        label->move(m_surface->toPixels(double(point.X1), double(point.Y1) - Design::LabelRise));
    }
}

// Picture1's background and chart picture come back over every drawn edge; the points' rates,
// positions and colours stay as they were.
void Radar::ClearAll()
{
    m_surface->clear();
}

// Nothing is erased first, so a second pentagon is drawn over the first unless ClearAll comes
// between them.
void Radar::DrawRadar()
{
    m_surface->drawEdges(m_chart->edges());
}

const ChartPointArray &Radar::chartPoints() const
{
    return m_chart->points();
}

int Radar::lineBold() const
{
    return m_surface->drawWidth();
}

Platform::LabelControl *Radar::labLabel(int index) const
{
    return isLabelIndex(index) ? m_labels[size_t(index)] : nullptr;
}

} // namespace Spokeplot
