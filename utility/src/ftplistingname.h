// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Gearbin {

// A name as a server lists it is data, not text to trust: it may hold control
// characters that would drive a terminal it is printed on, or separators that
// would lead a download out of the directory meant for it. The listing keeps
// such names as they are; these rules are for showing them and for taking
// them as local file names. Header-only, so that client programs reaching the
// FTP class by name use the same rules.
class FtpListingName
{
public:
    // The name with every control character (C0, DEL and C1) shown as \xHH,
    // every bidirectional formatting character (which would show the name's
    // end in another order: "bidi-\u202Etxt.exe" as "bidi-exe.txt") as
    // \uHHHH, and every backslash doubled, so a printed name does nothing and
    // can be told apart from one that holds the escape as text.
    static QString printable(const QString &name)
    {
        QString shown;
        shown.reserve(name.size());
        for (const QChar c : name) {
            const char16_t u = c.unicode();
            if (u == u'\\')
                shown += QLatin1String("\\\\");
            else if (isControl(u))
                shown += QLatin1String("\\x") + QString::number(uint(u), 16).toUpper().rightJustified(2, u'0');
            else if (isBidiFormatting(u))
                shown += QLatin1String("\\u") + QString::number(uint(u), 16).toUpper();
            else
                shown += c;
        }
        return shown;
    }

    // Whether a listed name may become the name of a local file: not empty,
    // not "." or "..", without "/" or "\", which would reach another
    // directory, and without control or bidirectional formatting characters,
    // which would make it look like another name wherever it is shown.
    static bool isSafeDownloadName(const QString &name)
    {
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            return false;
        for (const QChar c : name) {
            const char16_t u = c.unicode();
            if (u == u'/' || u == u'\\' || isControl(u) || isBidiFormatting(u))
                return false;
        }
        return true;
    }

private:
    static bool isControl(char16_t u) { return u < 0x20 || (u >= 0x7f && u <= 0x9f); }
    // The embeddings and overrides (U+202A to U+202E) and the isolates
    // (U+2066 to U+2069).
    static bool isBidiFormatting(char16_t u) { return (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069); }
};

} // namespace Gearbin
