// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

namespace Tactora {

class Pressel;

// What a screen reader learns of a button: that it is a push button, its
// caption without the access-key ampersands, and that it can be pressed.
class PresselAccessible : public QAccessibleWidget
{
public:
    explicit PresselAccessible(Pressel *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // Makes Qt's accessibility layer describe every button this way.
    static void install();
    // "&Save && Quit" reads "Save & Quit".
    static QString plainCaption(const QString &caption);

private:
    Pressel *button() const;
};

} // namespace Tactora
