#pragma once

#include "platform_export.h"

#include <QObject>
#include <QString>

class QSvgRenderer;
class QWidget;

namespace Platform {

// A window's full-window picture, drawn on every paint of the window rather
// than kept as a bitmap, so that SVG artwork is rendered at the device pixel
// ratio of the screen the window is on (crisp at 200 %). A bitmap picture is
// drawn at its own pixel size. Owned by the window it paints.
class PLATFORM_EXPORT WindowBackground : public QObject
{
    Q_OBJECT

public:
    // Attaches the picture to window; false when the file cannot be read.
    static bool attach(QWidget *window, const QString &picture);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowBackground(QWidget *window, const QString &picture);

    QWidget *m_window;
    QSvgRenderer *m_svg = nullptr;
    QString m_bitmap;
};

} // namespace Platform
