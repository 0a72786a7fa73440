// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Gearbin {

// The stroke count of a Traditional Chinese character, looked up by the
// character's Big5 (code page 950) code in a table of code ranges: the Big5
// standard orders its characters by stroke count, so each count is a few
// ranges of codes.
class StrokeCount
{
public:
    // A longer text is trimmed of spaces and its first character counted; an
    // empty text, a character outside Big5 or a code in no range gives 0.
    static qint16 of(const QString &text);
    // The strokes of a Big5 code, compared as a signed 16-bit number (A440 is −23488).
    static qint16 forCode(qint16 code);
    // The character's Big5 code, lead byte high, as a signed 16-bit number; a
    // single-byte character gives its byte. Nothing when Big5 has no such character.
    static std::optional<qint16> big5Code(const QString &character);
};

} // namespace Gearbin
