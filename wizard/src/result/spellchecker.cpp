// SPDX-License-Identifier: MIT
#include "spellchecker.h"

#include "wizardlog.h"

#include <hunspell/hunspell.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

// A function-local static, so the list exists before any setter runs; while it is empty the
// default directories apply.
QStringList &pathOverride()
{
    static QStringList paths;
    return paths;
}

// Letters of the Latin alphabets, accented ones included; other scripts
// (Chinese above all) are not English words and separate them.
bool isLatinLetter(QChar c)
{
    // 0x024F ends Latin Extended-B, so Basic Latin, Latin-1 Supplement and Latin Extended-A and B
    // count; isLetter keeps their digits and signs out.
    return c.unicode() <= 0x024F && c.isLetter();
}

bool isApostrophe(QChar c)
{
    // The straight apostrophe and U+2019, the right single quotation mark typed as an apostrophe.
    return c == u'\'' || c == u'\u2019';
}

// A word touching one of these belongs to a code or a name with digits.
bool joinsCode(QChar c)
{
    return c.isDigit() || c == u'_';
}

} // namespace

QStringList SpellChecker::dictionaryPaths()
{
    if (!pathOverride().isEmpty())
        return pathOverride();
    return {u"/usr/share/hunspell"_s, u"/usr/share/myspell/dicts"_s};
}

void SpellChecker::setDictionaryPaths(const QStringList &paths)
{
    pathOverride() = paths;
}

QString SpellChecker::personalDictionaryPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"personal.dic"_s);
}

SpellChecker::SpellChecker(const QString &language)
{
    // The first directory holding both files wins; one holding just one of them is passed over.
    for (const QString &directory : dictionaryPaths()) {
        const QDir dir(directory);
        const QString aff = dir.filePath(language + u".aff"_s);
        const QString dic = dir.filePath(language + u".dic"_s);
        if (QFileInfo::exists(aff) && QFileInfo::exists(dic)) {
            m_dictionary = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                                      QFile::encodeName(dic).constData());
            break;
        }
    }
    // Without a dictionary the personal words are not read either: every word then passes and
    // nothing is accepted.
    if (!m_dictionary) {
        qCInfo(wizardLog) << "no" << language << "dictionary in" << dictionaryPaths()
                          << "- the result page is not spell-checked";
        return;
    }
    // Hunspell reports the encoding declared by the .aff file; only a case-insensitive "UTF-8"
    // takes the direct path in encode and decode.
    m_utf8 = QString::fromStdString(m_dictionary->get_dict_encoding()).compare(u"UTF-8"_s, Qt::CaseInsensitive) == 0;

    for (const QString &word : personalWords())
        accept(word);
}

QStringList SpellChecker::personalWords()
{
    QFile personal(personalDictionaryPath());
    if (!personal.open(QIODevice::ReadOnly))
        return {};
    // The words are appended, so the newest are at the end: only the end of
    // a large file is read, and of that the last lines.
    constexpr qint64 ReadLimit = qint64(PersonalWordLimit) * 64;
    // With the limit of 10000 words this reads 640000 bytes, 64 bytes for each word kept.
    const qint64 size = personal.size();
    const bool cut = size > ReadLimit;
    if (cut && !personal.seek(size - ReadLimit))
        return {};
    QList<QByteArray> lines = personal.read(ReadLimit).split('\n');
    // A read that starts after a seek most likely starts inside a line, so that partial line is
    // dropped.
    if (cut && !lines.isEmpty())
        lines.removeFirst(); // begins inside a line
    QStringList words;
    // Walking back from the last line keeps the newest non-empty lines up to the limit; prepending
    // restores file order.
    for (qsizetype i = lines.size() - 1; i >= 0 && words.size() < PersonalWordLimit; --i) {
        // trimmed() also strips a "\r" left by Windows line ends.
        const QString word = QString::fromUtf8(lines.at(i)).trimmed();
        if (!word.isEmpty())
            words.prepend(word);
    }
    if (cut || words.size() >= PersonalWordLimit)
        qCInfo(wizardLog) << "the personal dictionary is large: only its last" << words.size() << "words are read";
    return words;
}

SpellChecker::~SpellChecker() = default;

std::string SpellChecker::encode(QStringView word) const
{
    if (m_utf8)
        return word.toString().toStdString();
    // When Qt does not know the dictionary's encoding by that name, the word is taken as Latin-1
    // instead.
    QStringEncoder encoder(m_dictionary->get_dict_encoding().c_str());
    const QByteArray bytes = encoder.isValid() ? QByteArray(encoder(word)) : word.toLatin1();
    return bytes.toStdString();
}

QString SpellChecker::decode(const std::string &word) const
{
    if (m_utf8)
        return QString::fromStdString(word);
    QStringDecoder decoder(m_dictionary->get_dict_encoding().c_str());
    const QByteArray bytes = QByteArray::fromStdString(word);
    return decoder.isValid() ? QString(decoder(bytes)) : QString::fromLatin1(bytes);
}

bool SpellChecker::isCorrect(QStringView word) const
{
    if (!m_dictionary)
        return true;
    const QString key = word.toString();
    // Cached by exact text, so "Lin" and "LIN" are asked and remembered apart.
    const auto known = m_answers.constFind(key);
    if (known != m_answers.constEnd())
        return known.value();
    // Accepted words match case-folded, so a name accepted as "Amy" passes as "AMY" too; only
    // otherwise is the dictionary asked.
    const bool correct = m_accepted.contains(key.toCaseFolded()) || m_dictionary->spell(encode(word));
    m_answers.insert(key, correct);
    return correct;
}

QStringList SpellChecker::suggestions(const QString &word, int max) const
{
    QStringList result;
    if (!m_dictionary)
        return result;
    // Suggestions stop at max, so a max of zero or less gives none.
    for (const std::string &suggestion : m_dictionary->suggest(encode(word))) {
        if (result.size() >= max)
            break;
        result << decode(suggestion);
    }
    return result;
}

void SpellChecker::accept(const QString &word)
{
    if (!m_dictionary)
        return;
    // Added to the dictionary too, so that suggestions can name it.
    m_dictionary->add(encode(word));
    // Kept case-folded, so isCorrect matches it in any case.
    m_accepted.insert(word.toCaseFolded());
    m_answers.insert(word, true);
}

void SpellChecker::addKnown(const QStringList &phrases)
{
    for (const QString &phrase : phrases) {
        // Phrases are split as texts are, so "VB.NET" adds "VB" and "NET"; single letters and
        // codes such as "Win10" are never added.
        for (const WordSpan &span : words(phrase))
            accept(phrase.mid(span.start, span.length));
    }
    // A word added in one case may now pass in others.
    m_answers.clear();
}

void SpellChecker::ignore(const QString &word)
{
    accept(word);
    // Cached answers for other spellings of the word in other cases could still say false, so all
    // of them are dropped.
    m_answers.clear();
}

Platform::Result<void> SpellChecker::addToPersonal(const QString &word)
{
    // Ignored first, so the word passes for this run even when the file cannot be written.
    ignore(word);
    const QString path = personalDictionaryPath();
    QFile file(path);
    // ReadWrite is needed to read the last byte back; the folder is made first, as the first word
    // may come before it exists.
    bool written = QDir().mkpath(QFileInfo(path).absolutePath())
        && file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered);
    if (written) {
        // On a line of its own, even after a last word without a line end.
        QByteArray line = word.toUtf8() + '\n';
        if (file.size() > 0) {
            char last = '\n';
            written = file.seek(file.size() - 1) && file.getChar(&last);
            // A file ending "amy" without a line end gets "\nlin\n" appended, not "lin\n" glued to
            // "amy".
            if (last != '\n')
                line.prepend('\n');
        }
        // A short write counts as a failure, as does a failed seek or read above.
        written = written && file.write(line) == line.size() && file.flush();
    }
    if (!written)
        return Platform::Result<void>(Platform::HostError::PathFileAccessError, QDir::toNativeSeparators(path));
    return {};
}

bool SpellChecker::isWordPart(QChar c)
{
    return isLatinLetter(c) || isApostrophe(c) || joinsCode(c);
}

QList<WordSpan> SpellChecker::words(QStringView text)
{
    QList<WordSpan> spans;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        // Apostrophes, digits and underscores cannot start a word; only a Latin letter does.
        if (!isLatinLetter(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        // An apostrophe stays only with a letter after it: in "parents'" the run ends before it,
        // in "don't" it is inside.
        while (i < size
               && (isLatinLetter(text[i])
                   || (isApostrophe(text[i]) && i + 1 < size && isLatinLetter(text[i + 1]))))
            ++i;
        // "Win10" is a code: the run "Win" ends at '1', which joins code.
        const bool code = (start > 0 && joinsCode(text[start - 1])) || (i < size && joinsCode(text[i]));
        // Runs of one letter, such as "a" or "I", are never checked.
        if (!code && i - start > 1)
            spans.append({start, i - start});
        // The rest of a code is skipped with it.
        while (code && i < size && (isLatinLetter(text[i]) || joinsCode(text[i])))
            ++i;
    }
    return spans;
}

QList<WordSpan> SpellChecker::misspelt(QStringView text) const
{
    QList<WordSpan> wrong;
    if (!m_dictionary)
        return wrong;
    // Each word goes through isCorrect, so a text checked again asks the dictionary only about new
    // words.
    for (const WordSpan &span : words(text)) {
        if (!isCorrect(text.mid(span.start, span.length)))
            wrong.append(span);
    }
    return wrong;
}
