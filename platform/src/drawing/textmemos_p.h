// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace Platform {

// What laying out text costs is paid once per text, font, flags and
// rectangle: the measured bounds are kept, and so is what drawing the text
// did to the pixels under it, to be put back whenever the same text lands
// on the same pixels again. Both come out exactly as drawing again would.
class TextMemos
{
public:
    struct Measure
    {
        QString text;
        QFont font;
        int flags = 0;
        QRect room;
        int dotsPerMeter = 0;
        QRect bounds;
    };
    struct Drawn
    {
        QString text;
        QFont font;
        QRgb colour = 0;
        int flags = 0;
        QRect room;
        QRect clip;
        qreal ratio = 1.0;
        QRect area; // the device pixels drawing can change
        QImage before;
        QImage after;
    };

    // Kept per context: enough for a control's caption in each of its looks.
    static constexpr size_t Entries = 4;
    // Larger areas are drawn each time rather than kept.
    static constexpr qsizetype MaxArea = 65536;

    const Measure *findMeasure(const QString &text, const QFont &font, int flags, const QRect &room, int dotsPerMeter);
    void keepMeasure(Measure measure);
    const Drawn *findDrawn(const QString &text, const QFont &font, QRgb colour, int flags, const QRect &room,
                           const QRect &clip, qreal ratio, const QImage &target);
    void keepDrawn(Drawn drawn);

private:
    std::vector<Measure> m_measures;
    std::vector<Drawn> m_drawn;
};

} // namespace Platform
