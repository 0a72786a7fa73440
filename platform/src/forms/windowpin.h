// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

#include <QObject>
#include <QPoint>

class QWidget;

namespace Platform {

// Keeps a window that cannot be moved where the program put it: whatever
// moves it once it is shown (a drag on its title bar, the window manager's
// keyboard move) is undone. Owned by the window it holds.
class PLATFORM_EXPORT WindowPin : public QObject
{
    Q_OBJECT

public:
    static void attach(QWidget *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowPin(QWidget *window);

    QWidget *m_window;
    QPoint m_place;
};

} // namespace Platform
