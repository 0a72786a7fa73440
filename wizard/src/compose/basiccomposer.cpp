// SPDX-License-Identifier: MIT
#include "basiccomposer.h"

#include "answernormaliser.h"
#include "closingcomposer.h"
#include "wizardrun.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace BasicComposer {

namespace {

using AnswerNormaliser::Capitals;

// Turns the basic answers into the paragraph's English sentences, each paired with a Chinese
// reading. compose runs decide, which reads every typed value through AnswerNormaliser and either
// stops at the first failed check or gathers Facts. render then writes one sentence for each fact
// that is present, and compose may add a personality paragraph after it. confirm keeps the answers
// and sentences in the WizardRun only when no check failed, and a failed check becomes an outcome
// that carries just that check and its message. The lists, unit conversions and messages below are
// shared by the dialog and the composer.
BasicOutcome failure(BasicCheck check)
{
    BasicOutcome outcome;
    outcome.failedCheck = check;
    outcome.message = checkMessage(check);
    return outcome;
}

// A whole number in plain digits however large, and zero without a minus.
QString wholeNumberText(double value)
{
    // -0.0 compares equal to 0, so a rounded negative zero such as std::round(-0.3) is written "0"
    // rather than "-0".
    if (value == 0)
        return u"0"_s;
    // The 'f' format with no decimals writes every digit with no exponent, so 1e20 comes out as
    // twenty-one digits; callers round the value before passing it.
    return QString::number(value, 'f', 0);
}

// A school, major or minor as the sentence names it and as its reading does.
struct Named
{
    QString english; // as the sentence writes it, capitalised when typed in lower case
    QString reading; // the Chinese name with the English beside it, or the English alone
};

// Example: {"外文系", "department of foreign languages"} as a department is capitalised to
// "Department of Foreign Languages", with "of" left small because it is not the first word. The
// prefix is then removed, giving "Foreign Languages", and the reading becomes "外文系（Foreign
// Languages）".
Named named(const AnswerNormaliser::NamedEntry &entry, bool isDepartment)
{
    QString english = AnswerNormaliser::capitalised(entry.english, Capitals::Title);
    // A department reads as its subject: "a degree in Foreign Languages",
    // also when typed short ("Dept. of Economics"), whose point would
    // otherwise stand inside the sentence.
    static const QRegularExpression department(u"^(?:Department|Dept\\.?) of (?=\\S)"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    // The pattern is anchored at the start and needs a non-space after "of ", so a value of just
    // "Department of" stays as typed and the English never becomes empty this way.
    if (isDepartment)
        english.remove(department);
    // The English the sentence writes stands beside the Chinese name, so that
    // a reader sees when the two do not name the same thing.
    QString reading = english;
    // When there is no English the reading is the Chinese name alone; otherwise the English
    // follows it in full-width parentheses.
    if (!entry.chinese.isEmpty())
        reading = english.isEmpty() ? entry.chinese : entry.chinese + u'（' + english + u'）';
    return {english, reading};
}

// The facts the paragraph states, decided from the answers before a word of
// it is written; a fact left empty is a sentence left out.
struct Facts
{
    QString name;
    // Empty when the birthday is invalid, and the first sentence then leaves out "born in".
    std::optional<int> year;
    // Empty when the sex is neither of the two texts in sexes(), and the sex sentence is then left
    // out.
    std::optional<bool> female;
    // The number as typed, taken as centimetres whatever the units; the imperial phrases convert
    // from it.
    std::optional<double> centimetres;
    std::optional<double> kilograms;
    QString typedHeight; // as the reading quotes them
    QString typedWeight;
    // Both phrase and reading functions switch on this; any value other than Metric is written in
    // feet and pounds.
    BasicAnswers::Units units = BasicAnswers::Units::Imperial;
    Named school;
    Named major;
    // render writes case 0 as "will soon graduate", 1 as "graduated" and 2 as "will graduate"; any
    // other value writes no studies sentence.
    int graduation = 0;
    // Empty means no minor sentence.
    std::optional<Named> minor;
};

// Either the facts or the first check that failed.
struct Decision
{
    // None means facts holds a complete answer; otherwise facts stays default and compose never
    // reads it.
    BasicCheck failedCheck = BasicCheck::None;
    Facts facts;
};

// A height or weight the user typed: a number above zero, or nothing.
std::optional<double> measure(const QString &typed)
{
    // value() removes a closing point, so "172." gives the same number as "172"; leadingNumber
    // then reads only the leading number, so "172公分" gives 172.
    const QString text = AnswerNormaliser::value(typed);
    if (text.isEmpty())
        return std::nullopt;
    const double number = leadingNumber(text);
    // Zero, a negative number and text without digits (which leadingNumber reads as 0) all leave
    // the measure empty, so the body sentence omits it.
    if (!(number > 0))
        return std::nullopt;
    return number;
}

// The checks run in a fixed order (name, school, major), and only the first one that fails is
// reported.
Decision decide(const BasicAnswers &answers)
{
    Decision d;
    Facts &f = d.facts;

    const QString name = AnswerNormaliser::value(answers.name);
    if (name.isEmpty())
        return {BasicCheck::Name, {}};
    // Appending a Latin letter tells the two faults apart: "陳怡伶a" passes, since letters of any
    // script are allowed, so the only problem was having no Latin letter; "Chen1a" still fails on
    // the digit, so the fault is a symbol.
    if (!AnswerNormaliser::isEnglishName(name))
        return {AnswerNormaliser::isEnglishName(name + u'a') ? BasicCheck::NameChinese : BasicCheck::NameSymbols, {}};
    // Only words typed all in lower case change: "chen yi-ling" becomes "Chen Yi-Ling", while
    // "McDonald" stays as typed.
    f.name = AnswerNormaliser::capitalised(name, Capitals::Name);

    // A Chinese-only school such as "國立臺灣大學" gives an empty English part and so fails
    // SchoolEnglish rather than School.
    const AnswerNormaliser::NamedEntry school = AnswerNormaliser::namedEntry(answers.school);
    if (school.english.isEmpty() && school.chinese.isEmpty())
        return {BasicCheck::School, {}};
    if (school.english.isEmpty())
        return {BasicCheck::SchoolEnglish, {}};
    const AnswerNormaliser::NamedEntry major = AnswerNormaliser::namedEntry(answers.major);
    if (major.english.isEmpty() && major.chinese.isEmpty())
        return {BasicCheck::Major, {}};
    if (major.english.isEmpty())
        return {BasicCheck::MajorEnglish, {}};
    // named() is called only after both entries passed, so the school and major English are never
    // empty here.
    f.school = named(school, false);
    f.major = named(major, true);

    if (answers.birthday.isValid())
        f.year = answers.birthday.year();
    if (answers.sex == u"女"_s)
        f.female = true;
    else if (answers.sex == u"男"_s)
        f.female = false;

    // Leaving the body out keeps both measures empty, so render writes no height or weight
    // sentence.
    if (!answers.leaveOutBody) {
        f.centimetres = measure(answers.height);
        f.kilograms = measure(answers.weight);
        // Kept as cleaned text so the imperial reading can quote exactly what was typed beside the
        // converted figure.
        f.typedHeight = AnswerNormaliser::value(answers.height);
        f.typedWeight = AnswerNormaliser::value(answers.weight);
    }
    f.units = answers.units;
    f.graduation = answers.graduation;

    // isNoMinor also treats a blank answer as no minor, because value() of it is empty.
    if (!AnswerNormaliser::isNoMinor(answers.minor)) {
        const AnswerNormaliser::NamedEntry minor = AnswerNormaliser::namedEntry(answers.minor);
        // A minor typed in Chinese only is still the user's answer: the
        // sentence names it as typed and the reading says it must be English.
        Named minorNamed = named(minor, true);
        // A Chinese-only minor has an empty English part, so its Chinese stands for both the
        // sentence and the reading; render's notesFor then adds the note asking for English.
        if (minorNamed.english.isEmpty())
            minorNamed = {minor.chinese, minor.chinese};
        // An entry that yields no text at all leaves the minor out.
        if (!minorNamed.english.isEmpty())
            f.minor = minorNamed;
    }
    return d;
}

// The reading's note for each of the values that hold Chinese.
QString notesFor(const QStringList &values)
{
    // The note is added once, however many of the values hold Chinese, and is empty when none do.
    for (const QString &value : values) {
        if (AnswerNormaliser::hasChinese(value))
            return chineseNote();
    }
    return {};
}

// Needs centimetres to be set. Example: 172 cm is 67.72 inches, which rounds to 68 and is written
// "5 feet 8 inches". 152.4 cm is exactly 60 inches, written "5 feet" with the inches left out, and
// 30.48 cm is written "1 foot".
QString heightPhrase(const Facts &f)
{
    if (f.units == BasicAnswers::Units::Metric)
        return wholeNumberText(std::round(*f.centimetres)) + u" cm"_s;
    const FeetAndInches height = feetAndInches(*f.centimetres);
    QString phrase = wholeNumberText(height.feet) + (height.feet == 1 ? u" foot"_s : u" feet"_s);
    if (height.inches != 0)
        phrase += u' ' + QString::number(height.inches) + (height.inches == 1 ? u" inch"_s : u" inches"_s);
    return phrase;
}

// In imperial units the reading gives the feet and inches and quotes the typed text as
// centimetres, so the user can see what was converted.
QString heightReading(const Facts &f)
{
    if (f.units == BasicAnswers::Units::Metric)
        return ComposedText::reading(u"身高%1公分"_s, {wholeNumberText(std::round(*f.centimetres))});
    const FeetAndInches height = feetAndInches(*f.centimetres);
    const QString feet = wholeNumberText(height.feet);
    if (height.inches == 0)
        return ComposedText::reading(u"身高%1英尺（由您填的「%2」公分換算）"_s, {feet, f.typedHeight});
    return ComposedText::reading(u"身高%1英尺%2英寸（由您填的「%3」公分換算）"_s,
                                 {feet, QString::number(height.inches), f.typedHeight});
}

// Example: 60 kg times 2.20462 is 132.28, written "132 pounds"; in metric units 59.6 kg is written
// "60 kg".
QString weightPhrase(const Facts &f)
{
    if (f.units == BasicAnswers::Units::Metric)
        return wholeNumberText(std::round(*f.kilograms)) + u" kg"_s;
    const double lb = pounds(*f.kilograms);
    return wholeNumberText(lb) + (lb == 1 ? u" pound"_s : u" pounds"_s);
}

QString weightReading(const Facts &f)
{
    if (f.units == BasicAnswers::Units::Metric)
        return ComposedText::reading(u"體重%1公斤"_s, {wholeNumberText(std::round(*f.kilograms))});
    return ComposedText::reading(u"體重%1磅（由您填的「%2」公斤換算）"_s,
                                 {wholeNumberText(pounds(*f.kilograms)), f.typedWeight});
}

// The sentences are written in a fixed order: name and birth year, sex, body, studies, minor. Each
// one is added only when its fact is present.
ComposedText render(const Facts &f, bool myNameIs)
{
    // Sentences are parted by one space each; the first has none before it.
    ComposedText text;
    const auto add = [&text](const QString &english, const QString &reading) {
        // The space goes before every sentence but the first, so the text never starts with a
        // space.
        text.add((text.isEmpty() ? QString() : u" "_s) + english, reading);
    };

    const QString nameNote = notesFor({f.name});
    if (f.year) {
        const QString year = QString::number(*f.year);
        add((myNameIs ? u"My name is "_s : u"I am "_s) + f.name + u", and I was born in "_s + year + u'.',
            ComposedText::reading(myNameIs ? u"我的名字是%1，我在%2年出生。"_s : u"我是%1，我在%2年出生。"_s, {f.name, year})
                + nameNote);
    } else {
        add((myNameIs ? u"My name is "_s : u"I am "_s) + f.name + u'.',
            ComposedText::reading(myNameIs ? u"我的名字是%1。"_s : u"我是%1。"_s, {f.name}) + nameNote);
    }

    // Tests only whether the optional holds a value; the value inside then chooses female or male.
    if (f.female)
        add(*f.female ? u"I am female."_s : u"I am male."_s, *f.female ? u"我是女性。"_s : u"我是男性。"_s);

    if (f.centimetres && f.kilograms)
        add(u"I am "_s + heightPhrase(f) + u" tall and weigh "_s + weightPhrase(f) + u'.',
            u"我"_s + heightReading(f) + u"，"_s + weightReading(f) + u"。"_s);
    else if (f.centimetres)
        add(u"I am "_s + heightPhrase(f) + u" tall."_s, u"我"_s + heightReading(f) + u"。"_s);
    else if (f.kilograms)
        add(u"I weigh "_s + weightPhrase(f) + u'.', u"我"_s + weightReading(f) + u"。"_s);

    // Example: "National Taiwan University with a degree in Foreign Languages."
    const QString studies = f.school.english + u" with a degree in "_s + f.major.english + u'.';
    const QStringList studiesRead{f.school.reading, f.major.reading};
    // The note checks the English the sentence writes, not the readings, which hold Chinese by
    // design.
    const QString studiesNote = notesFor({f.school.english, f.major.english});
    switch (f.graduation) {
    case 0:
        add(u"I will soon graduate from "_s + studies,
            ComposedText::reading(u"我即將從%1畢業，取得%2學位。"_s, studiesRead) + studiesNote);
        break;
    case 1:
        add(u"I graduated from "_s + studies,
            ComposedText::reading(u"我從%1畢業，取得%2學位。"_s, studiesRead) + studiesNote);
        break;
    case 2:
        add(u"I will graduate from "_s + studies,
            ComposedText::reading(u"我預計從%1畢業，取得%2學位。"_s, studiesRead) + studiesNote);
        break;
    default:
        // The list has no other entries; a dialog without a selection says nothing.
        break;
    }

    if (f.minor) {
        const QString note = notesFor({f.minor->english});
        // Only graduation state 1 writes the minor in the past tense; every other state writes "am
        // also minoring".
        if (f.graduation == 1)
            add(u"I also minored in "_s + f.minor->english + u'.',
                ComposedText::reading(u"我也副修了%1。"_s, {f.minor->reading}) + note);
        else
            add(u"I am also minoring in "_s + f.minor->english + u'.',
                ComposedText::reading(u"我也在副修%1。"_s, {f.minor->reading}) + note);
    }
    return text;
}

} // namespace

BasicOutcome compose(const BasicAnswers &answers, const Picker &pick, const PersonalityComposer &personality)
{
    const Decision decision = decide(answers);
    if (decision.failedCheck != BasicCheck::None)
        return failure(decision.failedCheck);

    ComposedText text = render(decision.facts, pick(1, 10) >= 6);

    if (answers.personality) {
        const int trait = pick(0, 11);
        // Two line breaks set the personality paragraph apart from the basic one.
        text.addLineBreak();
        text.addLineBreak();
        // A given personality composer replaces ClosingComposer, and its text is added with an
        // empty reading.
        if (personality)
            text.add(personality(trait), QString());
        else
            text.add(ClosingComposer::personality(trait, pick).pieces());
    }

    BasicOutcome outcome;
    outcome.sentences = text;
    return outcome;
}

BasicOutcome confirm(WizardRun &run, const BasicAnswers &answers, const PersonalityComposer &personality)
{
    BasicOutcome outcome = compose(answers, run.picker, personality);
    // On failure the run keeps its earlier answers and sentences untouched.
    if (outcome.succeeded()) {
        run.basicAnswers = answers;
        run.basic = outcome.sentences;
    }
    return outcome;
}

QString checkMessage(BasicCheck check)
{
    switch (check) {
    case BasicCheck::Name:
        return u"請填寫英文姓名"_s;
    case BasicCheck::NameChinese:
        return u"請輸入英文姓名，例如 Chen Yi-Ling"_s;
    case BasicCheck::NameSymbols:
        return u"英文姓名只能有字母、空格和 - ' . 這幾個符號，例如 Chen Yi-Ling"_s;
    case BasicCheck::School:
        return u"請填寫畢業學校"_s;
    case BasicCheck::SchoolEnglish:
        return u"請輸入學校的英文名稱，例如 國立臺灣大學,National Taiwan University"_s;
    case BasicCheck::Major:
        return u"請填寫主修科系"_s;
    case BasicCheck::MajorEnglish:
        return u"請輸入科系的英文名稱，例如 外文系,Department of Foreign Languages"_s;
    // None has no message, so it falls through to the empty string.
    case BasicCheck::None:
        break;
    }
    return {};
}

QString chineseNote()
{
    return u"（這裡是中文，英文自傳中請改用英文）"_s;
}

// Skips leading plain spaces only (not U+3000, which value() has already made plain), then reads
// an optional sign, digits, a point and more digits, stopping at the first other character.
// Examples: "-12.5kg" gives -12.5, ".5" gives 0.5, and "." or "abc" gives 0.
double leadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && text.at(i) == u' ')
        ++i;

    bool negative = false;
    if (i < size && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }

    // Only ASCII digits count: a number is what the conversion would read,
    // not whatever the character tables call a digit.
    const auto isDigit = [&](qsizetype at) { return at < size && text.at(at) >= u'0' && text.at(at) <= u'9'; };
    // The digits are copied into a narrow string because std::from_chars reads char, not QChar.
    std::string number;
    bool anyDigit = false;
    while (isDigit(i)) {
        number += char(text.at(i++).unicode());
        anyDigit = true;
    }
    // The point is copied only once, so "1.2.3" is read as 1.2.
    if (i < size && text.at(i) == u'.') {
        number += '.';
        ++i;
        while (isDigit(i)) {
            number += char(text.at(i++).unicode());
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0;

    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::fixed);
    // When the whole part is all zeros, the number is a fraction too small for a double and
    // becomes 0; otherwise it becomes the largest double. For example, four hundred nines give the
    // largest double.
    if (result.ec == std::errc::result_out_of_range) {
        // More whole digits than a double holds, or a fraction too small for one.
        const std::string whole = number.substr(0, number.find('.'));
        value = whole.find_first_not_of('0') == std::string::npos ? 0.0 : std::numeric_limits<double>::max();
    }
    return negative ? -value : value;
}

// For a list entry such as "外文系,Department of Foreign Languages" this gives "Department of Foreign
// Languages"; for English typed alone it gives the whole value().
QString englishPart(const QString &entry)
{
    return AnswerNormaliser::namedEntry(entry).english;
}

FeetAndInches feetAndInches(double centimetres)
{
    // Rounding to whole inches first means a remainder such as 11.6 cannot occur; 182.88 cm is
    // exactly 72 inches, which is 6 feet 0 inches.
    const double totalInches = std::round(centimetres / 2.54);
    // fmod is exact, so the remainder stays below 12 however large the height.
    const double inches = std::fmod(totalInches, 12.0);
    FeetAndInches result;
    const double feet = (totalInches - inches) / 12.0;
    // Turns a negative zero into 0 so that wholeNumberText and the singular test see a plain zero.
    result.feet = feet == 0 ? 0.0 : feet;
    result.inches = int(inches);
    return result;
}

double pounds(double kilograms)
{
    // Whatever was typed is written as a number: a product beyond a double
    // is held to the largest one.
    const double result = std::round(kilograms * 2.20462);
    if (!std::isfinite(result))
        return result > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    // A negative zero result is turned into plain 0 for the same reason as in feetAndInches.
    return result == 0 ? 0.0 : result;
}

const QStringList &itemTexts()
{
    // The two-character labels are padded with two U+3000 spaces so they take the width of the
    // four-character labels.
    static const QStringList texts{
        u"姓\u3000\u3000名"_s,
        u"性\u3000\u3000別"_s,
        u"出生日期"_s,
        u"身\u3000\u3000高"_s,
        u"體\u3000\u3000重"_s,
        u"畢業學校"_s,
        u"主\u3000\u3000修"_s,
        u"副\u3000\u3000修"_s,
        u"應屆畢業"_s,
    };
    return texts;
}

const QStringList &sexes()
{
    // decide compares the sex answer with these two texts exactly; any other text leaves the sex
    // unstated.
    static const QStringList list{u"女"_s, u"男"_s};
    return list;
}

const QStringList &graduationStates()
{
    static const QStringList list{u"是"_s, u"已畢業"_s, u"尚未畢業"_s};
    return list;
}

const QStringList &schools()
{
    // Current official names; a school renamed or merged keeps its earlier
    // name as well, marked with the year it changed, for the graduates whose
    // diplomas carry it.
    static const QStringList list{
        u"國立政治大學,National Chengchi University"_s,
        u"國立清華大學,National Tsing Hua University"_s,
        u"國立臺灣大學,National Taiwan University"_s,
        u"國立臺灣師範大學,National Taiwan Normal University"_s,
        u"國立成功大學,National Cheng Kung University"_s,
        u"國立中興大學,National Chung Hsing University"_s,
        u"國立陽明交通大學,National Yang Ming Chiao Tung University"_s,
        u"國立交通大學（2021年前校名）,National Chiao Tung University"_s,
        u"國立中央大學,National Central University"_s,
        u"國立中山大學,National Sun Yat-sen University"_s,
        u"國立臺灣海洋大學,National Taiwan Ocean University"_s,
        u"國立中正大學,National Chung Cheng University"_s,
        u"國立陽明大學（2021年前校名）,National Yang-Ming University"_s,
        u"國立臺北大學,National Taipei University"_s,
        u"國立嘉義大學,National Chiayi University"_s,
        u"國立高雄大學,National University of Kaohsiung"_s,
        u"國立東華大學,National Dong Hwa University"_s,
        u"國立暨南國際大學,National Chi Nan University"_s,
        u"國立臺灣科技大學,National Taiwan University of Science and Technology"_s,
        u"國立雲林科技大學,National Yunlin University of Science and Technology"_s,
        u"國立屏東科技大學,National Pingtung University of Science and Technology"_s,
        u"國立臺北科技大學,National Taipei University of Technology"_s,
        u"國立高雄科技大學,National Kaohsiung University of Science and Technology"_s,
        u"國立臺中科技大學,National Taichung University of Science and Technology"_s,
        u"國立臺北商業大學,National Taipei University of Business"_s,
        u"國立勤益科技大學,National Chin-Yi University of Technology"_s,
        u"國立臺北藝術大學,Taipei National University of the Arts"_s,
        u"國立臺灣藝術大學,National Taiwan University of Arts"_s,
        u"國立宜蘭大學,National Ilan University"_s,
        u"國立聯合大學,National United University"_s,
        u"國立虎尾科技大學,National Formosa University"_s,
        u"國立臺北教育大學,National Taipei University of Education"_s,
        u"國立臺中教育大學,National Taichung University of Education"_s,
        u"國立彰化師範大學,National Changhua University of Education"_s,
        u"國立高雄師範大學,National Kaohsiung Normal University"_s,
        u"國立臺南大學,National University of Tainan"_s,
        u"國立屏東大學,National Pingtung University"_s,
        u"國立臺東大學,National Taitung University"_s,
        u"國立臺北護理健康大學,National Taipei University of Nursing and Health Sciences"_s,
        u"國立新竹教育大學（2016年前校名）,National Hsinchu University of Education"_s,
        u"國立空中大學,National Open University"_s,
        u"臺北市立大學,University of Taipei"_s,
        u"臺北市立教育大學（2013年前校名）,Taipei Municipal University of Education"_s,
        u"東海大學,Tunghai University"_s,
        u"輔仁大學,Fu Jen Catholic University"_s,
        u"東吳大學,Soochow University"_s,
        u"中原大學,Chung Yuan Christian University"_s,
        u"淡江大學,Tamkang University"_s,
        u"中國文化大學,Chinese Culture University"_s,
        u"逢甲大學,Feng Chia University"_s,
        u"靜宜大學,Providence University"_s,
        u"長庚大學,Chang Gung University"_s,
        u"元智大學,Yuan Ze University"_s,
        u"中華大學,Chung Hua University"_s,
        u"大葉大學,Da-Yeh University"_s,
        u"華梵大學,Huafan University"_s,
        u"義守大學,I-Shou University"_s,
        u"世新大學,Shih Hsin University"_s,
        u"銘傳大學,Ming Chuan University"_s,
        u"實踐大學,Shih Chien University"_s,
        u"臺北醫學大學,Taipei Medical University"_s,
        u"高雄醫學大學,Kaohsiung Medical University"_s,
        u"中國醫藥大學,China Medical University"_s,
        u"中山醫學大學,Chung Shan Medical University"_s,
        u"亞洲大學,Asia University"_s,
        u"文藻外語大學,Wenzao Ursuline University of Languages"_s,
        u"朝陽科技大學,Chaoyang University of Technology"_s,
        u"南華大學,Nanhua University"_s,
        u"真理大學,Aletheia University"_s,
        u"大同大學,Tatung University"_s,
        u"南臺科技大學,Southern Taiwan University of Science and Technology"_s,
        u"樹德科技大學,Shu-Te University"_s,
        u"慈濟大學,Tzu Chi University"_s,
        u"龍華科技大學,Lunghwa University of Science and Technology"_s,
        u"明新科技大學,Minghsin University of Science and Technology"_s,
        u"長榮大學,Chang Jung Christian University"_s,
        u"崑山科技大學,Kun Shan University"_s,
        u"健行科技大學,Chien Hsin University of Science and Technology"_s,
        u"清雲科技大學（2013年前校名）,Ching Yun University"_s,
        u"萬能科技大學,Vanung University"_s,
        u"玄奘大學,Hsuan Chuang University"_s,
        u"明志科技大學,Ming Chi University of Technology"_s,
        u"開南大學,Kainan University"_s,
        u"遠東科技大學,Far East University"_s,
        u"元培醫事科技大學,Yuanpei University of Medical Technology"_s,
    };
    return list;
}

const QStringList &departments()
{
    // Every entry starts with "Department of", which named() removes before the sentence names the
    // subject.
    static const QStringList list{
        u"中文系,Department of Chinese Literature"_s,
        u"外文系,Department of Foreign Languages"_s,
        u"英文系,Department of English"_s,
        u"日文系,Department of Japanese"_s,
        u"應用外語系,Department of Applied Foreign Languages"_s,
        u"歷史系,Department of History"_s,
        u"哲學系,Department of Philosophy"_s,
        u"教育系,Department of Education"_s,
        u"教育心理與輔導系,Department of Educational Psychology and Counseling"_s,
        u"心理系,Department of Psychology"_s,
        u"新聞學系,Department of Journalism"_s,
        u"大眾傳播系,Department of Mass Communication"_s,
        u"廣告系,Department of Advertising"_s,
        u"圖書資訊系,Department of Library and Information Science"_s,
        u"音樂系,Department of Music"_s,
        u"美術系,Department of Fine Arts"_s,
        u"戲劇系,Department of Drama"_s,
        u"視覺傳達設計系,Department of Visual Communication Design"_s,
        u"商業設計系,Department of Commercial Design"_s,
        u"多媒體設計系,Department of Multimedia Design"_s,
        u"數位媒體設計系,Department of Digital Media Design"_s,
        u"工業設計系,Department of Industrial Design"_s,
        u"資訊工程系,Department of Computer Science and Information Engineering"_s,
        u"資訊管理系,Department of Information Management"_s,
        u"電機工程系,Department of Electrical Engineering"_s,
        u"電子工程系,Department of Electronic Engineering"_s,
        u"機械工程系,Department of Mechanical Engineering"_s,
        u"化學工程系,Department of Chemical Engineering"_s,
        u"土木工程系,Department of Civil Engineering"_s,
        u"環境工程系,Department of Environmental Engineering"_s,
        u"建築系,Department of Architecture"_s,
        u"工業工程與管理系,Department of Industrial Engineering and Management"_s,
        u"工業管理系,Department of Industrial Management"_s,
        u"材料科學與工程系,Department of Materials Science and Engineering"_s,
        u"數學系,Department of Mathematics"_s,
        u"統計系,Department of Statistics"_s,
        u"物理系,Department of Physics"_s,
        u"化學系,Department of Chemistry"_s,
        u"天文學系,Department of Astronomy"_s,
        u"生命科學系,Department of Life Sciences"_s,
        u"食品科學系,Department of Food Science"_s,
        u"企業管理系,Department of Business Administration"_s,
        u"國際企業系,Department of International Business"_s,
        u"國際貿易系,Department of International Trade"_s,
        u"行銷系,Department of Marketing"_s,
        u"會計系,Department of Accounting"_s,
        u"財務金融系,Department of Finance"_s,
        u"經濟系,Department of Economics"_s,
        u"人力資源管理系,Department of Human Resource Management"_s,
        u"運輸管理系,Department of Transportation Management"_s,
        u"觀光事業管理系,Department of Tourism Management"_s,
        u"餐旅管理系,Department of Hospitality Management"_s,
        u"公共行政系,Department of Public Administration"_s,
        u"勞工關係系,Department of Labor Relations"_s,
        u"合作經濟系,Department of Cooperative Economics"_s,
        u"動物科學系,Department of Animal Science"_s,
        u"醫學系,Department of Medicine"_s,
        u"護理系,Department of Nursing"_s,
        u"藥學系,Department of Pharmacy"_s,
        u"藥物系,Department of Pharmaceutical Sciences"_s,
        u"獸醫學系,Department of Veterinary Medicine"_s,
        u"公共衛生系,Department of Public Health"_s,
        u"法律系,Department of Law"_s,
        u"政治系,Department of Political Science"_s,
        u"外交系,Department of Diplomacy"_s,
        u"社會學系,Department of Sociology"_s,
        u"社會工作系,Department of Social Work"_s,
    };
    return list;
}

const QStringList &unitChoices()
{
    static const QStringList list{u"英制：英尺、磅"_s, u"公制：公分、公斤"_s};
    return list;
}

QString unchosenText()
{
    return u"請選擇"_s;
}

// Together with latestBirthday, gives the range of dates a birthday may take.
QDate earliestBirthday()
{
    return QDate(1900, 1, 1);
}

QDate latestBirthday()
{
    return QDate(9999, 12, 31);
}

} // namespace BasicComposer
