// SPDX-License-Identifier: MIT
#pragma once

#include "grammarchecker.h"

#include <link-grammar/link-includes.h>

#include <QByteArray>
#include <QList>
#include <QString>

// The parser's C handles, and what is needed to speak to it quietly.
class GrammarCheckerPrivate
{
public:
    Dictionary dictionary = nullptr;
    QString loadError;
    int timeLimitSeconds = 3;
};

namespace GrammarCheckerDetail {

// While alive, the parser's messages on this thread go to messages (or
// nowhere) instead of stdout and stderr. The parser keeps its handler per
// thread, so a worker thread needs one of its own.
class MessageCapture
{
public:
    explicit MessageCapture(QString *messages = nullptr);
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

private:
    static void handle(lg_errinfo *error, void *data);

    lg_error_handler m_previous = nullptr;
    const void *m_previousData = nullptr;
};

// For each byte of the UTF-8 form of text, the UTF-16 index of the character
// it belongs to; one more entry for the end. The parser speaks of bytes.
QList<qsizetype> utf16IndexOfBytes(const QString &text, const QByteArray &utf8);

} // namespace GrammarCheckerDetail
