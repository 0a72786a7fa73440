// SPDX-License-Identifier: MIT
#include "basiccomposer.h"
#include "dictionarypaths.h"
#include "knownwords.h"
#include "sentencebanks.h"
#include "spellchecker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Maps each span back to its substring, so rows compare words rather than offsets.
QStringList wordsOf(const QString &text, const QList<WordSpan> &spans)
{
    QStringList words;
    for (const WordSpan &span : spans)
        words << text.mid(span.start, span.length);
    return words;
}

// Sets HOME for its lifetime and restores the saved value when destroyed, so a test that stops
// early at a failed check still puts it back.
class HomeOverride
{
public:
    explicit HomeOverride(const QString &home) : m_old(qgetenv("HOME")) { qputenv("HOME", home.toLocal8Bit()); }
    ~HomeOverride() { qputenv("HOME", m_old); }

private:
    QByteArray m_old;
};

} // namespace

class TestSpellChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The application name, HOME and test mode are set before the first SpellChecker is made,
        // so the personal dictionary path resolves under the temporary home and not the real one.
        // A missing system dictionary stops the whole run here.
        QCoreApplication::setApplicationName(u"Quillora"_s);
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(SpellChecker().hasDictionary(), "hunspell-en-us is not installed");
    }

    // init runs before every test function; deleting the personal dictionary keeps words added by
    // one test from passing in the next.
    void init() { QFile::remove(SpellChecker::personalDictionaryPath()); }

    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        // Word rules: an apostrophe inside a word is kept, and one closing a plural is dropped.
        // Hyphens and dots split words, tokens with digits or underscores and single letters are
        // skipped, and Chinese characters and punctuation separate English words.
        QTest::newRow("apostrophes inside a word") << u"I don't know it’s late"_s
                                                   << QStringList{u"don't"_s, u"know"_s, u"it’s"_s, u"late"_s};
        QTest::newRow("apostrophe closing a plural") << u"my parents' house"_s
                                                     << QStringList{u"my"_s, u"parents"_s, u"house"_s};
        QTest::newRow("hyphens and dots separate") << u"well-known VB.NET"_s
                                                   << QStringList{u"well"_s, u"known"_s, u"VB"_s, u"NET"_s};
        QTest::newRow("codes with digits are skipped") << u"Win10 and 3ds Max2 snake_case"_s
                                                       << QStringList{u"and"_s};
        QTest::newRow("single letters are skipped") << u"I use C# a lot"_s << QStringList{u"use"_s, u"lot"_s};
        QTest::newRow("Chinese separates English words") << u"我是Amy，來自Taipei。"_s
                                                         << QStringList{u"Amy"_s, u"Taipei"_s};
        QTest::newRow("line breaks and quotes") << u"\"Never give up\"\r\nThanks."_s
                                                << QStringList{u"Never"_s, u"give"_s, u"up"_s, u"Thanks"_s};
        QTest::newRow("accented letters belong to the word") << u"a café résumé"_s
                                                             << QStringList{u"café"_s, u"résumé"_s};
    }

    void words()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(wordsOf(text, SpellChecker::words(text)), words);
    }

    void flagsMisspeltWordsAndSuggests()
    {
        SpellChecker checker;
        const QString text = u"I am a self-startr who allways finishes the job."_s;
        // The hyphen splits the first slip, so only its misspelt half is flagged.
        QCOMPARE(wordsOf(text, checker.misspelt(text)), (QStringList{u"startr"_s, u"allways"_s}));
        const QStringList suggestions = checker.suggestions(u"allways"_s);
        QVERIFY(suggestions.contains(u"always"_s));
        // Suggestions are capped at five by default, and at the given count when one is passed.
        QVERIFY(suggestions.size() <= 5);
        QVERIFY(checker.suggestions(u"communication"_s, 2).size() <= 2);
        // Capitals at the start of a sentence and in names are fine.
        QVERIFY(checker.isCorrect(u"Thanks"_s));
        QVERIFY(checker.isCorrect(u"English"_s));
    }

    // Everything the wizard writes by itself, and every name its steps offer,
    // passes: a result nobody has typed into shows no underline.
    void composedSentencesPass()
    {
        SpellChecker checker;
        // With the wizard's known words added, every sentence-bank text and the known words
        // themselves must pass; a failure prints the flagged words and the text they came from.
        checker.addKnown(KnownWords::fromSteps());
        QStringList texts{SentenceBanks::closingOpening(), SentenceBanks::pressureGroup(),
                          QString::fromUtf16(SentenceBanks::TimeSayingIntro),
                          QString::fromUtf16(SentenceBanks::TimeSaying),
                          QString::fromUtf16(SentenceBanks::TimePrinciple)};
        for (int trait = 0; trait < SentenceBanks::PersonalityTraitCount; ++trait) {
            for (const auto &entry : SentenceBanks::personality(trait).entries())
                texts << entry.text;
        }
        for (const auto &entry : SentenceBanks::closing().entries())
            texts << entry.text;
        texts << KnownWords::fromSteps();
        for (const QString &text : texts)
            QVERIFY2(checker.misspelt(text).isEmpty(),
                     qPrintable(wordsOf(text, checker.misspelt(text)).join(u", "_s) + u" in: "_s + text));
    }

    // The user's own name and school pass, however they are written.
    void knownNamesPass()
    {
        SpellChecker checker;
        const QString text = u"My name is Hsiao-Wen Tseng. I study at Kaohsiung Medical University."_s;
        // The names fail before they are known. The school answer holds a Chinese and an English
        // name separated by a comma; once the answers are added, the whole text passes, and the
        // surname passes in capitals too.
        QVERIFY(!checker.misspelt(text).isEmpty());
        BasicAnswers answers;
        answers.name = u"Hsiao-Wen Tseng"_s;
        answers.school = u"高雄醫學大學,Kaohsiung Medical University"_s;
        checker.addKnown(KnownWords::fromAnswers(answers));
        QCOMPARE(wordsOf(text, checker.misspelt(text)), QStringList());
        QVERIFY(checker.isCorrect(u"TSENG"_s));
    }

    // A word added after a last line without its line end still gets a line
    // of its own, and both words pass in later runs.
    void personalWordOnItsOwnLine()
    {
        const QString path = SpellChecker::personalDictionaryPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written without a trailing line end, so addToPersonal must start a new line before the
        // added word, giving two lines in the file.
        file.write("Zorblax");
        file.close();
        SpellChecker checker;
        QVERIFY(checker.isCorrect(u"Zorblax"_s));
        QVERIFY(checker.addToPersonal(u"Quillora"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Zorblax\nQuillora\n"));
        file.close();
        SpellChecker later;
        QVERIFY(later.isCorrect(u"Zorblax"_s));
        QVERIFY(later.isCorrect(u"Quillora"_s));
    }

    // A huge personal dictionary is read only as far as its newest words.
    void hugePersonalDictionaryIsCapped()
    {
        // Builds a distinct word for each number: a fixed prefix, then four base-26 letters with
        // the least significant first, so word(27) is zqbbaa.
        const auto word = [](int n) {
            QString w = u"zq"_s;
            for (int i = 0; i < 4; ++i, n /= 26)
                w += QChar(u'a' + n % 26);
            return w;
        };
        const QString path = SpellChecker::personalDictionaryPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Five thousand words more than the limit are written, and only the last PersonalWordLimit
        // are loaded. The word at count minus the limit is the first one accepted, and the word
        // before it is rejected.
        const int count = SpellChecker::PersonalWordLimit + 5000;
        for (int i = 0; i < count; ++i)
            file.write(word(i).toUtf8() + '\n');
        file.close();
        SpellChecker checker;
        QVERIFY(!checker.isCorrect(word(0)));
        QVERIFY(!checker.isCorrect(word(count - SpellChecker::PersonalWordLimit - 1)));
        QVERIFY(checker.isCorrect(word(count - SpellChecker::PersonalWordLimit)));
        QVERIFY(checker.isCorrect(word(count - 1)));
    }

    // ignore affects only this checker: a new checker still rejects the word, and no personal
    // dictionary file is written.
    void ignoredWordsPassForTheCheckerOnly()
    {
        SpellChecker checker;
        QVERIFY(!checker.isCorrect(u"Quillora"_s));
        checker.ignore(u"Quillora"_s);
        QVERIFY(checker.isCorrect(u"Quillora"_s));
        QVERIFY(!SpellChecker().isCorrect(u"Quillora"_s));
        QVERIFY(!QFile::exists(SpellChecker::personalDictionaryPath()));
    }

    void personalDictionaryLastsBetweenRuns()
    {
        {
            // The checker is destroyed before the file is read and a new checker is built, so the
            // later passes can only come from the file, which holds one word per line in the order
            // added.
            SpellChecker checker;
            QVERIFY(checker.addToPersonal(u"Quillora"_s));
            QVERIFY(checker.addToPersonal(u"Lumora"_s));
            QVERIFY(checker.isCorrect(u"Quillora"_s));
        }
        QFile file(SpellChecker::personalDictionaryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Quillora\nLumora\n"));
        SpellChecker later;
        QVERIFY(later.isCorrect(u"Quillora"_s));
        QVERIFY(later.isCorrect(u"Lumora"_s));
        QVERIFY(!later.isCorrect(u"Fennick"_s));
    }

    void unwritablePersonalDictionaryFails()
    {
        // A home that is a file: no folder can be made under it.
        const QString notADirectory = QDir(m_home.path()).filePath(u"plain-file"_s);
        QFile plain(notADirectory);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // With HOME pointing at a plain file, the folder for personal.dic cannot be made, so
        // addToPersonal fails and names the file in its detail.
        HomeOverride home(notADirectory);
        SpellChecker checker;
        const auto added = checker.addToPersonal(u"Quillora"_s);
        QVERIFY(!added);
        QVERIFY(added.failure().detail.contains(u"personal.dic"_s));
        QVERIFY(checker.isCorrect(u"Quillora"_s)); // for this run all the same
    }

    void withoutDictionaryEverythingPasses()
    {
        QTemporaryDir empty;
        // The checker is built after the DictionaryPaths object that names only an empty folder,
        // and hasDictionary confirms it found none. Then nothing is flagged, every word passes and
        // no suggestions come back.
        DictionaryPaths paths({empty.path()});
        SpellChecker checker;
        QVERIFY(!checker.hasDictionary());
        QVERIFY(checker.misspelt(u"Thiss is allways rong."_s).isEmpty());
        QVERIFY(checker.isCorrect(u"rong"_s));
        QVERIFY(checker.suggestions(u"rong"_s).isEmpty());
        // addKnown and ignore can still be called without a dictionary; nothing is asserted after
        // them.
        checker.addKnown({u"Amy Lin"_s});
        checker.ignore(u"rong"_s);
    }

private:
    // Lives as long as the test object, so the HOME set in initTestCase points at an existing
    // folder for every test.
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(TestSpellChecker)
#include "tst_spellchecker.moc"
