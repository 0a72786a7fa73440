// SPDX-License-Identifier: MIT
#include "languagecomposer.h"

#include "digitforms.h"
#include "sentencebanks.h"
#include "typesetting.h"
#include "wizardrun.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace LanguageComposer {

namespace {

bool isRated(int rating)
{
    return rating == Proficient || rating == Average;
}

// How the paragraph sums up the four English skills.
enum class Level { None, GoodCommand, Confident, AboveAverage };

// How the TOEFL clause meets what the paragraph states before it.
enum class ToeflJoin {
    Opens,       // nothing before it: it opens the paragraph
    NewSentence, // the sentence before it is closed
    Continues,   // it continues the certificate sentence
};

// What the paragraph states, decided from the answers alone. Rendering
// writes these facts out and never looks at what it has written.
struct Facts
{
    Level level = Level::None;
    bool hasToeic = false;
    QString toeicScore; // trimmed; empty when none was typed
    std::optional<int> gept; // level 0..4
    bool hasToefl = false;
    QString toeflScore; // trimmed; empty when none was typed
    ToeflJoin toeflJoin = ToeflJoin::Opens;
    // The TOEIC, GEPT and TOEFL clauses make one sentence; it needs its
    // closing point unless its last clause already ends on one.
    bool certificatesNeedPoint = false;
    bool hasIelts = false;
    // No TOEIC, GEPT or TOEFL is named before the IELTS sentence.
    bool ieltsFirst = false;
    QString ieltsBand;
    QString otherCertificate; // as typed; empty when it holds nothing but spaces
    QStringList ratedLanguages; // English names of the rated other languages
    QStringList ratedReadings;  // their Chinese names
    bool anyLanguageAverage = false;
    QString freeLanguage; // txtOtherLan as typed, spaces included
};

Facts decide(const LanguageAnswers &answers)
{
    Facts f;

    // A level sentence only when all four skills were rated.
    bool allRated = true;
    int averages = 0;
    for (int rating : answers.english) {
        allRated = allRated && isRated(rating);
        averages += rating == Average ? 1 : 0;
    }

    f.hasToeic = answers.certificates[Toeic];
    f.toeicScore = Typesetting::trimmed(answers.toeicScore);
    if (answers.certificates[Gept] && answers.geptLevel >= 0 && answers.geptLevel < 5)
        f.gept = answers.geptLevel;
    f.hasToefl = answers.certificates[Toefl];
    f.toeflScore = Typesetting::trimmed(answers.toeflScore);

    // Without a TOEIC sentence to join, the GEPT sentence takes the place of
    // the level sentence.
    if (allRated && !(f.gept && !f.hasToeic))
        f.level = averages <= 1 ? Level::GoodCommand : averages <= 3 ? Level::Confident : Level::AboveAverage;

    // A TOEIC score typed with a point at its end closes its sentence.
    const bool toeicClosed = f.hasToeic && !f.gept && f.toeicScore.endsWith(u'.');
    const bool certificateBefore = f.hasToeic || f.gept;
    if (!certificateBefore && f.level == Level::None)
        f.toeflJoin = ToeflJoin::Opens;
    else if (!certificateBefore || toeicClosed)
        f.toeflJoin = ToeflJoin::NewSentence;
    else
        f.toeflJoin = ToeflJoin::Continues;

    if (f.hasToefl)
        f.certificatesNeedPoint = f.toeflScore.isEmpty();
    else if (f.gept)
        f.certificatesNeedPoint = true;
    else if (f.hasToeic)
        f.certificatesNeedPoint = !f.toeicScore.endsWith(u'.');

    f.hasIelts = answers.certificates[Ielts];
    f.ieltsFirst = !f.hasToeic && !f.gept && !f.hasToefl;
    f.ieltsBand = answers.ieltsBand;

    if (!Typesetting::trimmed(answers.otherCertificate).isEmpty())
        f.otherCertificate = answers.otherCertificate;

    for (int i = 0; i < int(answers.otherLanguages.size()); ++i) {
        if (isRated(answers.otherLanguages[std::size_t(i)])) {
            f.ratedLanguages.append(otherLanguageTags().at(i));
            f.ratedReadings.append(otherLanguageNames().at(i));
            f.anyLanguageAverage = f.anyLanguageAverage || answers.otherLanguages[std::size_t(i)] == Average;
        }
    }
    f.freeLanguage = answers.otherLanguage;
    return f;
}

// A typed value that ends a sentence loses a final comma, so that the
// sentence ends on its point.
QString beforePoint(const QString &typed)
{
    return typed.endsWith(u',') ? typed.chopped(1) : typed;
}

ComposedText render(const Facts &f)
{
    ComposedText d;
    // Every sentence but the first is parted from the one before by a space.
    const auto space = [&d] { return d.isEmpty() ? QString() : u" "_s; };
    const QString averageAnswer = ratings().at(Average);

    switch (f.level) {
    case Level::GoodCommand:
        d.add(u"I have a good command of English."_s, u"我能熟練運用英文。"_s);
        break;
    case Level::Confident:
        d.add(u"I am confident of my English ability."_s, u"我對自己的英文能力有信心。"_s);
        break;
    case Level::AboveAverage:
        d.add(u"My English is above average."_s,
              u"我的英文程度高於平均。"_s + SentenceBanks::strongerThanAnswerNote(u"高於平均"_s, averageAnswer));
        break;
    case Level::None:
        break;
    }

    if (f.hasToeic) {
        // The score ends the sentence when no other certificate follows it.
        const QString score = f.gept || f.hasToefl ? f.toeicScore : beforePoint(f.toeicScore);
        if (!score.isEmpty())
            d.add(space() + u"I obtained a TOEIC certificate with a score of "_s + score,
                  ComposedText::reading(u"我取得了多益證書，成績%1分"_s, {f.toeicScore}));
        else
            d.add(space() + u"I obtained a TOEIC certificate"_s, u"我取得了多益證書"_s);
    }

    if (f.gept) {
        static const char16_t *const levels[5] = {u"Basic", u"Intermediate", u"High-Intermediate",
                                                  u"Advanced", u"Superior"};
        const QString level = QString::fromUtf16(levels[*f.gept]);
        const QString levelReading = geptLevels().at(*f.gept);
        if (f.hasToeic)
            d.extend(u" and a GEPT "_s + level + u" certificate"_s, u"，以及全民英檢"_s + levelReading + u"證書"_s);
        else
            d.add(space() + u"I obtained a GEPT "_s + level + u" certificate"_s,
                  u"我取得了全民英檢"_s + levelReading + u"證書"_s);
    }

    if (f.hasToefl) {
        switch (f.toeflJoin) {
        case ToeflJoin::Opens:
            d.add(u"I took the TOEFL iBT"_s, u"我考過托福網路測驗（iBT）"_s);
            break;
        case ToeflJoin::NewSentence:
            d.add(space() + u"I took the TOEFL exam"_s, u"我考過托福"_s);
            break;
        case ToeflJoin::Continues:
            d.extend(u", and I took the TOEFL exam"_s, u"，也考過托福"_s);
            break;
        }
        if (!f.toeflScore.isEmpty())
            d.extend(u" and received a score of "_s + beforePoint(f.toeflScore) + u"."_s,
                     ComposedText::reading(u"，成績%1分。"_s, {f.toeflScore}));
    }

    if (f.certificatesNeedPoint)
        d.extend(u"."_s, u"。"_s);

    if (f.hasIelts)
        d.add(space()
                  + (f.ieltsFirst ? u"I took IELTS and received a score of "_s
                                  : u"Besides, I took IELTS and received a score of "_s)
                  + beforePoint(f.ieltsBand) + u"."_s,
              ComposedText::reading(f.ieltsFirst ? u"我考過雅思，成績%1分。"_s : u"此外，我也考過雅思，成績%1分。"_s,
                                    {f.ieltsBand}));

    if (!f.otherCertificate.isEmpty())
        d.add(space() + u"I have a certificate named "_s + beforePoint(f.otherCertificate) + u"."_s,
              ComposedText::reading(u"我有一張名為「%1」的證書。"_s, {Typesetting::trimmed(f.otherCertificate)}));

    // A free language of nothing but spaces leaves its sentence without a name.
    const QString freeName = Typesetting::trimmed(f.freeLanguage);
    const QString noNameNote = u"（英文這句少了語言名稱，因為您在其他語言只填了空白）"_s;
    if (f.ratedLanguages.size() == 1) {
        const QString note = f.anyLanguageAverage ? SentenceBanks::strongerThanAnswerNote(u"擅長"_s, averageAnswer) : QString();
        if (!f.freeLanguage.isEmpty())
            d.add(space() + u"I am good at "_s + f.ratedLanguages.first() + u" and "_s + beforePoint(f.freeLanguage) + u"."_s,
                  freeName.isEmpty()
                      ? u"我擅長"_s + f.ratedReadings.first() + u"和……。"_s + note + noNameNote
                      : ComposedText::reading(u"我擅長%1和%2。"_s, {f.ratedReadings.first(), freeName}) + note);
        else
            d.add(space() + u"I am good at "_s + f.ratedLanguages.first() + u"."_s,
                  u"我擅長"_s + f.ratedReadings.first() + u"。"_s + note);
    } else if (f.ratedLanguages.size() >= 2) {
        d.add(space() + u"I specialize in the following languages: "_s + Typesetting::list(f.ratedLanguages) + u"."_s,
              u"我專精以下語言："_s + ComposedText::readingList(f.ratedReadings) + u"。"_s
                  + (f.anyLanguageAverage ? SentenceBanks::strongerThanAnswerNote(u"專精"_s, averageAnswer) : QString()));
    }

    // With one rated language the free one is already named beside it.
    if (!f.freeLanguage.isEmpty() && f.ratedLanguages.size() != 1)
        d.add(space() + u"I excel in "_s + beforePoint(f.freeLanguage) + u"."_s,
              freeName.isEmpty()
                  ? u"我精通……。"_s + noNameNote
                  : ComposedText::reading(u"我精通%1。（英文寫的是「精通」，但您只填了語言名稱，沒有選程度）"_s,
                                          {freeName}));
    return d;
}

} // namespace

ComposedText compose(const LanguageAnswers &answers)
{
    return render(decide(answers));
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
