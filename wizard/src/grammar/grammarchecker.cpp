// SPDX-License-Identifier: MIT
#include "grammarchecker.h"
#include "grammarchecker_p.h"

#include <algorithm>
#include <memory>

using namespace GrammarCheckerDetail;

namespace GrammarCheckerDetail {

// Captures nest: the handler already installed on this thread is saved and then restored by the
// destructor.
MessageCapture::MessageCapture(QString *messages)
{
    // The previous data can only be read by setting new data; the next call at once replaces both
    // the handler and its data.
    m_previousData = lg_error_set_handler_data(nullptr);
    m_previous = lg_error_set_handler(&MessageCapture::handle, messages);
}

MessageCapture::~MessageCapture()
{
    lg_error_set_handler(m_previous, const_cast<void *>(m_previousData));
}

// With a null messages pointer, as check() and the destructor pass, every message is swallowed.
// Otherwise each warning or worse is appended trimmed, one per line.
void MessageCapture::handle(lg_errinfo *error, void *data)
{
    // Warnings and worse explain a failure; information and debugging
    // output is dropped.
    auto *messages = static_cast<QString *>(data);
    if (!messages || !error || !error->text || error->severity > lg_Warn)
        return;
    if (!messages->isEmpty())
        messages->append(u'\n');
    messages->append(QString::fromUtf8(error->text).trimmed());
}

// Example: for "é!" the UTF-8 bytes are C3 A9 21, so the index is [0, 0, 1, 2]: both bytes of é
// map to unit 0, and the end entry is the text size.
QList<qsizetype> utf16IndexOfBytes(const QString &text, const QByteArray &utf8)
{
    QList<qsizetype> index;
    index.reserve(utf8.size() + 1);
    qsizetype unit = 0;
    for (qsizetype byte = 0; byte < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8.at(byte));
        // The sequence length is read from the lead byte, following UTF-8.
        const qsizetype length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The bound on byte stops a sequence cut short at the end from reading past the data.
        for (qsizetype i = 0; i < length && byte < utf8.size(); ++i, ++byte)
            index.append(unit);
        // A character beyond the basic plane is two UTF-16 units.
        unit += length == 4 ? 2 : 1;
    }
    // A word's end offset can equal the byte count; this entry maps it to the text's end.
    index.append(text.size());
    return index;
}

} // namespace GrammarCheckerDetail

namespace {

// With these deleters, every early return in check() frees whatever the parser has already
// allocated.
struct OptionsDeleter
{
    void operator()(Parse_Options_s *options) const { parse_options_delete(options); }
};
struct SentenceDeleter
{
    void operator()(Sentence_s *sentence) const { sentence_delete(sentence); }
};
struct LinkageDeleter
{
    void operator()(Linkage_s *linkage) const { linkage_delete(linkage); }
};

// The linkage includes the parser's boundary pseudo-words; they are never reported as words left
// out.
bool isWall(const char *word)
{
    return word && (qstrcmp(word, "LEFT-WALL") == 0 || qstrcmp(word, "RIGHT-WALL") == 0);
}

QList<TextSpan> unlinkedWords(Linkage linkage, const QList<qsizetype> &utf16Index)
{
    const size_t wordCount = linkage_get_num_words(linkage);
    QList<bool> linked(qsizetype(wordCount), false);
    const size_t linkCount = linkage_get_num_links(linkage);
    for (size_t link = 0; link < linkCount; ++link) {
        // Both ends of each link are marked; any word no link touches is unlinked.
        linked[qsizetype(linkage_get_link_lword(linkage, link))] = true;
        linked[qsizetype(linkage_get_link_rword(linkage, link))] = true;
    }

    QList<TextSpan> spans;
    // Byte offsets are clamped to the end entry, so a lookup can never run past the index.
    const qsizetype lastByte = utf16Index.size() - 1;
    for (size_t word = 0; word < wordCount; ++word) {
        if (linked[qsizetype(word)] || isWall(linkage_get_word(linkage, word)))
            continue;
        const qsizetype startByte = std::min(qsizetype(linkage_get_word_byte_start(linkage, word)), lastByte);
        const qsizetype endByte = std::min(qsizetype(linkage_get_word_byte_end(linkage, word)), lastByte);
        const TextSpan span{utf16Index.at(startByte), utf16Index.at(endByte) - utf16Index.at(startByte)};
        // A word the parser splits ("don't") may leave several parts out;
        // the reader sees the word once.
        if (span.length <= 0)
            continue;
        // Overlapping spans merge: a previous {5, 5} followed by {8, 4} becomes {5, 7}.
        if (!spans.isEmpty() && spans.constLast().end() > span.start) {
            TextSpan &last = spans.last();
            last.length = std::max(last.end(), span.end()) - last.start;
            continue;
        }
        spans.append(span);
    }
    return spans;
}

} // namespace

GrammarChecker::GrammarChecker(const QString &language)
    : d(std::make_unique<GrammarCheckerPrivate>())
{
    // While loading, the library's messages go into loadError.
    const MessageCapture capture(&d->loadError);
    d->dictionary = dictionary_create_lang(language.toUtf8().constData());
    if (d->dictionary) {
        // A successful load discards any warnings gathered, so loadError() is empty exactly when
        // there is a dictionary.
        d->loadError.clear();
    } else if (d->loadError.isEmpty()) {
        // This message is used only when the library failed without saying why.
        d->loadError = QStringLiteral("No Link Grammar dictionary for the language \"%1\"").arg(language);
    }
}

GrammarChecker::~GrammarChecker()
{
    if (d->dictionary) {
        const MessageCapture capture;
        dictionary_delete(d->dictionary);
    }
}

const GrammarChecker &GrammarChecker::english()
{
    // A function-local static is initialised once, even when threads race to make the first call,
    // and is destroyed at exit.
    static const GrammarChecker checker(QStringLiteral("en"));
    return checker;
}

bool GrammarChecker::hasDictionary() const
{
    return d->dictionary != nullptr;
}

QString GrammarChecker::loadError() const
{
    return d->loadError;
}

int GrammarChecker::timeLimitSeconds() const
{
    return d->timeLimitSeconds;
}

void GrammarChecker::setTimeLimitSeconds(int seconds)
{
    // Zero or negative values become 1 second.
    d->timeLimitSeconds = std::max(1, seconds);
}

GrammarCheck GrammarChecker::check(const QString &sentence) const
{
    GrammarCheck result;
    // Without a dictionary the default verdict, NotChecked, is returned.
    if (!d->dictionary)
        return result;
    if (sentence.trimmed().isEmpty()) {
        result.verdict = GrammarCheck::Verdict::Linked;
        return result;
    }

    // A silent capture for this call: the handler is kept per thread, and the options below belong
    // to this call alone, so concurrent checks do not share state.
    const MessageCapture capture;
    const std::unique_ptr<Parse_Options_s, OptionsDeleter> options(parse_options_create());
    parse_options_set_verbosity(options.get(), 0);
    // Guessed spellings would hide the very words that break a sentence.
    parse_options_set_spell_guess(options.get(), 0);
    parse_options_set_max_parse_time(options.get(), d->timeLimitSeconds);
    // The same text gets the same answer every time.
    parse_options_set_repeatable_rand(options.get(), true);
    parse_options_set_linkage_limit(options.get(), 100);
    // A complete linkage if there is one; otherwise the linkage that leaves
    // the fewest words out.
    parse_options_set_min_null_count(options.get(), 0);

    const QByteArray utf8 = sentence.toUtf8();
    const std::unique_ptr<Sentence_s, SentenceDeleter> parsed(sentence_create(utf8.constData(), d->dictionary));
    // A sentence that cannot be created or split yields NotChecked, like a missing dictionary.
    if (!parsed || sentence_split(parsed.get(), options.get()) != 0)
        return result;
    // Once every word may be left out, some linkage should exist, so zero linkages is read as
    // giving up.
    parse_options_set_max_null_count(options.get(), sentence_length(parsed.get()));

    const int linkages = sentence_parse(parsed.get(), options.get());
    if (linkages <= 0) {
        result.verdict = GrammarCheck::Verdict::TimedOut;
        return result;
    }
    if (sentence_null_count(parsed.get()) == 0) {
        result.verdict = GrammarCheck::Verdict::Linked;
        return result;
    }
    // Out of time, the parser may settle for more unlinked words than the
    // sentence has: nothing trustworthy to show.
    if (parse_options_resources_exhausted(options.get())) {
        result.verdict = GrammarCheck::Verdict::TimedOut;
        return result;
    }

    // Linkage 0 is taken as the best linkage.
    const std::unique_ptr<Linkage_s, LinkageDeleter> best(linkage_create(0, parsed.get(), options.get()));
    if (!best) {
        result.verdict = GrammarCheck::Verdict::TimedOut;
        return result;
    }
    result.verdict = GrammarCheck::Verdict::Unlinked;
    // The spans index the sentence exactly as it was passed in, not the byte form.
    result.unlinkedWords = unlinkedWords(best.get(), utf16IndexOfBytes(sentence, utf8));
    return result;
}
