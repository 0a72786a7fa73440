// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace Platform {

class RenderedSvg;

// A window's full-window picture. SVG artwork is drawn at the device pixel
// ratio of the screen the window is on (crisp at 200 %) and drawn again only
// when that ratio or the window's size changes. A bitmap picture is drawn at
// its own pixel size. Owned by the window it paints.
class PLATFORM_EXPORT WindowBackground : public QObject
{
    Q_OBJECT

public:
    // Attaches the picture to window; false when the file cannot be read.
    static bool attach(QWidget *window, const QString &picture);

    ~WindowBackground() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowBackground(QWidget *window, const QString &picture);

    QWidget *m_window;
    std::unique_ptr<RenderedSvg> m_svg;
    QString m_bitmap;
};

} // namespace Platform
