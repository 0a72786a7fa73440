// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

#include <QImage>
#include <QJsonObject>
#include <QMetaType>
#include <QSharedPointer>
#include <QSizeF>

namespace Platform {

class PictureData;

// A picture as component interfaces pass it: an image with a handle, a type and
// a size in HiMetric. Copies share one picture: a control given a picture
// shares it with the giver.
class PLATFORM_EXPORT PictureObject
{
public:
    // Picture type codes as pictures are stored and passed. Only bitmaps and
    // icons are drawn by the controls; a picture of another type is kept and
    // saved all the same.
    enum class Type { None = 0, Bitmap = 1, Metafile = 2, Icon = 3 };

    PictureObject();
    static PictureObject fromImage(const QImage &image, Type type = Type::Bitmap);
    // An SVG, PNG, BMP, ICO... file or Qt resource. SVGs are rendered at their
    // natural size unless a size in pixels is given, with `ratio` device
    // pixels to a pixel so that they stay sharp on a dense screen. Null when
    // unreadable.
    static PictureObject load(const QString &path, const QSize &pixelSize = {}, qreal ratio = 1.0);

    bool isNull() const;
    // Non-zero for a usable picture.
    quint32 handle() const;
    Type type() const;
    QImage image() const;
    // In pixels of the screen's logical grid, whatever the image's own density.
    QSize sizePixels() const;
    QSizeF sizeHimetric() const;
    // Where the picture was loaded from, so a saved store refers to it instead of copying it.
    QString source() const;

    // {"file": path} for a loaded picture, {"png": base64} for one made in
    // memory; a type other than bitmap is named by "type", a density above
    // one pixel a pixel by "ratio".
    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject &json, PictureObject *picture);

    friend bool operator==(const PictureObject &a, const PictureObject &b) { return a.d == b.d; }

private:
    QSharedPointer<PictureData> d;
};

} // namespace Platform

Q_DECLARE_METATYPE(Platform::PictureObject)
