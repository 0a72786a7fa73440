// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One sentence of composed English and what it means in Traditional Chinese.
// While composing, the English keeps the spaces (and line breaks) its
// fragments carry; the gloss is plain Chinese.
struct ComposedSentence
{
    QString english;
    QString gloss;

    bool operator==(const ComposedSentence &other) const = default;
};

// Composed prose as the sentences it was built from, so that the result
// window can show a reading beside each sentence. The plain English is the
// sentences joined as composed and typeset: exactly the text the composers
// always wrote.
class ComposedText
{
public:
    ComposedText() = default;

    // Starts a new sentence.
    void add(const QString &english, const QString &gloss);
    void add(const QList<ComposedSentence> &sentences);
    // Continues the last sentence (starts one when there is none).
    void extend(const QString &english, const QString &gloss = {});
    // A line break (CR LF) of its own, with nothing to gloss.
    void addLineBreak();
    // The other's sentences after these, with an empty line between when
    // both have text. Used to put paragraphs together.
    void appendParagraph(const ComposedText &other);
    // Takes characters off the front of the English, across sentences, as
    // the composers trim a text they have built.
    void removeLeading(qsizetype count);
    void clear() { m_pieces.clear(); }

    bool isEmpty() const { return m_pieces.isEmpty(); }
    // As composed: fragments with their own spaces and line breaks.
    const QList<ComposedSentence> &pieces() const { return m_pieces; }
    QList<ComposedSentence> &pieces() { return m_pieces; }
    // The English joined as composed, before typesetting.
    QString rawEnglish() const;
    // The plain English: the joined fragments typeset.
    QString text() const;
    // The sentences as the page reads them: each English typeset on its own,
    // and line breaks and fragments without words left out.
    QList<ComposedSentence> sentences() const;

    // A reading with the user's words filled in as they were typed: %1 to %9
    // of the pattern take the words in one pass, so that a "%" a user typed
    // stays as it is. Where a Latin letter or digit meets a Chinese
    // character a space parts them, as Chinese text is set beside English.
    static QString reading(const QString &pattern, const QStringList &words);
    // A list the way a Chinese sentence writes it: "A、B和C".
    static QString readingList(const QStringList &items);

private:
    QList<ComposedSentence> m_pieces;
};
