// SPDX-License-Identifier: MIT
#include "textmemos_p.h"

#include <algorithm>
#include <cstring>

namespace Platform {

namespace {
// Most recent first; the oldest entry goes when the list is full.
template<typename T>
void keep(std::vector<T> &list, T entry, size_t limit)
{
    // Inserting at the front moves every entry back one place; with Entries at 4, keeping a fifth
    // drops the entry least recently kept or found.
    list.insert(list.begin(), std::move(entry));
    if (list.size() > limit)
        list.pop_back();
}

template<typename T>
void promote(std::vector<T> &list, size_t index)
{
    // Moves the entry at index to the front and shifts the ones before it back by one: promoting
    // index 2 of A, B, C, D gives C, A, B, D.
    if (index > 0)
        std::rotate(list.begin(), list.begin() + qsizetype(index), list.begin() + qsizetype(index) + 1);
}

bool samePixels(const QImage &target, const QRect &area, const QImage &copy)
{
    // Rows are compared for the area's width only, at four bytes a pixel, so row padding in either
    // image is never compared. The caller has already checked that both images share a format and
    // that the area lies in the target.
    const size_t bytes = size_t(area.width()) * 4;
    for (int y = 0; y < area.height(); ++y) {
        if (std::memcmp(target.constScanLine(area.top() + y) + size_t(area.left()) * 4, copy.constScanLine(y), bytes) != 0)
            return false;
    }
    return true;
}
} // namespace

const TextMemos::Measure *TextMemos::findMeasure(const QString &text, const QFont &font, int flags, const QRect &room,
                                                 int dotsPerMeter)
{
    for (size_t i = 0; i < m_measures.size(); ++i) {
        const Measure &m = m_measures[i];
        if (m.flags == flags && m.room == room && m.dotsPerMeter == dotsPerMeter && m.text == text && m.font == font) {
            promote(m_measures, i);
            // The pointer stays valid only until the next find or keep changes the list.
            return &m_measures.front();
        }
    }
    return nullptr;
}

void TextMemos::keepMeasure(Measure measure)
{
    keep(m_measures, std::move(measure), Entries);
}

const TextMemos::Drawn *TextMemos::findDrawn(const QString &text, const QFont &font, QRgb colour, int flags,
                                             const QRect &room, const QRect &clip, qreal ratio, const QImage &target)
{
    for (size_t i = 0; i < m_drawn.size(); ++i) {
        const Drawn &d = m_drawn[i];
        if (d.colour != colour || d.flags != flags || d.room != room || d.clip != clip || d.ratio != ratio
            || d.before.format() != target.format() || !target.rect().contains(d.area) || d.text != text || d.font != font)
            continue;
        // A memo matches only while the pixels under it are still the ones the text was first
        // drawn on, because its after image replaces them as a whole.
        if (!samePixels(target, d.area, d.before))
            continue;
        promote(m_drawn, i);
        return &m_drawn.front();
    }
    return nullptr;
}

void TextMemos::keepDrawn(Drawn drawn)
{
    keep(m_drawn, std::move(drawn), Entries);
}

} // namespace Platform
