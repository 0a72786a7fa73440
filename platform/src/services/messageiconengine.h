// SPDX-License-Identifier: MIT
#pragma once

#include "messageservice.h"

#include <QIconEngine>

class QPainter;

namespace Platform {

// The four icons of the message boxes, drawn as shapes at whatever size and
// pixel ratio the box asks for, so that they stay crisp at 200 %: an amber
// triangle with "!" (warning), a red disc with a cross (error), a blue disc
// with "i" (information) and a blue-green disc with "?" (question).
class PLATFORM_EXPORT MessageIconEngine : public QIconEngine
{
public:
    explicit MessageIconEngine(MessageIcon icon);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

    // Draws the icon into box (its largest centred square).
    static void paintIcon(QPainter &painter, const QRectF &box, MessageIcon icon);

private:
    MessageIcon m_icon;
};

} // namespace Platform
