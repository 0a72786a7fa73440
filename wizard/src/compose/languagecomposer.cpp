// SPDX-License-Identifier: MIT
#include "languagecomposer.h"

#include "answernormaliser.h"
#include "digitforms.h"
#include "sentencebanks.h"
#include "typesetting.h"
#include "wizardrun.h"

#include <QRegularExpression>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace LanguageComposer {

namespace {

bool isRated(int rating)
{
    return rating == Proficient || rating == Average;
}

// The four English skills as the level sentence names them, in the order of
// the answers, and their readings.
const QStringList &skillNames()
{
    static const QStringList names{u"listening"_s, u"reading"_s, u"speaking"_s, u"writing"_s};
    return names;
}

const QStringList &skillReadings()
{
    static const QStringList names{u"聽力"_s, u"閱讀"_s, u"口說"_s, u"寫作"_s};
    return names;
}

// How the paragraph sums up the four English skills: never higher than the
// ratings. Every skill 精通 is a good command of English, every skill 平均
// a working knowledge; a mix names the skills of each kind.
enum class Level { None, GoodCommand, WorkingKnowledge, Mixed };

// What the paragraph states, decided from the answers alone. Rendering
// writes these facts out and never looks at what it has written.
struct Facts
{
    Level level = Level::None;
    QList<int> strongSkills;  // rated 精通, for a mixed level
    QList<int> workingSkills; // rated 平均, for a mixed level

    bool hasToeic = false;
    std::optional<double> toeicScore; // a number in range, or none
    std::optional<int> gept;          // level 0..4
    bool hasToefl = false;
    std::optional<double> toeflScore;
    bool hasIelts = false;
    QString ieltsBand;
    // Certificates typed in the free box, each without a closing word
    // "certificate" of its own.
    QStringList otherCertificates;

    // Other languages: those rated 精通 are spoken, those rated 平均 and
    // those typed without a rating are spoken "some".
    QStringList fluentLanguages;
    QStringList fluentReadings;
    QStringList someLanguages;
    QStringList someReadings;
    bool someUnrated = false; // a typed language is among the "some"
};

Facts decide(const LanguageAnswers &answers)
{
    Facts f;

    // A level sentence only when all four skills were rated.
    bool allRated = true;
    for (std::size_t skill = 0; skill < answers.english.size(); ++skill) {
        const int rating = answers.english[skill];
        allRated = allRated && isRated(rating);
        (rating == Proficient ? f.strongSkills : f.workingSkills).append(int(skill));
    }
    if (allRated) {
        f.level = f.workingSkills.isEmpty() ? Level::GoodCommand
            : f.strongSkills.isEmpty()      ? Level::WorkingKnowledge
                                            : Level::Mixed;
    }

    f.hasToeic = answers.certificates[Toeic];
    if (f.hasToeic)
        f.toeicScore = AnswerNormaliser::score(answers.toeicScore, ToeicRange.minimum, ToeicRange.maximum);
    if (answers.certificates[Gept] && answers.geptLevel >= 0 && answers.geptLevel < int(geptLevels().size()))
        f.gept = answers.geptLevel;
    f.hasToefl = answers.certificates[Toefl];
    if (f.hasToefl)
        f.toeflScore = AnswerNormaliser::score(answers.toeflScore, ToeflRange.minimum, ToeflRange.maximum);
    f.ieltsBand = AnswerNormaliser::value(answers.ieltsBand);
    f.hasIelts = answers.certificates[Ielts] && !f.ieltsBand.isEmpty();

    // "JLPT N2 certificate" must not become "the JLPT N2 certificate
    // certificate".
    static const QRegularExpression certificateWord(u"\\s*(?:certificates?|certifications?|證書|證照)$"_s,
                                                    QRegularExpression::CaseInsensitiveOption);
    for (QString certificate : AnswerNormaliser::list(answers.otherCertificate)) {
        certificate.remove(certificateWord);
        certificate = AnswerNormaliser::value(certificate);
        if (!certificate.isEmpty() && !f.otherCertificates.contains(certificate, Qt::CaseInsensitive))
            f.otherCertificates.append(certificate);
    }

    // English is the paragraph's subject, and a rated language is named
    // once, with its rating, whether typed in English or in Chinese.
    QStringList named{u"English"_s, u"英文"_s, u"英語"_s};
    for (std::size_t i = 0; i < answers.otherLanguages.size(); ++i) {
        const int rating = answers.otherLanguages[i];
        if (!isRated(rating))
            continue;
        const QString &tag = otherLanguageTags().at(qsizetype(i));
        const QString &name = otherLanguageNames().at(qsizetype(i));
        named << tag << name;
        (rating == Proficient ? f.fluentLanguages : f.someLanguages).append(tag);
        (rating == Proficient ? f.fluentReadings : f.someReadings).append(name);
    }
    for (const QString &typed : AnswerNormaliser::list(answers.otherLanguage, named)) {
        const QString language = AnswerNormaliser::capitalised(typed);
        f.someLanguages.append(language);
        f.someReadings.append(language);
        f.someUnrated = true;
    }
    return f;
}

// Added to the reading of a sentence that holds Chinese the user typed.
QString chineseNote(const QStringList &typed)
{
    for (const QString &text : typed) {
        if (AnswerNormaliser::hasChinese(text))
            return QString::fromUtf16(SentenceBanks::ChineseTypedNote);
    }
    return {};
}

QString skillList(const QList<int> &skills, const QStringList &names)
{
    QStringList items;
    for (int skill : skills)
        items.append(names.at(skill));
    return names == skillNames() ? Typesetting::list(items) : ComposedText::readingList(items);
}

ComposedText render(const Facts &f)
{
    ComposedText d;
    // Every sentence but the first is parted from the one before by a space.
    const auto space = [&d] { return d.isEmpty() ? QString() : u" "_s; };

    switch (f.level) {
    case Level::GoodCommand:
        d.add(u"I have a good command of English."_s, u"我能熟練運用英文。"_s);
        break;
    case Level::WorkingKnowledge:
        d.add(u"I have a working knowledge of English."_s, u"我具備實用程度的英文能力。"_s);
        break;
    case Level::Mixed:
        d.add(u"I am confident in my English "_s + skillList(f.strongSkills, skillNames()) + u", and my "_s
                  + skillList(f.workingSkills, skillNames()) + (f.workingSkills.size() == 1 ? u" is"_s : u" are"_s)
                  + u" at a working level."_s,
              ComposedText::reading(u"我對自己的英文%1有信心，%2則有實用程度。"_s,
                                    {skillList(f.strongSkills, skillReadings()),
                                     skillList(f.workingSkills, skillReadings())}));
        break;
    case Level::None:
        break;
    }

    // TOEIC and GEPT make one sentence; the TOEFL follows it with "also".
    static const char16_t *const levels[5] = {u"Basic", u"Intermediate", u"High-Intermediate", u"Advanced",
                                              u"Superior"};
    const QString gept = f.gept ? u"a GEPT "_s + QString::fromUtf16(levels[*f.gept]) + u" certificate"_s : QString();
    const QString geptReading = f.gept ? u"全民英檢"_s + geptLevels().at(*f.gept) + u"證書"_s : QString();
    const bool firstSentence = f.hasToeic || f.gept;
    if (f.hasToeic && f.toeicScore) {
        const QString score = AnswerNormaliser::scoreText(*f.toeicScore);
        if (f.gept)
            d.add(space() + u"I scored "_s + score + u" on the TOEIC and hold "_s + gept + u'.',
                  ComposedText::reading(u"我的多益成績是 %1 分，並持有%2。"_s, {score, geptReading}));
        else
            d.add(space() + u"I scored "_s + score + u" on the TOEIC."_s,
                  ComposedText::reading(u"我的多益成績是 %1 分。"_s, {score}));
    } else if (f.hasToeic) {
        if (f.gept)
            d.add(space() + u"I hold a TOEIC certificate and "_s + gept + u'.', u"我持有多益證書和"_s + geptReading + u"。"_s);
        else
            d.add(space() + u"I hold a TOEIC certificate."_s, u"我持有多益證書。"_s);
    } else if (f.gept) {
        d.add(space() + u"I hold "_s + gept + u'.', u"我持有"_s + geptReading + u"。"_s);
    }

    if (f.hasToefl) {
        const QString also = firstSentence ? u"also "_s : QString();
        const QString alsoReading = firstSentence ? u"也"_s : QString();
        if (f.toeflScore) {
            const QString score = AnswerNormaliser::scoreText(*f.toeflScore);
            d.add(space() + u"I "_s + also + u"scored "_s + score + u" on the TOEFL iBT."_s,
                  ComposedText::reading(u"我%1考過托福網路測驗（iBT），成績 %2 分。"_s, {alsoReading, score}));
        } else {
            d.add(space() + u"I have "_s + also + u"taken the TOEFL iBT."_s,
                  u"我"_s + alsoReading + u"考過托福網路測驗（iBT）。"_s);
        }
    }

    if (f.hasIelts) {
        const bool after = firstSentence || f.hasToefl;
        d.add(space() + (after ? u"In addition, I"_s : u"I"_s) + u" achieved an overall band score of "_s + f.ieltsBand
                  + u" on the IELTS."_s,
              ComposedText::reading(after ? u"此外，我的雅思總分達到 %1 分。"_s : u"我的雅思總分達到 %1 分。"_s,
                                    {f.ieltsBand}));
    }

    if (!f.otherCertificates.isEmpty()) {
        // After the TOEFL's "also", "as well": no two sentences in a row
        // say "also".
        const bool afterAlso = f.hasToefl && firstSentence && !f.hasIelts;
        const QString certificates = Typesetting::list(f.otherCertificates)
            + (f.otherCertificates.size() > 1 ? u" certificates"_s : u" certificate"_s);
        const QString reading = ComposedText::readingList(f.otherCertificates);
        if (afterAlso)
            d.add(space() + u"I hold the "_s + certificates + u" as well."_s,
                  ComposedText::reading(u"我也持有%1證書。"_s, {reading}) + chineseNote(f.otherCertificates));
        else if (!d.isEmpty())
            d.add(space() + u"I also hold the "_s + certificates + u'.',
                  ComposedText::reading(u"我也持有%1證書。"_s, {reading}) + chineseNote(f.otherCertificates));
        else
            d.add(u"I hold the "_s + certificates + u'.',
                  ComposedText::reading(u"我持有%1證書。"_s, {reading}) + chineseNote(f.otherCertificates));
    }

    if (!f.fluentLanguages.isEmpty() || !f.someLanguages.isEmpty()) {
        // After other sentences the languages are set beside English, which
        // keeps "also" from following another "also".
        const bool also = !d.isEmpty();
        const QString fluent = Typesetting::list(f.fluentLanguages);
        const QString some = Typesetting::list(f.someLanguages);
        const QString fluentReading = ComposedText::readingList(f.fluentReadings);
        const QString someReading = ComposedText::readingList(f.someReadings);
        QString english = space() + (also ? u"Besides English, I speak "_s : u"I speak "_s);
        QString reading;
        if (!fluent.isEmpty() && !some.isEmpty()) {
            english += fluent + u", as well as some "_s + some;
            reading = ComposedText::reading(also ? u"除了英文，我也會說%1，還會說一點%2。"_s : u"我會說%1，還會說一點%2。"_s,
                                            {fluentReading, someReading});
        } else if (!fluent.isEmpty()) {
            english += fluent;
            reading = ComposedText::reading(also ? u"除了英文，我也會說%1。"_s : u"我會說%1。"_s, {fluentReading});
        } else {
            english += u"some "_s + some;
            reading = ComposedText::reading(also ? u"除了英文，我也會說一點%1。"_s : u"我會說一點%1。"_s, {someReading});
        }
        if (f.someUnrated)
            reading += u"（您填的其他語言沒有程度可選，英文寫的是「會說一點」）"_s;
        d.add(english + u'.', reading + chineseNote(f.someLanguages));
    }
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
