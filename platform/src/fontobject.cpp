/*
 * Converts a font description between QFont and a JSON object, and registers family substitutions
 * so that the families the designs name resolve to installed ones. A size of zero or less becomes
 * 9 points in both directions between QFont and this object, and charset is carried only through
 * JSON, since neither QFont conversion reads or sets it.
 */
#include "fontobject.h"

namespace Platform {

QFont FontObject::toQFont() const
{
    QFont font(name);
    // QFont ignores a point size of zero or less, so without the fallback a missing size would
    // leave the family's default size rather than the designs' 9 points.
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

bool FontObject::fromJson(const QJsonObject &json, FontObject *font)
{
    // Only name and size are required, and on failure *font is left untouched; the caller must
    // pass a non-null pointer.
    if (!json.value(QStringLiteral("name")).isString() || !json.value(QStringLiteral("size")).isDouble())
        return false;
    FontObject f;
    f.name = json.value(QStringLiteral("name")).toString();
    f.size = json.value(QStringLiteral("size")).toDouble();
    // Missing or non-boolean flags read as false.
    f.bold = json.value(QStringLiteral("bold")).toBool();
    f.italic = json.value(QStringLiteral("italic")).toBool();
    f.underline = json.value(QStringLiteral("underline")).toBool();
    f.strikethrough = json.value(QStringLiteral("strikethrough")).toBool();
    // A missing or non-numeric charset reads as 136.
    f.charset = json.value(QStringLiteral("charset")).toInt(136);
    *font = f;
    return true;
}

QStringList chineseFontFamilies()
{
    // An outline face with proportional Latin letters: the sans face keeps
    // its strokes dark and even at the designs' 9 points, where the serif
    // face's hairlines fade. The bitmap-strike Ming face is the fallback.
    return {QStringLiteral("Noto Sans CJK TC"), QStringLiteral("AR PL UMing TW")};
}

// The substitutions are global to the application and affect fonts resolved after this call, so it
// belongs at start-up before windows are built.
void installFontSubstitutes()
{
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
