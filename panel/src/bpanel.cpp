// SPDX-License-Identifier: MIT
#include "bpanel.h"

#include "drawingcontext.h"
#include "gradient.h"
#include "panellog.h"
#include "mouseargs.h"
#include "panelgeometry.h"
#include "units.h"
#include "virtualkeys.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace Platform;

namespace Panel {

// The one default caption used at construction, by initProperties, and as the default for reading
// and writing, so all four agree.
QString bPanel::defaultCaption()
{
    return QStringLiteral("Kesh's Frame");
}

// The panel's font until readProperties, which falls back to the host's ambient font instead.
FontObject bPanel::designFont()
{
    FontObject font;
    font.name = QStringLiteral("Tahoma");
    font.size = 8.25;
    return font;
}

bPanel::bPanel(QWidget *parent)
    : HostedControl(parent), m_font(designFont()), m_caption(defaultCaption())
{
    // The panel fills every pixel itself, so Qt does not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Keys reach the panel once it is clicked; it is no stop on the way through a window by Tab.
    setFocusPolicy(Qt::ClickFocus);
    setAutoRedraw(true);
    // The design size is given in twips and converted to pixels for the screen.
    resize(Units::twipsToPixelsX(4170), Units::twipsToPixelsY(4125));
}

bPanel::~bPanel() = default;

// Redraws so the caption already printed takes the new colour.
void bPanel::setForeColor(OleColor color)
{
    m_foreColor = color;
    redraw();
    markPropertyChanged(QStringLiteral("ForeColor"));
}

// Only stored and saved: nothing is redrawn, and the value is not otherwise used here.
void bPanel::setPanelEnabled(bool enabled)
{
    m_enabled = enabled;
    markPropertyChanged(QStringLiteral("Enabled"));
}

void bPanel::setFontObject(const FontObject &font)
{
    // The printed caption keeps its old font until the next redraw.
    m_font = font;
    markPropertyChanged(QStringLiteral("Font"));
}

void bPanel::setBorderColor(OleColor color)
{
    // The line right of the picture keeps its colour until the next picture.
    m_elements.borderColor = color;
    m_elements.line1.color = color;
    markPropertyChanged(QStringLiteral("BorderColor"));
    update();
}

void bPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    markPropertyChanged(QStringLiteral("Caption"));
    redraw();
}

void bPanel::setColorTop(OleColor color)
{
    m_colorTop = color;
    redraw();
    markPropertyChanged(QStringLiteral("ColorTop"));
}

void bPanel::setColorBottom(OleColor color)
{
    m_colorBottom = color;
    redraw();
    markPropertyChanged(QStringLiteral("ColorBottom"));
}

// The box takes the picture's natural size in twips; for a null picture it keeps its previous
// size.
void bPanel::setPicture(const PictureObject &picture)
{
    m_elements.picture = picture;
    const QSize natural = picture.sizePixels();
    if (!picture.isNull())
        m_elements.pictureBox.setSize(QSizeF(Units::pixelsToTwipsX(natural.width()), Units::pixelsToTwipsY(natural.height())));

    // No picture, or one without a usable handle, is not an error: the picture's place stays empty.
    m_pictureShown = qint32(picture.handle()) > 0 && !natural.isEmpty();
    if (!picture.isNull() && !m_pictureShown)
        qCDebug(panelLog) << "picture of" << natural << "with handle" << qint32(picture.handle()) << "left out";
    // Only a shown picture is laid out, so a picture left out keeps the previous layout, and line2
    // and the image are hidden.
    if (m_pictureShown)
        layoutPicture();
    m_elements.imageVisible = m_pictureShown;
    m_elements.line2.visible = m_pictureShown;
    markPropertyChanged(QStringLiteral("Picture"));
    redraw();
}

// The separator's x is taken from the laid-out image, so it must follow the image's new size; its
// colour is copied from borderColor now, which is why later border changes do not reach it.
void bPanel::layoutPicture()
{
    m_elements.image.setSize(PanelGeometry::pictureDisplaySize(m_elements.pictureBox.size()));
    m_elements.imageContents = m_elements.picture.image();
    const double x = PanelGeometry::separatorX(m_elements.image);
    m_elements.line2.twips = QLineF(x, 0, x, PanelGeometry::TitleBandHeight);
    m_elements.line2.color = m_elements.borderColor;
}

void bPanel::Refresh()
{
    // Everything is drawn already; showing it again is all a refresh can add.
    update();
}

// Draws into the persistent drawing context: the title band's gradient, its bottom line, the
// body's gradient, then the caption; line1's y is set before the caption's position is worked out
// from it.
void bPanel::redraw()
{
    DrawingContext &dc = *drawingContext();
    const double width = scaleWidth();
    const double height = scaleHeight();

    const Gradient::PixelRect band = PanelGeometry::titleBand(width);
    Gradient::fill(dc, band, m_colorTop, m_colorBottom);

    const double lineY = PanelGeometry::toTwipsY(band.bottom);
    m_elements.line1.twips = QLineF(0, lineY, width, lineY);

    Gradient::fill(dc, PanelGeometry::body(width, height), m_colorTop, m_colorBottom);

    m_elements.border = QRectF(0, 0, width, height);

    // The caption is always bold; the font keeps that, so it is saved bold as well.
    m_font.bold = true;
    const QFont font = m_font.toQFont();
    // Measured against the panel's own image so the height matches the surface the text is drawn
    // on, then turned into scale units.
    const double textHeight = pixelsToScaleY(QFontMetrics(font, &image()).height());
    m_captionPosition = PanelGeometry::captionPosition(m_elements.line1.twips.y1(), textHeight, m_pictureShown,
                                                       m_elements.image);
    // The caption is placed on whole pixels, a value exactly half-way such as 12.5 going to the
    // even 12.
    const QPointF at(double(Units::roundHalfEven(scaleToPixelsX(m_captionPosition.x()))),
                     double(Units::roundHalfEven(scaleToPixelsY(m_captionPosition.y()))));
    dc.drawText(at, m_caption, font, OleColors::toQColor(m_foreColor));
    update();
}

// Sets the defaults a new panel gets; the font, border colour, fore colour and picture keep what
// they already hold.
void bPanel::initProperties()
{
    m_enabled = DefaultEnabled;
    m_caption = defaultCaption();
    m_colorTop = DefaultColorTop;
    m_colorBottom = DefaultColorBottom;
    // The host may have sized the panel before giving it its first values.
    redraw();
}

Result<void> bPanel::readProperties(const PropertyStore &store)
{
    QUILLORA_TRY_ASSIGN(const OleColor foreColor, store.readColor(QStringLiteral("ForeColor"), DefaultForeColor));
    m_foreColor = foreColor;

    QUILLORA_TRY_ASSIGN(const bool enabled, store.readBoolean(QStringLiteral("Enabled"), DefaultEnabled));
    m_enabled = enabled;

    QUILLORA_TRY_ASSIGN(const FontObject font, store.readFont(QStringLiteral("Font"), ambient().font));
    m_font = font;

    QUILLORA_TRY_ASSIGN(const OleColor border, store.readColor(QStringLiteral("BorderColor"), DefaultBorderColor));
    m_elements.borderColor = border;
    QUILLORA_TRY_ASSIGN(const OleColor line, store.readColor(QStringLiteral("BorderColor"), DefaultBorderColor));
    m_elements.line1.color = line;

    QUILLORA_TRY_ASSIGN(const QString caption, store.readString(QStringLiteral("Caption"), defaultCaption()));
    m_caption = caption;

    QUILLORA_TRY_ASSIGN(const OleColor colorTop, store.readColor(QStringLiteral("ColorTop"), DefaultColorTop));
    m_colorTop = colorTop;

    QUILLORA_TRY_ASSIGN(const OleColor colorBottom, store.readColor(QStringLiteral("ColorBottom"), DefaultColorBottom));
    m_colorBottom = colorBottom;

    // Last, and through the setter: it lays the picture out and draws the whole panel.
    QUILLORA_TRY_ASSIGN(const PictureObject picture, store.readPicture(QStringLiteral("Picture")));
    setPicture(picture);
    return {};
}

// Writes the same names that readProperties reads, each against the default it falls back to.
void bPanel::writeProperties(PropertyStore &store) const
{
    store.writeColor(QStringLiteral("ForeColor"), m_foreColor, DefaultForeColor);
    store.writeBoolean(QStringLiteral("Enabled"), m_enabled, DefaultEnabled);
    store.writeFont(QStringLiteral("Font"), m_font, ambient().font);
    store.writeColor(QStringLiteral("BorderColor"), m_elements.borderColor, DefaultBorderColor);
    store.writeString(QStringLiteral("Caption"), m_caption, defaultCaption());
    store.writeColor(QStringLiteral("ColorTop"), m_colorTop, DefaultColorTop);
    store.writeColor(QStringLiteral("ColorBottom"), m_colorBottom, DefaultColorBottom);
    store.writePicture(QStringLiteral("Picture"), m_elements.picture);
}

// The panel's lines, border and picture are painted over whatever HostedControl's own painting has
// put down.
void bPanel::paintEvent(QPaintEvent *event)
{
    HostedControl::paintEvent(event);
    QPainter painter(this);
    m_elements.paint(painter);
}

void bPanel::resizeEvent(QResizeEvent *event)
{
    HostedControl::resizeEvent(event);
    // The band, body and border all depend on the width and height, so the whole panel is drawn
    // again.
    redraw();
}

void bPanel::keyPressEvent(QKeyEvent *event)
{
    qint16 keyAscii = 0;
    // Only keys that yield a character raise KeyPress; others go straight to the base class.
    if (Platform::VirtualKeys::keyAscii(event, &keyAscii)) {
        Q_EMIT KeyPress(keyAscii);
        // A handler that cleared the character has consumed it.
        if (keyAscii == 0) {
            event->accept();
            return;
        }
    }
    HostedControl::keyPressEvent(event);
}

void bPanel::keyReleaseEvent(QKeyEvent *event)
{
    // Auto-repeated releases give a code of 0 and so raise no KeyUp.
    qint16 keyCode = event->isAutoRepeat() ? 0 : Platform::VirtualKeys::keyCode(event);
    if (keyCode != 0) {
        qint16 shift = Platform::VirtualKeys::shiftState(event);
        Q_EMIT KeyUp(keyCode, shift);
        if (keyCode == 0) {
            event->accept();
            return;
        }
    }
    HostedControl::keyReleaseEvent(event);
}

void bPanel::mousePressEvent(QMouseEvent *event)
{
    // Coordinates are given in twips when the scale mode is twips, else in the units MouseArgs
    // uses otherwise; the event is not passed to the base class.
    MouseArgs a = MouseArgs::from(event, scaleMode() == Units::ScaleUnit::Twips);
    Q_EMIT MouseDown(a.button, a.shift, a.x, a.y);
}

void bPanel::mouseMoveEvent(QMouseEvent *event)
{
    MouseArgs a = MouseArgs::from(event, scaleMode() == Units::ScaleUnit::Twips);
    Q_EMIT MouseMove(a.button, a.shift, a.x, a.y);
}

void bPanel::mouseReleaseEvent(QMouseEvent *event)
{
    MouseArgs a = MouseArgs::from(event, scaleMode() == Units::ScaleUnit::Twips);
    Q_EMIT MouseUp(a.button, a.shift, a.x, a.y);
}

} // namespace Panel
