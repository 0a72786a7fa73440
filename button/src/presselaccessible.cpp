// SPDX-License-Identifier: MIT
#include "presselaccessible.h"

#include "pressel.h"
#include "pressel_p.h"

namespace Tactora {

namespace {

// Qt calls this factory for the widgets it describes. It answers only when the class name is
// "Tactora::Pressel" and the object really casts to Pressel. For anything else it returns null, so
// Qt can fall back to other factories or its own interfaces.
QAccessibleInterface *createInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("Tactora::Pressel")) {
        if (auto *button = qobject_cast<Pressel *>(object))
            return new PresselAccessible(button);
    }
    return nullptr;
}

} // namespace

PresselAccessible::PresselAccessible(Pressel *button) : QAccessibleWidget(button, QAccessible::Button) {}

Pressel *PresselAccessible::button() const
{
    return static_cast<Pressel *>(widget());
}

void PresselAccessible::install()
{
    // The function-local static runs the lambda once, so repeated install calls register the
    // factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QString PresselAccessible::plainCaption(const QString &caption)
{
    QString plain;
    plain.reserve(caption.size());
    // A lone ampersand is dropped, and a trailing one too. For "a&&&b", the first pair yields "&",
    // the third ampersand is skipped because 'b' follows it, and the result is "a&b".
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            // A doubled ampersand shows one; a single one only marks the key.
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                plain += caption.at(++i);
            continue;
        }
        plain += caption.at(i);
    }
    return plain;
}

QString PresselAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        // An explicit accessible name wins. Only when it is empty does the caption, stripped of
        // its ampersands, stand in.
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? plainCaption(button()->caption()) : name;
    }
    case QAccessible::Accelerator:
        // Only the first access key is announced, as "Alt+" and that key. A button without keys
        // reports an empty accelerator.
        return PresselInternals::accessKeys(*button()).isEmpty() ? QString()
                                                : QStringLiteral("Alt+") + PresselInternals::accessKeys(*button()).left(1);
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State PresselAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // Pressed and hot-tracked come from the button's own state, not from what the base class reads
    // off the widget.
    s.pressed = PresselInternals::state(*button()).isPressed;
    s.hotTracked = PresselInternals::state(*button()).isMouseOver;
    return s;
}

QStringList PresselAccessible::actionNames() const
{
    // The press action is listed first, ahead of the base class's actions.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void PresselAccessible::doAction(const QString &actionName)
{
    // A press on a disabled button, like any other action, falls through to the base class instead
    // of clicking.
    if (actionName == pressAction() && widget()->isEnabled())
        PresselInternals::pressByAccessibility(*button());
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace Tactora
