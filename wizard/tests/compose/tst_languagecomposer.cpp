// SPDX-License-Identifier: MIT
#include "languagecomposer.h"
#include "readingcheck.h"
#include "wizardrun.h"

#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace LanguageComposer;

// Registers LanguageAnswers with Qt's meta-type system so that QTest::addColumn and QFETCH can
// carry a whole answer set as one data column.
Q_DECLARE_METATYPE(LanguageAnswers)

namespace {

// Builds answers that differ from the defaults only in the four English ratings, given in the
// order listening, reading, speaking and writing. Certificates, scores and other languages keep
// their defaults.
LanguageAnswers skills(int listening, int reading, int speaking, int writing)
{
    LanguageAnswers answers;
    answers.english = {listening, reading, speaking, writing};
    return answers;
}

// Builds answers with only the four rated other languages set, in the order Japanese, German,
// Russian, Spanish. This is the same order as otherLanguageTags(), which dialogListsAndDefaults
// checks.
LanguageAnswers languages(int japanese, int german, int russian, int spanish)
{
    LanguageAnswers answers;
    answers.otherLanguages = {japanese, german, russian, spanish};
    return answers;
}

} // namespace

// Each *_data slot fills a table of answers and expected results. QTest then runs the slot of the
// same name without the suffix once for each row.
class TestLanguageComposer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void composesParagraph_data()
    {
        QTest::addColumn<LanguageAnswers>("answers");
        QTest::addColumn<QString>("expected");

        // An untouched answer set must give a null QString, not an empty paragraph. As
        // dialogListsAndDefaults shows, every rating defaults to the skip entry, and no
        // certificate box is set.
        LanguageAnswers a;
        QTest::newRow("everything at default") << a << QString();

        // The worked examples.
        a = {};
        a.certificates[Toeic] = true;
        a.toeicScore = u"800"_s;
        QTest::newRow("example: TOEIC 800") << a << u"I scored 800 on the TOEIC."_s;
        a = {};
        a.certificates[Ielts] = true;
        QTest::newRow("example: only IELTS") << a << u"I achieved an overall band score of 7.5 on the IELTS."_s;
        QTest::newRow("example: Japanese and Spanish") << languages(Proficient, Skip, Skip, Proficient)
            << u"I speak Japanese and Spanish."_s;
        // Mixed ratings split into two groups. The proficient skills come first, then the average
        // ones, each listed in the order listening, reading, speaking, writing. The TOEFL sentence
        // takes no "also" because it is the only certificate sentence.
        a = skills(Proficient, Average, Average, Proficient);
        a.certificates[Toefl] = true;
        a.toeflScore = u"100"_s;
        QTest::newRow("example: skills and TOEFL 100") << a
            << u"I am confident in my English listening and writing, and my reading and speaking are at a working "
               u"level. I scored 100 on the TOEFL iBT."_s;

        // English level: never higher than the ratings.
        QTest::newRow("level: all proficient") << skills(0, 0, 0, 0) << u"I have a good command of English."_s;
        // Here 0 and 1 act as Proficient and Average, matching the order of ratings() and the row
        // names. One average skill out of four moves only that skill into the working-level half
        // of the sentence.
        QTest::newRow("level: one average") << skills(0, 0, 1, 0)
            << u"I am confident in my English listening, reading and writing, and my speaking is at a working "
               u"level."_s;
        QTest::newRow("level: two average") << skills(1, 0, 1, 0)
            << u"I am confident in my English reading and writing, and my listening and speaking are at a "
               u"working level."_s;
        QTest::newRow("level: three average") << skills(1, 1, 1, 0)
            << u"I am confident in my English writing, and my listening, reading and speaking are at a working "
               u"level."_s;
        // Only when all four ratings are equal does the text collapse to one summary sentence. All
        // proficient gives "good command"; all average gives "working knowledge".
        QTest::newRow("level: four average") << skills(1, 1, 1, 1) << u"I have a working knowledge of English."_s;
        // One skipped skill drops the level sentence entirely, even when the other three are
        // rated. So a partial set of ratings never produces a level claim.
        QTest::newRow("level: listening skipped") << skills(Skip, 0, 0, 0) << QString();
        QTest::newRow("level: speaking skipped") << skills(1, 1, Skip, 1) << QString();
        QTest::newRow("level: writing skipped") << skills(0, 1, 0, Skip) << QString();

        // Each certificate alone.
        a = {};
        a.certificates[Toeic] = true;
        QTest::newRow("TOEIC without score") << a << u"I hold a TOEIC certificate."_s;
        // The score is set before the certificate is switched off. This shows that a typed TOEIC
        // score with the box unticked produces nothing.
        a.toeicScore = u"800"_s;
        a.certificates[Toeic] = false;
        QTest::newRow("TOEIC score without certificate") << a << QString();

        // Indexed by geptLevel 0 to 4. Index 2, High-Intermediate, is the default level, and the
        // later rows that leave geptLevel untouched rely on it.
        const QStringList geptSentences{u"I hold a GEPT Basic certificate."_s,
                                        u"I hold a GEPT Intermediate certificate."_s,
                                        u"I hold a GEPT High-Intermediate certificate."_s,
                                        u"I hold a GEPT Advanced certificate."_s,
                                        u"I hold a GEPT Superior certificate."_s};
        for (int level = 0; level < 5; ++level) {
            a = {};
            a.certificates[Gept] = true;
            a.geptLevel = level;
            QTest::addRow("GEPT level %d alone", level) << a << geptSentences.at(level);
        }

        a = {};
        a.certificates[Toefl] = true;
        // Without a score, TOEFL can only say the test was taken. Adding a valid score switches
        // the sentence to "scored".
        QTest::newRow("TOEFL without score") << a << u"I have taken the TOEFL iBT."_s;
        a.toeflScore = u"100"_s;
        QTest::newRow("TOEFL with score") << a << u"I scored 100 on the TOEFL iBT."_s;

        a = {};
        a.certificates[Ielts] = true;
        // The band is a string, as listed in ieltsBands(). With ieltsBand untouched, the sentence
        // uses the default "7.5", as in the only-IELTS example.
        a.ieltsBand = u"6.0"_s;
        QTest::newRow("IELTS band 6.0") << a << u"I achieved an overall band score of 6.0 on the IELTS."_s;

        // Certificates together.
        a = skills(1, 1, 1, 1);
        a.certificates[Gept] = true;
        // GEPT never merges into the level sentence. The level sentence stays on its own, and GEPT
        // opens a new sentence with no connector.
        QTest::newRow("GEPT keeps the level sentence") << a
            << u"I have a working knowledge of English. I hold a GEPT High-Intermediate certificate."_s;
        a = skills(0, 0, 0, 0);
        a.certificates[Gept] = true;
        QTest::newRow("GEPT without TOEIC keeps a good command") << a
            << u"I have a good command of English. I hold a GEPT High-Intermediate certificate."_s;
        a.certificates[Toeic] = true;
        a.toeicScore = u"800"_s;
        a.geptLevel = 3;
        // A scored TOEIC and GEPT join into one sentence with "and hold". geptLevel 3 is traced
        // here to Advanced.
        QTest::newRow("level, TOEIC and GEPT join") << a
            << u"I have a good command of English. I scored 800 on the TOEIC and hold a GEPT Advanced "
               u"certificate."_s;
        a = {};
        // The array order is Toeic, Gept, Toefl, Ielts. TOEIC and GEPT share the first certificate
        // sentence, so TOEFL becomes the second one and takes "also".
        a.certificates = {true, true, true, false};
        a.toeicScore = u"850"_s;
        a.toeflScore = u"90"_s;
        QTest::newRow("TOEIC, GEPT and TOEFL") << a
            << u"I scored 850 on the TOEIC and hold a GEPT High-Intermediate certificate. I also scored 90 on the "
               u"TOEFL iBT."_s;
        a = {};
        a.certificates[Toeic] = true;
        a.certificates[Gept] = true;
        QTest::newRow("TOEIC without score and GEPT") << a
            << u"I hold a TOEIC certificate and a GEPT High-Intermediate certificate."_s;
        a = {};
        a.certificates[Toeic] = true;
        a.certificates[Toefl] = true;
        a.toeflScore = u"95"_s;
        // A TOEIC with no score does not join TOEFL. TOEFL opens the next sentence with "also"
        // because a certificate sentence precedes it.
        QTest::newRow("TOEIC and TOEFL") << a << u"I hold a TOEIC certificate. I also scored 95 on the TOEFL iBT."_s;
        a = {};
        a.certificates[Gept] = true;
        a.geptLevel = 1;
        a.certificates[Toefl] = true;
        QTest::newRow("GEPT and TOEFL without score") << a
            << u"I hold a GEPT Intermediate certificate. I have also taken the TOEFL iBT."_s;
        a = skills(1, 1, 1, 1);
        a.certificates[Toefl] = true;
        QTest::newRow("level sentence then TOEFL without score") << a
            << u"I have a working knowledge of English. I have taken the TOEFL iBT."_s;
        a = {};
        a.certificates[Gept] = true;
        a.certificates[Ielts] = true;
        QTest::newRow("GEPT and IELTS") << a
            << u"I hold a GEPT High-Intermediate certificate. In addition, I achieved an overall band score of 7.5 "
               u"on the IELTS."_s;
        a = {};
        a.certificates[Toefl] = true;
        a.toeflScore = u"100"_s;
        a.certificates[Ielts] = true;
        a.ieltsBand = u"8.0"_s;
        QTest::newRow("TOEFL with score and IELTS") << a
            << u"I scored 100 on the TOEFL iBT. In addition, I achieved an overall band score of 8.0 on the "
               u"IELTS."_s;
        a = skills(0, 0, 1, 0);
        a.certificates = {true, true, true, true};
        a.toeicScore = u"900"_s;
        a.geptLevel = 4;
        a.toeflScore = u"110"_s;
        a.ieltsBand = u"8.5"_s;
        // Trace: speaking rated 1 gives the mixed level sentence. TOEIC 900 joins GEPT Superior
        // (level 4). TOEFL 110 takes "also", and IELTS 8.5 takes "In addition", one connector per
        // certificate sentence.
        QTest::newRow("level and all four certificates") << a
            << u"I am confident in my English listening, reading and writing, and my speaking is at a working "
               u"level. I scored 900 on the TOEIC and hold a GEPT Superior certificate. I also scored 110 on the "
               u"TOEFL iBT. In addition, I achieved an overall band score of 8.5 on the IELTS."_s;
        a = skills(0, 0, 0, 0);
        a.certificates[Ielts] = true;
        QTest::newRow("level then IELTS") << a
            << u"I have a good command of English. I achieved an overall band score of 7.5 on the IELTS."_s;

        // Other certificate.
        a = {};
        a.otherCertificate = u"MOS Expert"_s;
        QTest::newRow("other certificate alone") << a << u"I hold the MOS Expert certificate."_s;
        a.certificates[Toeic] = true;
        QTest::newRow("other certificate after TOEIC") << a
            << u"I hold a TOEIC certificate. I also hold the MOS Expert certificate."_s;
        a.certificates[Toefl] = true;
        a.toeflScore = u"90"_s;
        QTest::newRow("other certificate after the TOEFL's also") << a
            << u"I hold a TOEIC certificate. I also scored 90 on the TOEFL iBT. I hold the MOS Expert certificate as "
               u"well."_s;
        a = {};
        a.otherCertificate = u"JLPT N2, MOS Expert"_s;
        // A comma-separated list is joined with "and", and the noun turns plural.
        QTest::newRow("other certificates") << a << u"I hold the JLPT N2 and MOS Expert certificates."_s;

        // Other languages.
        QTest::newRow("one language, average") << languages(Skip, Average, Skip, Skip)
            << u"I speak some German."_s;
        a = languages(Proficient, Skip, Skip, Skip);
        a.otherLanguage = u"Korean"_s;
        // The free-typed language is treated like an average rating. It follows the rated ones
        // under "as well as some" and gets no level of its own.
        QTest::newRow("one language and a free one") << a << u"I speak Japanese, as well as some Korean."_s;
        QTest::newRow("three languages") << languages(Proficient, Proficient, Skip, Proficient)
            << u"I speak Japanese, German and Spanish."_s;
        QTest::newRow("all four languages") << languages(Average, Proficient, Average, Proficient)
            << u"I speak German and Spanish, as well as some Japanese and Russian."_s;
        a = {};
        a.otherLanguage = u"Korean"_s;
        QTest::newRow("free language alone") << a << u"I speak some Korean."_s;

        // Everything at once.
        a = skills(1, 1, 0, 1);
        a.certificates[Toeic] = true;
        a.toeicScore = u"750"_s;
        a.otherCertificate = u"JLPT N2"_s;
        a.otherLanguages = {Proficient, Skip, Skip, Average};
        a.otherLanguage = u"Korean"_s;
        QTest::newRow("level, certificate, other certificate and languages") << a
            << u"I am confident in my English speaking, and my listening, reading and writing are at a working "
               u"level. I scored 750 on the TOEIC. I also hold the JLPT N2 certificate. Besides English, I speak Japanese, as "
               u"well as some Spanish and Korean."_s;
    }

    // What people type carelessly: spaces of every kind, closing points,
    // lists written the Chinese way, a language named twice, scores out of
    // range. None of it may break a sentence.
    void carelessInput_data()
    {
        QTest::addColumn<LanguageAnswers>("answers");
        QTest::addColumn<QString>("expected");

        LanguageAnswers a = languages(Proficient, Skip, Skip, Skip);
        a.otherLanguage = u"   "_s;
        // A free language made only of spaces is dropped. Japanese, the one rated language, is
        // then listed on its own, with no "as well as some".
        QTest::newRow("free language of spaces, Japanese rated") << a << u"I speak Japanese."_s;
        a = {};
        a.otherLanguage = u"   "_s;
        QTest::newRow("free language of spaces, nothing rated") << a << QString();
        // U+3000 and, further down, the no-break space and tab all count as blank. With nothing
        // else answered, the result stays null.
        a.otherLanguage = u"\u3000"_s;
        QTest::newRow("free language of a full-width space") << a << QString();
        a.otherLanguage = u"\u00a0\t"_s;
        QTest::newRow("free language of a no-break space and a tab") << a << QString();
        a = languages(Skip, Skip, Skip, Average);
        a.otherLanguage = u"Korean, French"_s;
        // The free entry is split at commas, and its parts join the average group after the rated
        // Spanish.
        QTest::newRow("free list after one rated language") << a << u"I speak some Spanish, Korean and French."_s;
        // The Chinese enumeration comma and the full-width semicolon split the entry the same way
        // as a comma.
        a.otherLanguage = u"Korean、French；Thai"_s;
        QTest::newRow("free list the Chinese way") << a << u"I speak some Spanish, Korean, French and Thai."_s;
        a = languages(Proficient, Skip, Skip, Skip);
        a.otherLanguage = u"Japanese"_s;
        QTest::newRow("a rated language typed again") << a << u"I speak Japanese."_s;
        a.otherLanguage = u"日文"_s;
        // A free entry naming a language already rated is dropped so that it is not listed twice.
        // This holds whether the entry is written as the English tag or as the matching
        // otherLanguageNames() entry.
        QTest::newRow("a rated language typed again in Chinese") << a << u"I speak Japanese."_s;
        a.otherLanguage = u"japanese and Korean and korean"_s;
        // "and" also splits the entry. Duplicates are found regardless of case, and the name that
        // remains is capitalised.
        QTest::newRow("duplicates in any case") << a << u"I speak Japanese, as well as some Korean."_s;
        a.otherLanguage = u"English"_s;
        // "English" is dropped from the other languages, because the level sentence already covers
        // it.
        QTest::newRow("English is the paragraph's own") << a << u"I speak Japanese."_s;
        a = {};
        a.otherLanguage = u"Korean."_s;
        QTest::newRow("free language with a point") << a << u"I speak some Korean."_s;
        a.otherLanguage = u"korean"_s;
        QTest::newRow("free language in lower case") << a << u"I speak some Korean."_s;
        a.otherLanguage = u" Korean and "_s;
        // Surrounding spaces, a closing point and a trailing "and" are all stripped, leaving a
        // single "Korean".
        QTest::newRow("free language ending on and") << a << u"I speak some Korean."_s;
        a.otherLanguage = u"無"_s;
        // Per the row name, this entry means "none", and it yields no sentence at all.
        QTest::newRow("free language of none") << a << QString();
        a.otherLanguage = u"韓文、法文"_s;
        // Chinese names are kept exactly as typed, not translated, and are still joined with
        // "and".
        QTest::newRow("free languages in Chinese stay as typed") << a << u"I speak some 韓文 and 法文."_s;

        a = {};
        a.certificates[Toeic] = true;
        a.certificates[Gept] = true;
        a.toeicScore = u"850."_s;
        // The closing point is stripped from the score before the TOEIC sentence joins GEPT.
        QTest::newRow("TOEIC with a point, then GEPT") << a
            << u"I scored 850 on the TOEIC and hold a GEPT High-Intermediate certificate."_s;
        a.certificates[Gept] = false;
        a.toeicScore = u" 850 "_s;
        QTest::newRow("TOEIC among spaces") << a << u"I scored 850 on the TOEIC."_s;
        a.toeicScore = u"８５０"_s;
        // Full-width digits become their ASCII digits inside the English sentence.
        QTest::newRow("TOEIC in full-width digits") << a << u"I scored 850 on the TOEIC."_s;
        a.toeicScore = u"   "_s;
        // A score that is blank, malformed or out of range falls back to the certificate sentence
        // without a score. The ticked certificate itself is never dropped.
        QTest::newRow("TOEIC score of spaces") << a << u"I hold a TOEIC certificate."_s;
        a.toeicScore = u"8.5.0"_s;
        QTest::newRow("TOEIC score not a number") << a << u"I hold a TOEIC certificate."_s;
        a.toeicScore = u"9999"_s;
        QTest::newRow("TOEIC score out of range") << a << u"I hold a TOEIC certificate."_s;
        a = {};
        a.certificates[Toefl] = true;
        a.toeflScore = u"90."_s;
        QTest::newRow("TOEFL with a point") << a << u"I scored 90 on the TOEFL iBT."_s;
        a.toeflScore = u"850"_s;
        // 850 fails the TOEFL range check, even though it is a valid TOEIC score, so the sentence
        // falls back to "taken".
        QTest::newRow("TOEIC score typed as TOEFL") << a << u"I have taken the TOEFL iBT."_s;

        a = {};
        a.otherCertificate = u"JLPT N2."_s;
        QTest::newRow("certificate with a point") << a << u"I hold the JLPT N2 certificate."_s;
        a.otherCertificate = u"\u3000"_s;
        QTest::newRow("certificate of a full-width space") << a << QString();
        a.otherCertificate = u"N/A"_s;
        QTest::newRow("certificate of none") << a << QString();
        a.otherCertificate = u"JLPT N2 certificate"_s;
        // The trailing word "certificate" typed by the user is removed, so the sentence does not
        // say it twice.
        QTest::newRow("certificate named with its word") << a << u"I hold the JLPT N2 certificate."_s;
        a.otherCertificate = u"JLPT N2，TQC、TQC"_s;
        // The fullwidth comma and the enumeration comma both split the list, and the repeated TQC
        // is kept only once.
        QTest::newRow("certificates the Chinese way, one twice") << a << u"I hold the JLPT N2 and TQC certificates."_s;
        a.otherCertificate = u"日檢N2"_s;
        QTest::newRow("certificate in Chinese stays as typed") << a << u"I hold the 日檢N2 certificate."_s;
    }
    // compose runs twice. The second result goes to sentenceWithoutReading, which must return an
    // empty string for every row, so each row also checks the readings.
    void carelessInput()
    {
        QFETCH(LanguageAnswers, answers);
        QFETCH(QString, expected);
        QCOMPARE(LanguageComposer::compose(answers).text(), expected);
        QCOMPARE(sentenceWithoutReading(expected, LanguageComposer::compose(answers)), QString());
    }
    // The body is the same as carelessInput; it checks the rows of composesParagraph_data in the
    // same two ways.
    void composesParagraph()
    {
        QFETCH(LanguageAnswers, answers);
        QFETCH(QString, expected);
        QCOMPARE(LanguageComposer::compose(answers).text(), expected);
        QCOMPARE(sentenceWithoutReading(expected, LanguageComposer::compose(answers)), QString());
    }

    // The reading of each sentence with the user's own words as typed, and a
    // plain note wherever the English claims more than the answer.
    void readings_data()
    {
        QTest::addColumn<LanguageAnswers>("answers");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("reading");

        QTest::newRow("all four average: a working knowledge")
            << skills(Average, Average, Average, Average) << u"I have a working knowledge of English."_s
            << u"我具備實用程度的英文能力。"_s;
        QTest::newRow("mixed ratings: each skill as rated")
            << skills(Proficient, Average, Average, Proficient)
            << u"I am confident in my English listening and writing, and my reading and speaking are at a working "
               u"level."_s
            << u"我對自己的英文聽力和寫作有信心，閱讀和口說則有實用程度。"_s;
        LanguageAnswers a;
        a.certificates[Toeic] = true;
        // The score is stored with spaces and a closing point. Both the English and the reading
        // must show the cleaned 850.
        a.toeicScore = u" 850. "_s;
        a.certificates[Gept] = true;
        QTest::newRow("TOEIC score as the English writes it, and the GEPT level")
            << a << u"I scored 850 on the TOEIC and hold a GEPT High-Intermediate certificate."_s
            << u"我的多益成績是 850 分，並持有全民英檢中高級證書。"_s;
        a.certificates[Toefl] = true;
        a.toeflScore = u"90"_s;
        // Sentences that come later keep their connector in the reading as well.
        QTest::newRow("TOEFL after them: also")
            << a << u"I also scored 90 on the TOEFL iBT."_s << u"我也考過托福網路測驗（iBT），成績 90 分。"_s;
        a.certificates[Ielts] = true;
        QTest::newRow("IELTS after them: in addition")
            << a << u"In addition, I achieved an overall band score of 7.5 on the IELTS."_s
            << u"此外，我的雅思總分達到 7.5 分。"_s;
        a = {};
        a.otherCertificate = u"JLPT N2"_s;
        QTest::newRow("certificate named as typed")
            << a << u"I hold the JLPT N2 certificate."_s << u"我持有 JLPT N2 證書。"_s;
        a.otherCertificate = u"日檢N2"_s;
        QTest::newRow("certificate in Chinese: the reading says so")
            << a << u"I hold the 日檢N2 certificate."_s << u"我持有日檢N2 證書。（這裡是中文，英文自傳中請改用英文）"_s;
        a = languages(Proficient, Skip, Skip, Average);
        QTest::newRow("rated languages: spoken, and spoken some")
            << a << u"I speak Japanese, as well as some Spanish."_s << u"我會說日文，還會說一點西班牙文。"_s;
        a = skills(0, 0, 0, 0);
        a.otherLanguage = u"Thai"_s;
        QTest::newRow("free language: some, without a level chosen")
            << a << u"Besides English, I speak some Thai."_s
            << u"除了英文，我也會說一點 Thai。（您填的其他語言沒有程度可選，英文寫的是「會說一點」）"_s;
        a.otherLanguage = u"韓文"_s;
        QTest::newRow("free language in Chinese: the reading says so")
            << a << u"Besides English, I speak some 韓文."_s
            << u"除了英文，我也會說一點韓文。（您填的其他語言沒有程度可選，英文寫的是「會說一點」）（這裡是中文，英文自傳中請改用英文）"_s;
    }
    void readings()
    {
        QFETCH(LanguageAnswers, answers);
        QFETCH(QString, sentence);
        QFETCH(QString, reading);
        // Each row names a single sentence, so the matching sentence is looked up by its English
        // text before its gloss is compared.
        const QList<ComposedSentence> sentences = LanguageComposer::compose(answers).sentences();
        const auto found = std::find_if(sentences.cbegin(), sentences.cend(),
                                        [&](const ComposedSentence &s) { return s.english == sentence; });
        // On failure the message prints the whole composed text, to show which sentences did come
        // out.
        QVERIFY2(found != sentences.cend(), qPrintable(LanguageComposer::compose(answers).text()));
        QCOMPARE(found->gloss, reading);
    }

    void confirmAndCancelWriteLanguageText()
    {
        WizardRun run;
        run.language.add(u"earlier paragraph"_s, {});
        // confirm replaces the earlier paragraph instead of appending to it. An empty answer set
        // leaves the text empty.
        LanguageComposer::confirm(run, LanguageAnswers{});
        QVERIFY(run.language.text().isEmpty());

        LanguageAnswers answers;
        answers.certificates[Ielts] = true;
        LanguageComposer::confirm(run, answers);
        QCOMPARE(run.language.text(), u"I achieved an overall band score of 7.5 on the IELTS."_s);
        // confirm stores the answers it composed from as well as the text.
        QCOMPARE(run.languageAnswers, answers);

        // cancel clears both the composed text and the stored answers back to defaults.
        LanguageComposer::cancel(run);
        QVERIFY(run.language.text().isEmpty());
        QCOMPARE(run.languageAnswers, LanguageAnswers());
    }

    void scoreBoxKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");

        // Key_0 + offset pairs each digit key with the text that key types.
        for (char digit = '0'; digit <= '9'; ++digit)
            QTest::addRow("digit %c", digit) << int(Qt::Key_0 + (digit - '0')) << QString(QChar(digit)) << true;
        QTest::newRow("point") << int(Qt::Key_Period) << u"."_s << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << u"\b"_s << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << u"\r"_s << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << u"\r"_s << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << u"\t"_s << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << u"\x1b"_s << true;
        // Delete is accepted here, yet scoreBoxCharacters refuses '\x7f'. So acceptsScoreKey
        // accepts some keys by key code, whatever their text.
        QTest::newRow("Delete types nothing") << int(Qt::Key_Delete) << u"\x7f"_s << true;
        // A navigation or modifier key with empty text is accepted, because it types nothing.
        QTest::newRow("arrow types nothing") << int(Qt::Key_Left) << QString() << true;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << QString() << true;
        QTest::newRow("letter") << int(Qt::Key_A) << u"a"_s << false;
        QTest::newRow("minus") << int(Qt::Key_Minus) << u"-"_s << false;
        QTest::newRow("comma") << int(Qt::Key_Comma) << u","_s << false;
        QTest::newRow("space") << int(Qt::Key_Space) << u" "_s << false;
        // The key code is V, but the text is the control character 0x16, which is not in the
        // accepted set.
        QTest::newRow("Ctrl+V types a control character") << int(Qt::Key_V) << u"\x16"_s << false;
        // With Key_unknown, as from an input method, only the text decides the result, so a
        // full-width digit passes.
        QTest::newRow("full-width digit counts as its digit") << int(Qt::Key_unknown) << u"５"_s << true;
        QTest::newRow("full-width point counts as the point") << int(Qt::Key_unknown) << u"．"_s << true;
        QTest::newRow("full-width letter") << int(Qt::Key_unknown) << u"ａ"_s << false;
        QTest::newRow("ideographic full stop is no point") << int(Qt::Key_unknown) << u"。"_s << false;
        QTest::newRow("several characters, all accepted") << int(Qt::Key_unknown) << u"12.5"_s << true;
        // With text of several characters, every character must pass; one letter refuses the whole
        // string.
        QTest::newRow("several characters, one refused") << int(Qt::Key_unknown) << u"12a"_s << false;
    }
    void scoreBoxKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(LanguageComposer::acceptsScoreKey(key, text), accepted);
    }

    void scoreBoxCharacters()
    {
        // The accepted set covers the ASCII digits and point, the full-width digits U+FF10 to
        // U+FF19, the full-width point U+FF0E, and four control characters.
        for (char16_t code : {u'\b', u'\r', u'\t', u'\x1b', u'.', u'0', u'5', u'9', u'\uff10', u'\uff19', u'\uff0e'})
            QVERIFY2(LanguageComposer::acceptsScoreCharacter(QChar(code)), qPrintable(QString::number(code)));
        // '\n' is refused even though '\r' is accepted, and DEL is refused as a character.
        for (char16_t code : {u'\n', u'\x16', u' ', u'-', u'+', u'e', u'/', u':', u'\x7f', u'\uff0f', u'\uff1a', u'\u3002'})
            QVERIFY2(!LanguageComposer::acceptsScoreCharacter(QChar(code)), qPrintable(QString::number(code)));

        // Text that arrives whole (input method, paste) keeps only what the keys would let in,
        // full-width digits and points in their ASCII form.
        QCOMPARE(LanguageComposer::scoreCharacters(u"score: 8.5 / ９0\t1"_s), u"8.5901"_s);
        // Trace: "６０" becomes 60, "．" becomes the point, then 5 is kept and the final character is
        // dropped, giving 60.5. In the line above, the tab is dropped too, although
        // acceptsScoreCharacter accepts it, so only digits and points survive.
        QCOMPARE(LanguageComposer::scoreCharacters(u"６０．５分"_s), u"60.5"_s);
        QCOMPARE(LanguageComposer::scoreCharacters(u"abc"_s), QString());
    }

    void dialogListsAndDefaults()
    {
        // Index 0 is proficient and 1 is average, matching the ratings used in the rows above. The
        // skip entry sits at index 2.
        QCOMPARE(ratings(), (QStringList{u"精通"_s, u"平均"_s, u"略過"_s}));
        QCOMPARE(certificateChoices(), (QStringList{u"無"_s, u"有"_s}));
        QCOMPARE(geptLevels(), (QStringList{u"初級"_s, u"中級"_s, u"中高級"_s, u"高級"_s, u"優級"_s}));
        // There are 15 entries, ordered from 9.0 down to 2.0.
        QCOMPARE(ieltsBands().size(), 15);
        QCOMPARE(ieltsBands().first(), u"9.0"_s);
        QCOMPARE(ieltsBands().last(), u"2.0"_s);
        // The display names are index-aligned with the English tags, in the same order as the
        // languages() helper.
        QCOMPARE(otherLanguageNames(), (QStringList{u"日文"_s, u"德文"_s, u"俄文"_s, u"西班牙文"_s}));
        QCOMPARE(otherLanguageTags(), (QStringList{u"Japanese"_s, u"German"_s, u"Russian"_s, u"Spanish"_s}));

        // The defaults name the entries the dialog selects at load, and the
        // answers of an untouched dialog are those defaults.
        QCOMPARE(ratings().at(defaultRating), u"略過"_s);
        QCOMPARE(certificateChoices().at(defaultCertificate), u"無"_s);
        QCOMPARE(geptLevels().at(defaultGeptLevel), u"中高級"_s);
        QCOMPARE(ieltsBands().at(defaultIeltsBand), u"7.5"_s);
        // A default-constructed LanguageAnswers must equal what an untouched dialog would give.
        // The two therefore compose the same paragraph.
        const LanguageAnswers answers;
        for (int rating : answers.english)
            QCOMPARE(rating, defaultRating);
        for (int rating : answers.otherLanguages)
            QCOMPARE(rating, defaultRating);
        QCOMPARE(answers.geptLevel, defaultGeptLevel);
        QCOMPARE(answers.ieltsBand, ieltsBands().at(defaultIeltsBand));
    }
};

// This creates a QCoreApplication, not a GUI application, before running the test object.
QTEST_GUILESS_MAIN(TestLanguageComposer)
#include "tst_languagecomposer.moc"
