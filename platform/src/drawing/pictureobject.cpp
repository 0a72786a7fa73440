// SPDX-License-Identifier: MIT
#include "pictureobject.h"

#include "handletable.h"
#include "pixelbuffer.h"
#include "units.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace Platform {

// A QObject so that the handle table can hand out and release its handle.
class PictureData : public QObject
{
public:
    // Its device pixel ratio may be above 1; the logical size comes from deviceIndependentSize().
    QImage image;
    PictureObject::Type type = PictureObject::Type::None;
    // The path the picture was loaded from, or empty for one built from an image or from PNG data;
    // toJson stores the picture by this path when there is one.
    QString source;
};

namespace {
// These names are what toJson writes under "type"; None gives "none", which typeFromName does not
// accept.
QString typeName(PictureObject::Type type)
{
    switch (type) {
    case PictureObject::Type::Bitmap: return QStringLiteral("bitmap");
    case PictureObject::Type::Metafile: return QStringLiteral("metafile");
    case PictureObject::Type::Icon: return QStringLiteral("icon");
    case PictureObject::Type::None: break;
    }
    return QStringLiteral("none");
}

bool typeFromName(const QString &name, PictureObject::Type *type)
{
    for (const PictureObject::Type t : {PictureObject::Type::Bitmap, PictureObject::Type::Metafile, PictureObject::Type::Icon}) {
        if (name == typeName(t)) {
            *type = t;
            return true;
        }
    }
    return false;
}
} // namespace

PictureObject::PictureObject() = default;

PictureObject PictureObject::fromImage(const QImage &image, Type type)
{
    PictureObject p;
    // A null image gives a picture with no data, so isNull() is true and handle() is 0.
    if (image.isNull())
        return p;
    // Copies of a PictureObject share this data object, and the handle is looked up from it.
    p.d = QSharedPointer<PictureData>::create();
    p.d->image = image;
    p.d->type = type;
    return p;
}

PictureObject PictureObject::load(const QString &path, const QSize &pixelSize, qreal ratio)
{
    QImage image;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return {};
        // pixelSize is logical; the drawing is rendered at ratio times it, and an invalid size
        // takes the drawing's own default size.
        const QSize size = pixelSize.isValid() ? pixelSize : renderer.defaultSize();
        ratio = ratio > 0 ? ratio : 1.0;
        // A drawing names its own size; one larger than any image the host
        // draws is refused as a raster picture that large would be.
        const double width = std::round(size.width() * ratio);
        const double height = std::round(size.height() * ratio);
        // Refuses a side below 1 or above MaxSide, and, when Qt has an allocation limit (in
        // megabytes), an image of 4 bytes a pixel above that limit.
        if (!(width >= 1 && height >= 1 && width <= PixelBuffer::MaxSide && height <= PixelBuffer::MaxSide)
            || (QImageReader::allocationLimit() > 0
                && width * height * 4 > double(QImageReader::allocationLimit()) * 1024 * 1024))
            return {};
        image = QImage(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
        // With the ratio set, the image's logical size equals `size`, so the renderer fills the
        // whole image when given `size`.
        image.setDevicePixelRatio(ratio);
        // The image starts transparent, so parts the drawing does not cover stay see-through.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    } else {
        QImageReader reader(path);
        // For raster files pixelSize is the decoded size, and the ratio is not used.
        if (pixelSize.isValid())
            reader.setScaledSize(pixelSize);
        // A failed read gives a null image, and fromImage then returns a null picture.
        image = reader.read();
    }
    // The type is decided by extension alone: .ico files are icons, and everything else, SVG
    // included, is a bitmap.
    const Type type = path.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive) ? Type::Icon : Type::Bitmap;
    PictureObject p = fromImage(image, type);
    if (p.d)
        p.d->source = path;
    return p;
}

bool PictureObject::isNull() const { return !d || d->image.isNull(); }

quint32 PictureObject::handle() const
{
    // A null picture has handle 0; otherwise the handle table is keyed by the shared data object.
    return isNull() ? 0 : HandleTable::handleOf(d.data(), HandleTable::Kind::Picture);
}

PictureObject::Type PictureObject::type() const { return d ? d->type : Type::None; }
QImage PictureObject::image() const { return d ? d->image : QImage(); }
// Logical size: a 48×48 image at a ratio of 1.5 reports 32×32.
QSize PictureObject::sizePixels() const { return d ? d->image.deviceIndependentSize().toSize() : QSize(); }

QSizeF PictureObject::sizeHimetric() const
{
    const QSize px = sizePixels();
    return QSizeF(Units::pixelsToHimetricX(px.width()), Units::pixelsToHimetricY(px.height()));
}

QString PictureObject::source() const { return d ? d->source : QString(); }

QJsonObject PictureObject::toJson() const
{
    if (isNull())
        return {};
    // A picture loaded from a file is stored only by its path and is loaded again by fromJson.
    if (!d->source.isEmpty())
        return QJsonObject{{QStringLiteral("file"), d->source}};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    d->image.save(&buffer, "PNG");
    // Other pictures are embedded as base64 PNG; "type" and "ratio" are written only when they
    // differ from bitmap and 1.
    QJsonObject json{{QStringLiteral("png"), QString::fromLatin1(png.toBase64())}};
    if (d->type != Type::Bitmap)
        json.insert(QStringLiteral("type"), typeName(d->type));
    if (d->image.devicePixelRatio() != 1.0)
        json.insert(QStringLiteral("ratio"), d->image.devicePixelRatio());
    return json;
}

bool PictureObject::fromJson(const QJsonObject &json, PictureObject *picture)
{
    // An empty object is what toJson writes for a null picture, so it reads back as a null picture
    // with success.
    if (json.isEmpty()) {
        *picture = PictureObject();
        return true;
    }
    PictureObject p;
    if (json.value(QStringLiteral("file")).isString()) {
        // Drawn pictures are rendered for the densest screen, so that a
        // stored design stays sharp at 200 %; the logical size is the same.
        const qreal ratio = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? qGuiApp->devicePixelRatio() : 1.0;
        p = load(json.value(QStringLiteral("file")).toString(), {}, ratio);
    } else if (json.value(QStringLiteral("png")).isString()) {
        const QByteArray data = QByteArray::fromBase64(json.value(QStringLiteral("png")).toString().toLatin1());
        Type type = Type::Bitmap;
        // A missing "type" means bitmap; an unknown name, "none" included, fails the whole read.
        if (json.contains(QStringLiteral("type")) && !typeFromName(json.value(QStringLiteral("type")).toString(), &type))
            return false;
        QImage image = QImage::fromData(data, "PNG");
        // A missing ratio reads as 1.0; zero or a negative ratio is refused.
        const double ratio = json.value(QStringLiteral("ratio")).toDouble(1.0);
        if (ratio <= 0)
            return false;
        image.setDevicePixelRatio(ratio);
        p = fromImage(image, type);
    } else {
        return false;
    }
    // A missing file or undecodable PNG data gives a null picture, which fails the read and leaves
    // *picture as it was.
    if (p.isNull())
        return false;
    *picture = p;
    return true;
}

} // namespace Platform
