// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

// Acts inside whatever modal dialog the next click opens, then lets the
// click return: the dialog is rejected if the action left it open. Records
// which dialog it was.
class ModalDriver
{
public:
    using Action = std::function<void(QDialog *)>;
    explicit ModalDriver(Action action = {}) : m_action(std::move(action))
    {
        QTimer::singleShot(0, &m_guard, [this] { poll(); });
    }
    QString opened() const { return m_opened; }

private:
    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (++m_tries < 100)
                QTimer::singleShot(0, &m_guard, [this] { poll(); });
            return;
        }
        m_opened = dialog->objectName();
        QPointer<QDialog> alive(dialog);
        if (m_action)
            m_action(dialog);
        if (alive && alive->isVisible())
            alive->done(QDialog::Rejected);
    }

    QObject m_guard; // pending polls die with the driver
    Action m_action;
    QString m_opened;
    int m_tries = 0;
};
