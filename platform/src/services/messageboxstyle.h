// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace Platform {

// The look of the message boxes, so that they sit beside the themed windows
// as one family: the standard icons drawn as shapes at the box's pixel ratio,
// and (through styleSheet) the windows' pale gradient, ink and rounded
// buttons. Texts, icons and buttons stay what the box was given.
class MessageBoxStyle : public QProxyStyle
{
    Q_OBJECT

public:
    MessageBoxStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

    static QString styleSheet();
};

} // namespace Platform
