// SPDX-License-Identifier: MIT
#include "strokecount.h"

#include <QByteArray>

#include <iconv.h>

#include <array>

namespace Gearbin {

namespace {

// One table row: every code from first to last inclusive has this stroke count; a row with first
// equal to last holds a single code.
struct StrokeRange
{
    qint16 strokes;
    quint16 first;
    quint16 last;
};

// Tried in order; the first range that holds the code gives the count.
constexpr StrokeRange strokeTable[] = {
    {1, 0xA440, 0xA441},
    {2, 0xA442, 0xA44C},
    {2, 0xC940, 0xC944},
    {3, 0xA44D, 0xA47E},
    {3, 0xC945, 0xC94C},
    {4, 0xA4A1, 0xA4FD},
    {4, 0xC94D, 0xC962},
    {5, 0xA4FE, 0xA5DF},
    {5, 0xC963, 0xC97E},
    {5, 0xC9A1, 0xC9AA},
    {6, 0xA5E0, 0xA6E9},
    {6, 0xC9AB, 0xCA59},
    {7, 0xA6EA, 0xA8C2},
    {7, 0xA260, 0xA260},
    {7, 0xCA5A, 0xCBB0},
    {8, 0xA8C3, 0xAB44},
    {8, 0xCBB1, 0xCDDC},
    {9, 0xAB45, 0xADBB},
    {9, 0xA259, 0xA259},
    {9, 0xCDDD, 0xD0C7},
    {9, 0xF9DA, 0xF9DA},
    {10, 0xADBC, 0xB0AD},
    {10, 0xA25A, 0xA25A},
    {10, 0xD0C8, 0xD44A},
    {11, 0xB0AE, 0xB3C2},
    {11, 0xA25B, 0xA25B},
    {11, 0xA25C, 0xA25C},
    {11, 0xD44B, 0xD850},
    {12, 0xB3C3, 0xB6C2},
    {12, 0xA25D, 0xA25D},
    {12, 0xD851, 0xDCB0},
    {12, 0xF9DB, 0xF9DB},
    {13, 0xB6C3, 0xB9AB},
    {13, 0xDCB1, 0xE0EF},
    {13, 0xF9D6, 0xF9D6},
    {13, 0xF9D8, 0xF9D8},
    {14, 0xB9AC, 0xBBF4},
    {14, 0xA25F, 0xA25F},
    {14, 0xA261, 0xA261},
    {14, 0xE0F0, 0xE4E5},
    {15, 0xBBF5, 0xBEA6},
    {15, 0xE4E6, 0xE8F3},
    {15, 0xF9D7, 0xF9D7},
    {15, 0xF9DC, 0xF9DC},
    {16, 0xBEA7, 0xC074},
    {16, 0xA25E, 0xA25E},
    {16, 0xE8F4, 0xECB8},
    {16, 0xF9D9, 0xF9D9},
    {17, 0xC075, 0xC24E},
    {17, 0xECB9, 0xEFB6},
    {18, 0xC24F, 0xC35E},
    {18, 0xEFB7, 0xF1EF},
    {19, 0xC35F, 0xC456},
    {19, 0xF1F0, 0xF3FC},
    {20, 0xC457, 0xC4D6},
    {20, 0xF3FD, 0xF5BF},
    {21, 0xC4D7, 0xC56A},
    {21, 0xF5C0, 0xF6D5},
    {22, 0xC56B, 0xC5C7},
    {22, 0xF6D6, 0xF7CF},
    {23, 0xC5C8, 0xC5F0},
    {23, 0xF7D0, 0xF8A4},
    {24, 0xC5F1, 0xC654},
    {24, 0xF8A5, 0xF8ED},
    {25, 0xC655, 0xC666},
    {25, 0xF8EE, 0xF96A},
    {26, 0xC667, 0xC66B},
    {26, 0xF96B, 0xF9A1},
    {26, 0xF9C4, 0xF9C4},
    {26, 0xF9C5, 0xF9C5},
    {27, 0xC66C, 0xC675},
    {27, 0xF9A2, 0xF9B9},
    {28, 0xC676, 0xC678},
    {28, 0xF9BA, 0xF9C3},
    {29, 0xC679, 0xC67C},
    {29, 0xF9C7, 0xF9CB},
    {30, 0xC67D, 0xC67D},
    {30, 0xF9CC, 0xF9CF},
    {31, 0xF9D0, 0xF9D0},
    {32, 0xC67E, 0xC67E},
    {32, 0xF9D1, 0xF9D1},
    {33, 0xF9D2, 0xF9D2},
    {35, 0xF9D3, 0xF9D3},
    {36, 0xF9C6, 0xF9C6},
    {36, 0xF9D4, 0xF9D4},
    {48, 0xF9D5, 0xF9D5},
};

} // namespace

qint16 StrokeCount::forCode(qint16 code)
{
    // Both bounds are cast to qint16 just as the code is, so 0xA440 to 0xA441 becomes −23488 to
    // −23487. Each row keeps its order after the cast, and the first matching row wins.
    for (const StrokeRange &range : strokeTable) {
        if (code >= qint16(range.first) && code <= qint16(range.last))
            return range.strokes;
    }
    // No row's bounds are non-negative after the cast, so a single-byte code never matches and
    // gives 0, as does any code in no row.
    return 0;
}

std::optional<qint16> StrokeCount::big5Code(const QString &character)
{
    // An empty text gives nothing before any converter is opened.
    if (character.isEmpty())
        return std::nullopt;
    const QByteArray utf8 = character.toUtf8();
    // A converter from UTF-8 to CP950 is opened and closed on every call; iconv_open returns
    // iconv_t(-1) when the system lacks that conversion.
    iconv_t converter = iconv_open("CP950", "UTF-8");
    if (converter == iconv_t(-1))
        return std::nullopt;
    // Eight bytes hold one character's output; input that needs more makes iconv fail, which gives
    // nothing.
    std::array<char, 8> out{};
    char *in = const_cast<char *>(utf8.constData());
    size_t inLeft = size_t(utf8.size());
    char *outPtr = out.data();
    size_t outLeft = out.size();
    const size_t converted = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    // A character CP950 cannot represent makes iconv return -1, and input left unconverted also
    // gives nothing.
    if (converted == size_t(-1) || inLeft != 0)
        return std::nullopt;
    // One output byte is returned as it is; two are joined lead byte high, so 0xA4 then 0x40 makes
    // 0xA440, that is −23488. Any other length, such as two characters, gives nothing.
    const size_t length = out.size() - outLeft;
    if (length == 1)
        return qint16(quint8(out[0]));
    if (length == 2)
        return qint16(quint16((quint8(out[0]) << 8) | quint8(out[1])));
    return std::nullopt;
}

qint16 StrokeCount::of(const QString &text)
{
    QString character = text;
    // A text of one unit, or none, goes to big5Code untouched, so a lone space is looked up as
    // itself.
    if (character.size() > 1) {
        // Only spaces are trimmed, and only from a text of more than one character.
        qsizetype start = 0;
        while (start < character.size() && character.at(start) == QLatin1Char(' '))
            ++start;
        character = character.mid(start);
        // A leading high surrogate means the first character takes two UTF-16 units, so both are
        // kept. A text of nothing but spaces ends up empty and counts 0.
        const qsizetype take = !character.isEmpty() && character.at(0).isHighSurrogate() ? 2 : 1;
        character = character.left(take);
    }
    const std::optional<qint16> code = big5Code(character);
    return code ? forCode(*code) : qint16(0);
}

} // namespace Gearbin
