// SPDX-License-Identifier: MIT
#include "fontobject.h"

#include "jsonreader.h"

#include <utility>

namespace Platform {

// Converts FontObject to and from QFont and JSON, and maps the font names the designs use to
// installed families. toQFont and fromQFont copy the fields one for one, putting in 9 points when
// the size is zero or below. toJson writes every field, and read checks each one strictly;
// fromJson is a bool wrapper over read under the context name "font". installFontSubstitutes edits
// Qt's process-wide substitution table, so it affects how fonts with those names are matched from
// then on.
QFont FontObject::toQFont() const
{
    QFont font(name);
    font.setPointSizeF(size > 0 ? size : 9.0);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikethrough);
    return font;
}

FontObject FontObject::fromQFont(const QFont &font)
{
    FontObject f;
    f.name = font.family();
    // pointSizeF() gives -1 for a font sized in pixels, so such a font comes back as 9 points.
    f.size = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    f.bold = font.bold();
    f.italic = font.italic();
    f.underline = font.underline();
    f.strikethrough = font.strikeOut();
    return f;
}

QJsonObject FontObject::toJson() const
{
    return QJsonObject{
        {QStringLiteral("name"), name},
        {QStringLiteral("size"), size},
        {QStringLiteral("bold"), bold},
        {QStringLiteral("italic"), italic},
        {QStringLiteral("underline"), underline},
        {QStringLiteral("strikethrough"), strikethrough},
        {QStringLiteral("charset"), charset},
    };
}

Result<FontObject> FontObject::read(const JsonReader &json)
{
    // The key check runs before any value is read, so an unknown key fails the read even when
    // every known value is valid.
    if (const auto known = json.allowOnly({QStringLiteral("name"), QStringLiteral("size"), QStringLiteral("bold"),
                                           QStringLiteral("italic"), QStringLiteral("underline"),
                                           QStringLiteral("strikethrough"), QStringLiteral("charset")});
        !known)
        return known.failure();
    FontObject f;
    const auto name = json.string(QStringLiteral("name"));
    if (!name)
        return name.failure();
    f.name = name.value();
    // The range allows 0, but the check below refuses it, so a size must be strictly above 0; a
    // size of 0 fails with an overflow error on "size".
    const auto size = json.number(QStringLiteral("size"), 0, 2048);
    if (!size)
        return size.failure();
    if (size.value() <= 0)
        return json.fail(HostError::Overflow, QStringLiteral("size"), QStringLiteral("a font needs a size above 0"));
    f.size = size.value();
    // Each pair binds a key to the field it fills, so one loop reads all four attributes; false is
    // passed for each, matching the struct's defaults.
    for (auto [key, flag] : {std::pair{QStringLiteral("bold"), &f.bold}, std::pair{QStringLiteral("italic"), &f.italic},
                             std::pair{QStringLiteral("underline"), &f.underline},
                             std::pair{QStringLiteral("strikethrough"), &f.strikethrough}}) {
        QUILLORA_TRY_ASSIGN(const bool on, json.boolean(key, false));
        *flag = on;
    }
    // Range 0 to 255, with 136 passed as in the struct's default.
    const auto charset = json.whole(QStringLiteral("charset"), 0, 255, 136);
    if (!charset)
        return charset.failure();
    f.charset = int(charset.value());
    return f;
}

bool FontObject::fromJson(const QJsonObject &json, FontObject *font)
{
    // The failure detail from read is dropped; on failure *font is left as it was.
    const auto f = read(JsonReader(json, QStringLiteral("font")));
    if (!f)
        return false;
    *font = f.value();
    return true;
}

QStringList chineseFontFamilies()
{
    // An outline face with proportional Latin letters: the sans face keeps
    // its strokes dark and even at the designs' 9 points, where the serif
    // face's hairlines fade. The bitmap-strike Ming face is the fallback.
    return {QStringLiteral("Noto Sans CJK TC"), QStringLiteral("AR PL UMing TW")};
}

void installFontSubstitutes()
{
    // Both spellings of the Ming face map to the same list, the outline face first and the bitmap
    // face as fallback.
    QFont::insertSubstitutions(QStringLiteral("新細明體"), chineseFontFamilies());
    QFont::insertSubstitutions(QStringLiteral("PMingLiU"), chineseFontFamilies());
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    // Latin fonts still need a Chinese fallback for the interface texts.
    for (const char *latin : {"Liberation Serif", "Liberation Sans", "DejaVu Sans"})
        QFont::insertSubstitutions(QString::fromLatin1(latin), chineseFontFamilies());
}

} // namespace Platform
