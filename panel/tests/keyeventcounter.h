// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QObject>

// Counts the events of one type that reach the object it filters, and lets
// each of them pass on: whether a key the panel handled still reached its window.
class KeyEventCounter : public QObject
{
public:
    explicit KeyEventCounter(QEvent::Type type) : m_type(type) {}

    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++m_count;
        return false;
    }

private:
    QEvent::Type m_type;
    int m_count = 0;
};
