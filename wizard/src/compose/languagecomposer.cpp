// SPDX-License-Identifier: MIT
#include "languagecomposer.h"

#include "digitforms.h"
#include "sentencebanks.h"
#include "typesetting.h"
#include "wizardrun.h"

using namespace Qt::Literals::StringLiterals;

namespace LanguageComposer {

namespace {

bool isRated(int rating)
{
    return rating == Proficient || rating == Average;
}

} // namespace

ComposedText compose(const LanguageAnswers &answers)
{
    ComposedText d;
    const QString averageAnswer = ratings().at(Average);

    // A level sentence only when all four skills were rated.
    bool allRated = true;
    int averages = 0;
    for (int rating : answers.english) {
        allRated = allRated && isRated(rating);
        averages += rating == Average ? 1 : 0;
    }
    if (allRated) {
        if (averages <= 1)
            d.add(u"I have a good command of English."_s, u"我能熟練運用英文。"_s);
        else if (averages <= 3)
            d.add(u"I am confident of my English ability."_s, u"我對自己的英文能力有信心。"_s);
        else
            d.add(u"My English is above average."_s,
                  u"我的英文程度高於平均。"_s + SentenceBanks::strongerThanAnswerNote(u"高於平均"_s, averageAnswer));
    }

    if (answers.certificates[Toeic]) {
        const QString score = Typesetting::trimmed(answers.toeicScore);
        if (!score.isEmpty())
            d.add(u" I obtained a TOEIC certificate with a score of "_s + score,
                  ComposedText::reading(u"我取得了多益證書，成績%1分"_s, {score}));
        else
            d.add(u" I obtained a TOEIC certificate"_s, u"我取得了多益證書"_s);
    }

    if (answers.certificates[Gept] && answers.geptLevel >= 0 && answers.geptLevel < 5) {
        static const char16_t *const levels[5] = {u"Basic", u"Intermediate", u"High-Intermediate",
                                                  u"Advanced", u"Superior"};
        const QString level = QString::fromUtf16(levels[answers.geptLevel]);
        const QString levelReading = geptLevels().at(answers.geptLevel);
        // Without a TOEIC sentence to join, the GEPT sentence takes the place
        // of whatever came before it, the level sentence included.
        if (!d.rawEnglish().contains(u"TOEIC certificate"_s)) {
            d.clear();
            d.add(u"I obtained a GEPT "_s + level + u" certificate"_s, u"我取得了全民英檢"_s + levelReading + u"證書"_s);
        } else {
            d.extend(u" and a GEPT "_s + level + u" certificate"_s, u"，以及全民英檢"_s + levelReading + u"證書"_s);
        }
    }

    if (answers.certificates[Toefl]) {
        const QString before = d.rawEnglish();
        if (before.isEmpty())
            d.add(u"I took the TOEFL iBT"_s, u"我考過托福網路測驗（iBT）"_s);
        else if (before.endsWith(u'.'))
            d.add(u" I took the TOEFL exam"_s, u"我考過托福"_s);
        else
            d.extend(u", and I took the TOEFL exam"_s, u"，也考過托福"_s);
        const QString score = Typesetting::trimmed(answers.toeflScore);
        if (!score.isEmpty())
            d.extend(u" and received a score of "_s + score + u"."_s, ComposedText::reading(u"，成績%1分。"_s, {score}));
    }

    // An empty paragraph gets a lone point here that reads as nothing; it
    // goes again below.
    if (d.isEmpty())
        d.add(u"."_s, QString());
    else if (!d.rawEnglish().endsWith(u'.'))
        d.extend(u"."_s, d.pieces().constLast().gloss.endsWith(u'。') ? QString() : u"。"_s);

    if (answers.certificates[Ielts]) {
        const QString before = d.rawEnglish();
        const bool firstCertificate = !before.contains(u"TOEIC"_s) && !before.contains(u"TOEFL"_s)
            && !before.contains(u"GEPT"_s);
        d.add((firstCertificate ? u" I took IELTS and received a score of "_s
                                : u" Besides, I took IELTS and received a score of "_s)
                  + answers.ieltsBand + u"."_s,
              ComposedText::reading(firstCertificate ? u"我考過雅思，成績%1分。"_s : u"此外，我也考過雅思，成績%1分。"_s,
                                    {answers.ieltsBand}));
    }

    const QString built = d.rawEnglish();
    qsizetype leadingSpaces = 0;
    while (leadingSpaces < built.size() && built.at(leadingSpaces) == u' ')
        ++leadingSpaces;
    d.removeLeading(leadingSpaces);
    if (Typesetting::trimmed(d.rawEnglish()).size() < 2)
        d.clear();

    if (!Typesetting::trimmed(answers.otherCertificate).isEmpty())
        d.add(u" I have a certificate named "_s + answers.otherCertificate + u"."_s,
              ComposedText::reading(u"我有一張名為「%1」的證書。"_s, {Typesetting::trimmed(answers.otherCertificate)}));

    // A free language of nothing but spaces leaves its sentence without a name.
    const QString freeLanguage = Typesetting::trimmed(answers.otherLanguage);
    const QString noNameNote = u"（英文這句少了語言名稱，因為你在其他語言只填了空白）"_s;
    QStringList rated;
    QStringList ratedReadings;
    bool anyAverage = false;
    for (int i = 0; i < int(answers.otherLanguages.size()); ++i) {
        if (isRated(answers.otherLanguages[i])) {
            rated.append(otherLanguageTags().at(i));
            ratedReadings.append(otherLanguageNames().at(i));
            anyAverage = anyAverage || answers.otherLanguages[i] == Average;
        }
    }
    if (rated.size() == 1) {
        const QString note = anyAverage ? SentenceBanks::strongerThanAnswerNote(u"擅長"_s, averageAnswer) : QString();
        if (!answers.otherLanguage.isEmpty())
            d.add(u" I am good at "_s + rated.first() + u" and "_s + answers.otherLanguage + u"."_s,
                  freeLanguage.isEmpty()
                      ? u"我擅長"_s + ratedReadings.first() + u"和……。"_s + note + noNameNote
                      : ComposedText::reading(u"我擅長%1和%2。"_s, {ratedReadings.first(), freeLanguage}) + note);
        else
            d.add(u" I am good at "_s + rated.first() + u"."_s, u"我擅長"_s + ratedReadings.first() + u"。"_s + note);
    } else if (rated.size() >= 2) {
        d.add(u" I specialize in the following languages: "_s + Typesetting::list(rated) + u"."_s,
              u"我專精以下語言："_s + ComposedText::readingList(ratedReadings) + u"。"_s
                  + (anyAverage ? SentenceBanks::strongerThanAnswerNote(u"專精"_s, averageAnswer) : QString()));
    }

    // With one rated language the free one is already named beside it.
    if (!answers.otherLanguage.isEmpty() && rated.size() != 1)
        d.add(u" I excel in "_s + answers.otherLanguage + u"."_s,
              freeLanguage.isEmpty()
                  ? u"我精通……。"_s + noNameNote
                  : ComposedText::reading(u"我精通%1。（英文寫的是「精通」，但你只填了語言名稱，沒有選程度）"_s,
                                          {freeLanguage}));

    for (ComposedSentence &piece : d.pieces())
        piece.english.replace(u",."_s, u"."_s);

    // The lone point that stood in for an empty paragraph before the IELTS
    // sentence goes, with its space; only at the very start, so that a level
    // sentence followed by the IELTS sentence keeps its point and space.
    if (d.rawEnglish().startsWith(u". "_s))
        d.removeLeading(2);
    return d;
}

void confirm(WizardRun &run, const LanguageAnswers &answers)
{
    run.languageAnswers = answers;
    run.language = compose(answers);
}

void cancel(WizardRun &run)
{
    run.languageAnswers = {};
    run.language.clear();
}

bool acceptsScoreCharacter(QChar character)
{
    const char16_t code = DigitForms::narrowed(character).unicode();
    return code == 8 || code == 13 || code == 9 || code == 27 || code == u'.'
        || (code >= u'0' && code <= u'9');
}

bool acceptsScoreKey(int key, const QString &text)
{
    switch (key) {
    // Delete edits without typing a character, whatever text the key event
    // carries with it.
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    for (QChar character : text) {
        if (!acceptsScoreCharacter(character))
            return false;
    }
    return true;
}

QString scoreCharacters(const QString &text)
{
    QString kept;
    for (QChar character : DigitForms::narrowed(text)) {
        if (character == u'.' || (character >= u'0' && character <= u'9'))
            kept += character;
    }
    return kept;
}

const QStringList &ratings()
{
    static const QStringList list{u"精通"_s, u"平均"_s, u"略過"_s};
    return list;
}

const QStringList &certificateChoices()
{
    static const QStringList list{u"無"_s, u"有"_s};
    return list;
}

const QStringList &geptLevels()
{
    static const QStringList list{u"初級"_s, u"中級"_s, u"中高級"_s, u"高級"_s, u"優級"_s};
    return list;
}

const QStringList &ieltsBands()
{
    static const QStringList list{u"9.0"_s, u"8.5"_s, u"8.0"_s, u"7.5"_s, u"7.0"_s,
                                  u"6.5"_s, u"6.0"_s, u"5.5"_s, u"5.0"_s, u"4.5"_s,
                                  u"4.0"_s, u"3.5"_s, u"3.0"_s, u"2.5"_s, u"2.0"_s};
    return list;
}

const QStringList &otherLanguageNames()
{
    static const QStringList list{u"日文"_s, u"德文"_s, u"俄文"_s, u"西班牙文"_s};
    return list;
}

const QStringList &otherLanguageTags()
{
    static const QStringList list{u"Japanese"_s, u"German"_s, u"Russian"_s, u"Spanish"_s};
    return list;
}

} // namespace LanguageComposer
