// SPDX-License-Identifier: MIT
#include "messagerecorder.h"

using namespace Platform;

// The handler captures this, so it must be removed by the destructor before the recorder is gone.
MessageRecorder::MessageRecorder()
{
    MessageService::setHandler([this](const MessageRequest &request) {
        m_messages.append(request);
        // Queued answers go out first in, first out, one per box; when none are left, a Yes/No box
        // gets Yes and any other box Ok.
        if (!m_answers.empty()) {
            const MessageAnswer answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    });
}

MessageRecorder::~MessageRecorder()
{
    MessageService::setHandler({});
}

void MessageRecorder::queueAnswer(MessageAnswer answer)
{
    m_answers.push_back(answer);
}
