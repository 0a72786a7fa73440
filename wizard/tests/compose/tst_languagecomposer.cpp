// SPDX-License-Identifier: MIT
#include "languagecomposer.h"
#include "readingcheck.h"
#include "wizardrun.h"

#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace LanguageComposer;

Q_DECLARE_METATYPE(LanguageAnswers)

namespace {

LanguageAnswers skills(int listening, int reading, int speaking, int writing)
{
    LanguageAnswers answers;
    answers.english = {listening, reading, speaking, writing};
    return answers;
}

LanguageAnswers languages(int japanese, int german, int russian, int spanish)
{
    LanguageAnswers answers;
    answers.otherLanguages = {japanese, german, russian, spanish};
    return answers;
}

} // namespace

class TestLanguageComposer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void composesParagraph_data()
    {
        QTest::addColumn<LanguageAnswers>("answers");
        QTest::addColumn<QString>("expected");

        LanguageAnswers a;
        QTest::newRow("everything at default") << a << QString();

        // The four worked examples.
        a = {};
        a.certificates[Toeic] = true;
        a.toeicScore = u"800"_s;
        QTest::newRow("example: TOEIC 800 (mended)") << a << u"I obtained a TOEIC certificate with a score of 800."_s;
        a = {};
        a.certificates[Ielts] = true;
        QTest::newRow("example: only IELTS") << a << u"I took IELTS and received a score of 7.5."_s;
        QTest::newRow("example: Japanese and Spanish (mended)") << languages(Proficient, Skip, Skip, Proficient)
            << u"I specialize in the following languages: Japanese and Spanish."_s;
        a = skills(Proficient, Average, Average, Proficient);
        a.certificates[Toefl] = true;
        a.toeflScore = u"100"_s;
        QTest::newRow("example: skills and TOEFL 100 (mended)") << a
            << u"I am confident of my English ability. I took the TOEFL exam and received a score of 100."_s;

        // English level.
        QTest::newRow("level: all proficient") << skills(0, 0, 0, 0) << u"I have a good command of English."_s;
        QTest::newRow("level: one average") << skills(0, 0, 1, 0) << u"I have a good command of English."_s;
        QTest::newRow("level: two average") << skills(1, 0, 1, 0) << u"I am confident of my English ability."_s;
        QTest::newRow("level: three average") << skills(1, 1, 1, 0) << u"I am confident of my English ability."_s;
        QTest::newRow("level: four average") << skills(1, 1, 1, 1) << u"My English is above average."_s;
        QTest::newRow("level: listening skipped") << skills(Skip, 0, 0, 0) << QString();
        QTest::newRow("level: speaking skipped") << skills(1, 1, Skip, 1) << QString();
        QTest::newRow("level: writing skipped") << skills(0, 1, 0, Skip) << QString();

        // Each certificate alone.
        a = {};
        a.certificates[Toeic] = true;
        QTest::newRow("TOEIC without score") << a << u"I obtained a TOEIC certificate."_s;
        a.toeicScore = u"   "_s;
        QTest::newRow("TOEIC score of spaces") << a << u"I obtained a TOEIC certificate."_s;
        a.toeicScore = u" 8.5.0 "_s;
        QTest::newRow("TOEIC score trimmed, copied as typed (mended)") << a
            << u"I obtained a TOEIC certificate with a score of 8.5.0."_s;
        a.toeicScore = u"800"_s;
        a.certificates[Toeic] = false;
        QTest::newRow("TOEIC score without certificate") << a << QString();

        const QStringList geptSentences{u"I obtained a GEPT Basic certificate."_s,
                                        u"I obtained a GEPT Intermediate certificate."_s,
                                        u"I obtained a GEPT High-Intermediate certificate."_s,
                                        u"I obtained a GEPT Advanced certificate."_s,
                                        u"I obtained a GEPT Superior certificate."_s};
        for (int level = 0; level < 5; ++level) {
            a = {};
            a.certificates[Gept] = true;
            a.geptLevel = level;
            QTest::addRow("GEPT level %d alone%s", level, level == 2 ? " (mended)" : "") << a << geptSentences.at(level);
        }
        a = {};
        a.certificates[Gept] = true;
        QTest::newRow("GEPT at the default level (mended)") << a << geptSentences.at(2);

        a = {};
        a.certificates[Toefl] = true;
        QTest::newRow("TOEFL without score (mended)") << a << u"I took the TOEFL iBT."_s;
        a.toeflScore = u"100"_s;
        QTest::newRow("TOEFL with score (mended)") << a << u"I took the TOEFL iBT and received a score of 100."_s;

        a = {};
        a.certificates[Ielts] = true;
        a.ieltsBand = u"6.0"_s;
        QTest::newRow("IELTS band 6.0") << a << u"I took IELTS and received a score of 6.0."_s;

        // Certificates together.
        a = skills(1, 1, 1, 1);
        a.certificates[Gept] = true;
        QTest::newRow("GEPT replaces the level sentence (mended)") << a << geptSentences.at(2);
        a = skills(0, 0, 0, 0);
        a.certificates[Toeic] = true;
        a.toeicScore = u"800"_s;
        QTest::newRow("level and TOEIC (mended)") << a
            << u"I have a good command of English. I obtained a TOEIC certificate with a score of 800."_s;
        a.certificates[Gept] = true;
        a.geptLevel = 3;
        QTest::newRow("level, TOEIC and GEPT join (mended)") << a
            << u"I have a good command of English. I obtained a TOEIC certificate with a score of 800 "
               u"and a GEPT Advanced certificate."_s;
        a.geptLevel = 2;
        QTest::newRow("TOEIC and GEPT at the default level (mended)") << a
            << u"I have a good command of English. I obtained a TOEIC certificate with a score of 800 "
               u"and a GEPT High-Intermediate certificate."_s;
        a = {};
        a.certificates[Toeic] = true;
        a.certificates[Toefl] = true;
        a.toeflScore = u"95"_s;
        QTest::newRow("TOEIC and TOEFL (mended)") << a
            << u"I obtained a TOEIC certificate, and I took the TOEFL exam and received a score of 95."_s;
        a = {};
        a.certificates[Gept] = true;
        a.geptLevel = 1;
        a.certificates[Toefl] = true;
        QTest::newRow("GEPT and TOEFL without score (mended)") << a
            << u"I obtained a GEPT Intermediate certificate, and I took the TOEFL exam."_s;
        a = skills(1, 1, 1, 1);
        a.certificates[Toefl] = true;
        QTest::newRow("level sentence then TOEFL without score (mended)") << a
            << u"My English is above average. I took the TOEFL exam."_s;
        a = {};
        a.certificates[Gept] = true;
        a.certificates[Ielts] = true;
        QTest::newRow("GEPT and IELTS (mended)") << a
            << u"I obtained a GEPT High-Intermediate certificate. Besides, I took IELTS and received "
               u"a score of 7.5."_s;
        a = {};
        a.certificates[Toefl] = true;
        a.toeflScore = u"100"_s;
        a.certificates[Ielts] = true;
        a.ieltsBand = u"8.0"_s;
        QTest::newRow("TOEFL with score and IELTS (mended)") << a
            << u"I took the TOEFL iBT and received a score of 100. Besides, I took IELTS and received a "
               u"score of 8.0."_s;
        a = skills(0, 0, 1, 0);
        a.certificates = {true, true, true, true};
        a.toeicScore = u"900"_s;
        a.geptLevel = 4;
        a.toeflScore = u"110"_s;
        a.ieltsBand = u"8.5"_s;
        QTest::newRow("level and all four certificates (mended)") << a
            << u"I have a good command of English. I obtained a TOEIC certificate with a score of 900 and "
               u"a GEPT Superior certificate, and I took the TOEFL exam and received a score of 110. Besides, I "
               u"took IELTS and received a score of 8.5."_s;

        // The lone point before IELTS goes only at the very start.
        a = skills(0, 0, 0, 0);
        a.certificates[Ielts] = true;
        QTest::newRow("level then IELTS keeps point and space") << a
            << u"I have a good command of English. I took IELTS and received a score of 7.5."_s;
        a = {};
        a.certificates[Ielts] = true;
        a.otherLanguage = u"Korean"_s;
        QTest::newRow("IELTS alone then more") << a
            << u"I took IELTS and received a score of 7.5. I excel in Korean."_s;

        // Other certificate.
        a = {};
        a.otherCertificate = u"MOS Expert"_s;
        QTest::newRow("other certificate alone") << a << u"I have a certificate named MOS Expert."_s;
        a.certificates[Toeic] = true;
        QTest::newRow("other certificate after TOEIC") << a
            << u"I obtained a TOEIC certificate. I have a certificate named MOS Expert."_s;
        a = {};
        a.otherCertificate = u"  CCNA  "_s;
        QTest::newRow("other certificate typeset") << a << u"I have a certificate named CCNA."_s;
        a.otherCertificate = u"   "_s;
        QTest::newRow("other certificate of spaces adds nothing (mended)") << a << QString();

        // Other languages.
        QTest::newRow("one language") << languages(Skip, Average, Skip, Skip) << u"I am good at German."_s;
        a = languages(Proficient, Skip, Skip, Skip);
        a.otherLanguage = u"Korean"_s;
        QTest::newRow("one language and a free one, named once (mended)") << a
            << u"I am good at Japanese and Korean."_s;
        QTest::newRow("three languages (mended)") << languages(Proficient, Average, Skip, Proficient)
            << u"I specialize in the following languages: Japanese, German and Spanish."_s;
        QTest::newRow("all four languages (mended)") << languages(Average, Proficient, Average, Proficient)
            << u"I specialize in the following languages: Japanese, German, Russian and Spanish."_s;
        a = languages(Skip, Average, Proficient, Skip);
        a.otherLanguage = u"Korean"_s;
        QTest::newRow("several languages and a free one (mended)") << a
            << u"I specialize in the following languages: German and Russian. I excel in Korean."_s;
        a = {};
        a.otherLanguage = u"Korean"_s;
        QTest::newRow("free language alone") << a << u"I excel in Korean."_s;
        a.otherLanguage = u"  "_s;
        QTest::newRow("free language of spaces") << a << u"I excel in."_s;
        a = languages(Skip, Skip, Skip, Average);
        a.otherLanguage = u" "_s;
        QTest::newRow("one language and a free one of spaces") << a
            << u"I am good at Spanish and."_s;

        // Everything at once.
        a = skills(1, 1, 0, 1);
        a.certificates[Toeic] = true;
        a.toeicScore = u"750"_s;
        a.otherCertificate = u"JLPT N2"_s;
        a.otherLanguages = {Proficient, Skip, Skip, Average};
        a.otherLanguage = u"Korean"_s;
        QTest::newRow("level, certificate, other certificate and languages (mended)") << a
            << u"I am confident of my English ability. I obtained a TOEIC certificate with a score of 750. "
               u"I have a certificate named JLPT N2. I specialize in the following languages: Japanese and "
               u"Spanish. I excel in Korean."_s;
    }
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

        QTest::newRow("all four average: above average, said plainly")
            << skills(Average, Average, Average, Average) << u"My English is above average."_s
            << u"我的英文程度高於平均。（英文寫的是「高於平均」，比您選的「平均」更強）"_s;
        LanguageAnswers a;
        a.certificates[Toeic] = true;
        a.toeicScore = u" 850 "_s;
        a.certificates[Gept] = true;
        QTest::newRow("TOEIC score as typed and the GEPT level")
            << a << u"I obtained a TOEIC certificate with a score of 850 and a GEPT High-Intermediate certificate."_s
            << u"我取得了多益證書，成績 850 分，以及全民英檢中高級證書。"_s;
        a = {};
        a.otherCertificate = u"JLPT N2"_s;
        QTest::newRow("certificate named as typed")
            << a << u"I have a certificate named JLPT N2."_s << u"我有一張名為「JLPT N2」的證書。"_s;
        a = languages(Average, Skip, Skip, Skip);
        a.otherLanguage = u"Korean"_s;
        QTest::newRow("one average language: good at, said plainly")
            << a << u"I am good at Japanese and Korean."_s
            << u"我擅長日文和 Korean。（英文寫的是「擅長」，比您選的「平均」更強）"_s;
        a = {};
        a.otherLanguage = u"  "_s;
        QTest::newRow("free language of spaces: the English names none")
            << a << u"I excel in."_s << u"我精通……。（英文這句少了語言名稱，因為您在其他語言只填了空白）"_s;
        a.otherLanguage = u"Thai"_s;
        QTest::newRow("free language: excel, without a level chosen")
            << a << u"I excel in Thai."_s << u"我精通 Thai。（英文寫的是「精通」，但您只填了語言名稱，沒有選程度）"_s;
    }
    void readings()
    {
        QFETCH(LanguageAnswers, answers);
        QFETCH(QString, sentence);
        QFETCH(QString, reading);
        const QList<ComposedSentence> sentences = LanguageComposer::compose(answers).sentences();
        const auto found = std::find_if(sentences.cbegin(), sentences.cend(),
                                        [&](const ComposedSentence &s) { return s.english == sentence; });
        QVERIFY2(found != sentences.cend(), qPrintable(LanguageComposer::compose(answers).text()));
        QCOMPARE(found->gloss, reading);
    }

    void confirmAndCancelWriteLanguageText()
    {
        WizardRun run;
        run.language.add(u"earlier paragraph"_s, {});
        LanguageComposer::confirm(run, LanguageAnswers{});
        QVERIFY(run.language.text().isEmpty());

        LanguageAnswers answers;
        answers.certificates[Ielts] = true;
        LanguageComposer::confirm(run, answers);
        QCOMPARE(run.language.text(), u"I took IELTS and received a score of 7.5."_s);
        QCOMPARE(run.languageAnswers, answers);

        LanguageComposer::cancel(run);
        QVERIFY(run.language.text().isEmpty());
        QCOMPARE(run.languageAnswers, LanguageAnswers());
    }

    void scoreBoxKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");

        for (char digit = '0'; digit <= '9'; ++digit)
            QTest::addRow("digit %c", digit) << int(Qt::Key_0 + (digit - '0')) << QString(QChar(digit)) << true;
        QTest::newRow("point") << int(Qt::Key_Period) << u"."_s << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << u"\b"_s << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << u"\r"_s << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << u"\r"_s << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << u"\t"_s << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << u"\x1b"_s << true;
        QTest::newRow("Delete types nothing") << int(Qt::Key_Delete) << u"\x7f"_s << true;
        QTest::newRow("arrow types nothing") << int(Qt::Key_Left) << QString() << true;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << QString() << true;
        QTest::newRow("letter") << int(Qt::Key_A) << u"a"_s << false;
        QTest::newRow("minus") << int(Qt::Key_Minus) << u"-"_s << false;
        QTest::newRow("comma") << int(Qt::Key_Comma) << u","_s << false;
        QTest::newRow("space") << int(Qt::Key_Space) << u" "_s << false;
        QTest::newRow("Ctrl+V types a control character") << int(Qt::Key_V) << u"\x16"_s << false;
        QTest::newRow("full-width digit counts as its digit") << int(Qt::Key_unknown) << u"５"_s << true;
        QTest::newRow("full-width point counts as the point") << int(Qt::Key_unknown) << u"．"_s << true;
        QTest::newRow("full-width letter") << int(Qt::Key_unknown) << u"ａ"_s << false;
        QTest::newRow("ideographic full stop is no point") << int(Qt::Key_unknown) << u"。"_s << false;
        QTest::newRow("several characters, all accepted") << int(Qt::Key_unknown) << u"12.5"_s << true;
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
        for (char16_t code : {u'\b', u'\r', u'\t', u'\x1b', u'.', u'0', u'5', u'9', u'\uff10', u'\uff19', u'\uff0e'})
            QVERIFY2(LanguageComposer::acceptsScoreCharacter(QChar(code)), qPrintable(QString::number(code)));
        for (char16_t code : {u'\n', u'\x16', u' ', u'-', u'+', u'e', u'/', u':', u'\x7f', u'\uff0f', u'\uff1a', u'\u3002'})
            QVERIFY2(!LanguageComposer::acceptsScoreCharacter(QChar(code)), qPrintable(QString::number(code)));

        // Text that arrives whole (input method, paste) keeps only what the keys would let in,
        // full-width digits and points in their ASCII form.
        QCOMPARE(LanguageComposer::scoreCharacters(u"score: 8.5 / ９0\t1"_s), u"8.5901"_s);
        QCOMPARE(LanguageComposer::scoreCharacters(u"６０．５分"_s), u"60.5"_s);
        QCOMPARE(LanguageComposer::scoreCharacters(u"abc"_s), QString());
    }

    void dialogListsAndDefaults()
    {
        QCOMPARE(ratings(), (QStringList{u"精通"_s, u"平均"_s, u"略過"_s}));
        QCOMPARE(certificateChoices(), (QStringList{u"無"_s, u"有"_s}));
        QCOMPARE(geptLevels(), (QStringList{u"初級"_s, u"中級"_s, u"中高級"_s, u"高級"_s, u"優級"_s}));
        QCOMPARE(ieltsBands().size(), 15);
        QCOMPARE(ieltsBands().first(), u"9.0"_s);
        QCOMPARE(ieltsBands().last(), u"2.0"_s);
        QCOMPARE(otherLanguageNames(), (QStringList{u"日文"_s, u"德文"_s, u"俄文"_s, u"西班牙文"_s}));
        QCOMPARE(otherLanguageTags(), (QStringList{u"Japanese"_s, u"German"_s, u"Russian"_s, u"Spanish"_s}));

        // The defaults name the entries the dialog selects at load, and the
        // answers of an untouched dialog are those defaults.
        QCOMPARE(ratings().at(defaultRating), u"略過"_s);
        QCOMPARE(certificateChoices().at(defaultCertificate), u"無"_s);
        QCOMPARE(geptLevels().at(defaultGeptLevel), u"中高級"_s);
        QCOMPARE(ieltsBands().at(defaultIeltsBand), u"7.5"_s);
        const LanguageAnswers answers;
        for (int rating : answers.english)
            QCOMPARE(rating, defaultRating);
        for (int rating : answers.otherLanguages)
            QCOMPARE(rating, defaultRating);
        QCOMPARE(answers.geptLevel, defaultGeptLevel);
        QCOMPARE(answers.ieltsBand, ieltsBands().at(defaultIeltsBand));
    }
};

QTEST_GUILESS_MAIN(TestLanguageComposer)
#include "tst_languagecomposer.moc"
