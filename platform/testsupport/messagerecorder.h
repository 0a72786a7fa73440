// SPDX-License-Identifier: MIT
#pragma once

#include "messageservice.h"

#include <QList>

#include <deque>

// Stands in for the message boxes while alive: records every box and answers
// it at once, from the queued answers or with OK/Yes.
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    void queueAnswer(Platform::MessageAnswer answer);
    const QList<Platform::MessageRequest> &messages() const { return m_messages; }
    Platform::MessageRequest last() const { return m_messages.isEmpty() ? Platform::MessageRequest{} : m_messages.last(); }
    qsizetype count() const { return m_messages.size(); }
    void clear() { m_messages.clear(); }

private:
    QList<Platform::MessageRequest> m_messages;
    std::deque<Platform::MessageAnswer> m_answers;
};
