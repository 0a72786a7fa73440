// SPDX-License-Identifier: MIT
#pragma once

#include "composedtext.h"
#include "pagereadings.h"

#include <QString>

// What keeps a composed text from being read sentence by sentence: the
// first sentence the result window would show without a reading, or a note
// when the sentences do not make the text. Empty when every sentence of the
// text carries its reading.
inline QString sentenceWithoutReading(const QString &text, const ComposedText &composed)
{
    if (composed.text() != text)
        return QStringLiteral("(the sentences make another text: %1)").arg(composed.text());
    for (const PageSentence &sentence : PageReadings::align(text, composed.sentences())) {
        if (!sentence.english.isEmpty() && (sentence.changed || sentence.gloss.trimmed().isEmpty()))
            return sentence.english;
    }
    return {};
}
