// SPDX-License-Identifier: MIT
#include "messageboxstyle.h"

#include "messageiconengine.h"

#include <QStyleFactory>

namespace Platform {

// The proxy wraps a Fusion style made by the style factory, so every look this class does not
// override comes from Fusion rather than the platform's native style.
MessageBoxStyle::MessageBoxStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon MessageBoxStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                    const QWidget *widget) const
{
    // Only the four message-box icons are replaced, each by a new engine that draws its shape when
    // painted; any other icon comes from the base style.
    switch (standardIcon) {
    case SP_MessageBoxWarning:
        return QIcon(new MessageIconEngine(MessageIcon::Warning));
    case SP_MessageBoxCritical:
        return QIcon(new MessageIconEngine(MessageIcon::Error));
    case SP_MessageBoxInformation:
        return QIcon(new MessageIconEngine(MessageIcon::Information));
    case SP_MessageBoxQuestion:
        return QIcon(new MessageIconEngine(MessageIcon::Question));
    default:
        break;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

int MessageBoxStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // Box icons are 36 logical pixels square; the engine scales its shapes to whatever size it is
    // given.
    if (metric == PM_MessageBoxIconSize)
        return 36;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int MessageBoxStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                               QStyleHintReturn *returnData) const
{
    // The buttons carry their captions only, as the wizard's buttons do.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    // Every other hint is answered by the wrapped Fusion style.
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// The sheet is set on each box apart from the style object and reaches only QMessageBox, its
// labels and its push buttons. The default button's 2-pixel border takes 1 pixel less padding, so
// it stays the size of the others.
QString MessageBoxStyle::styleSheet()
{
    // The colours of the wizard's windows: white to the gradient panel's pale
    // blue, dark blue-green ink, buttons as the themed buttons draw them.
    return QStringLiteral(
        "QMessageBox { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        "  stop:0 #FFFFFF, stop:1 #DAE9F3); }"
        "QMessageBox QLabel { color: #1E3D4C; background: transparent; }"
        "QMessageBox QPushButton { color: #1E3D4C; min-width: 72px; min-height: 22px;"
        "  padding: 2px 12px; border: 1px solid #86AEBF; border-radius: 4px;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #D8EAF1); }"
        "QMessageBox QPushButton:hover { border-color: #4F9CB6;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #C6E4EC); }"
        "QMessageBox QPushButton:pressed { border-color: #3A849F;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #B9D8E3, stop:1 #E3F1F5); }"
        "QMessageBox QPushButton:focus { border-color: #2F8CA8; }"
        "QMessageBox QPushButton:default { border: 2px solid #2F8CA8; padding: 1px 11px; }");
}

} // namespace Platform
