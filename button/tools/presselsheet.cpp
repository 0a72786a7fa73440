// SPDX-License-Identifier: MIT
// Draws a sheet of the button's seven looks in their five states (normal,
// hovered, pressed, focused, disabled) and saves it as a PNG, at the pixel
// ratio of the screen it runs on (QT_SCALE_FACTOR=2 gives the 200 % sheet).
//
// Usage: presselsheet OUTPUT.png PICTURE.svg
#include "pressel.h"
#include "pressel_p.h"

#include <QApplication>
#include <QPainter>
#include <QResizeEvent>

using namespace Tactora;

namespace {
// One row of the sheet: the look to set on the button, the label printed at the row's left, and
// the button's logical width, which also centres it in its cell.
struct Look
{
    sbStyle style;
    const char *name;
    int width;
};

// Row order on the sheet follows this array; CellWidth must be at least the widest entry here,
// else the centring offset in main turns negative.
const Look Looks[] = {
    {WindowsPressel, "WindowsPressel", 132},
    {OfficePressel, "OfficePressel", 132},
    {OfficePresselPro, "OfficePresselPro", 132},
    {IEButton, "IEButton", 132},
    {HintsUp_DownArrow, "HintsUp_DownArrow", 40},
    {OfficeXPSeparator, "OfficeXPSeparator", 16},
    {OfficeXPHandle, "OfficeXPHandle", 16},
};

enum State { Plain, Hovered, Pressed, Focused, Disabled };
// Indexed by State, so State(c) in main picks the state whose name heads column c.
const char *const StateNames[] = {"正常 normal", "滑過 hover", "按下 pressed", "焦點 focused", "停用 disabled"};

constexpr int ButtonHeight = 32;
constexpr int LabelWidth = 150;
// Each cell is 10 wider than the widest look (132), leaving 14 on each side for it.
constexpr int CellWidth = 160;
constexpr int RowHeight = 52;
constexpr int HeaderHeight = 40;

// Handed to initNew as the ambient font, so every button takes its caption font from here.
Platform::FontObject captionFont()
{
    Platform::FontObject font;
    font.name = QStringLiteral("Noto Sans CJK TC");
    font.size = 9;
    return font;
}

// Builds a fresh button for each cell, so no state carries over from the cell before; 7 looks by 5
// states make 35 buttons.
QImage shot(const Look &look, State state, const Platform::PictureObject &picture)
{
    Pressel button;
    button.initNew(Platform::AmbientProperties{QStringLiteral("Pressel1"), captionFont()});
    // Never shown: the resize a host's window would deliver is handed over directly.
    button.resize(look.width, ButtonHeight);
    // An invalid old size marks this as the first size the button has had.
    QResizeEvent resized(button.size(), QSize());
    QCoreApplication::sendEvent(&button, &resized);
    button.setButtonType(look.style);
    button.setCaption(QStringLiteral("列印 Print"));
    // Only styles ordered at or before IEButton in sbStyle get the picture and the 72 % caption
    // share.
    if (look.style <= IEButton) {
        button.setButtonPictureNormal(picture);
        button.setButtonPictureOver(picture);
        button.setButtonCaptionPercent(72);
    }
    button.setSwitchFocusRect(look.style != WindowsPressel);
    // A reference into the button's own state, so hover, press and focus are set without real
    // mouse or focus events; Pressed sets both flags, as a press happens under the pointer.
    PresselState &s = PresselInternals::state(button);
    switch (state) {
    case Plain: break;
    case Hovered: s.isMouseOver = true; break;
    case Pressed: s.isMouseOver = s.isPressed = true; break;
    case Focused: s.hasFocus = true; break;
    case Disabled: button.setButtonEnabled(false); break;
    }
    // Draws the chosen state into the button's persistent image, which is what is copied below.
    button.Refresh();

    // What the screen shows: the persistent image inside the window's shape.
    const qreal ratio = button.image().devicePixelRatio();
    // The same device-pixel size and ratio as the button's image, so drawing it at 0,0 copies it
    // pixel for pixel.
    QImage cell(button.image().size(), QImage::Format_ARGB32_Premultiplied);
    cell.setDevicePixelRatio(ratio);
    cell.fill(Qt::transparent);
    QPainter painter(&cell);
    // An empty mask means no shape, so the whole image is kept.
    if (!button.mask().isEmpty())
        painter.setClipRegion(button.mask());
    painter.drawImage(0, 0, button.image());
    return cell;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Checked after QApplication has taken its own options out of argc and argv, so Qt options do
    // not count as file arguments.
    if (argc < 3) {
        std::fprintf(stderr, "usage: presselsheet OUTPUT.png PICTURE.svg\n");
        return 2;
    }
    // One ratio for both the icon and the sheet, so the picture is loaded at the sheet's own pixel
    // density.
    const qreal ratio = app.devicePixelRatio();
    // An icon, so that its transparent corners show the face in every state.
    const Platform::PictureObject picture = Platform::PictureObject::fromImage(
        Platform::PictureObject::load(QString::fromLocal8Bit(argv[2]), QSize(20, 20), ratio).image(),
        Platform::PictureObject::Type::Icon);
    if (picture.isNull()) {
        std::fprintf(stderr, "presselsheet: cannot read %s\n", argv[2]);
        return 1;
    }

    const int columns = int(std::size(StateNames));
    const int rows = int(std::size(Looks));
    // 150 + 5 × 160 + 10 = 960 by 40 + 7 × 52 + 10 = 414 logical pixels; at ratio 2 the image is
    // 1920 × 828.
    const QSize size(LabelWidth + columns * CellWidth + 10, HeaderHeight + rows * RowHeight + 10);
    QImage sheet(size * ratio, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QColor(0xf6, 0xf8, 0xfa));

    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont label(QStringLiteral("Noto Sans CJK TC"));
    label.setPointSizeF(9.5);
    painter.setFont(label);
    painter.setPen(QColor(0x30, 0x3a, 0x44));
    for (int c = 0; c < columns; ++c)
        painter.drawText(QRect(LabelWidth + c * CellWidth, 0, CellWidth, HeaderHeight), Qt::AlignCenter,
                         QString::fromUtf8(StateNames[c]));
    for (int r = 0; r < rows; ++r) {
        const Look &look = Looks[r];
        const int top = HeaderHeight + r * RowHeight;
        painter.setPen(QColor(0x30, 0x3a, 0x44));
        painter.drawText(QRect(12, top, LabelWidth - 12, RowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                         QString::fromLatin1(look.name));
        for (int c = 0; c < columns; ++c) {
            const QImage cell = shot(look, State(c), picture);
            // Centres the look in its column: for width 132 the offset is (160 − 132) / 2 = 14,
            // for 16 it is 72; the vertical offset is (52 − 32) / 2 = 10.
            const int x = LabelWidth + c * CellWidth + (CellWidth - look.width) / 2;
            painter.drawImage(QPoint(x, top + (RowHeight - ButtonHeight) / 2), cell);
        }
    }
    painter.end();
    // QImage picks the file format from the output name's suffix.
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "presselsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
