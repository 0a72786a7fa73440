// SPDX-License-Identifier: MIT
#include "basiccomposer.h"

#include "closingcomposer.h"
#include "typesetting.h"
#include "wizardrun.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace BasicComposer {

namespace {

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
    if (value == 0)
        return u"0"_s;
    return QString::number(value, 'f', 0);
}

} // namespace

BasicOutcome compose(const BasicAnswers &answers, const Picker &pick, const PersonalityComposer &personality)
{
    const QString name = trimmed(answers.name);
    if (name.isEmpty())
        return failure(BasicCheck::Name);

    // Each fragment carries its own spaces; the typesetting at the end makes
    // one space of the two where fragments meet.
    ComposedText text;
    const bool iAm = pick(1, 10) < 6;
    const QString year = QString::number(answers.birthday.year());
    text.add((iAm ? u"I am "_s : u"My name is "_s) + name + u", "_s + u" born in "_s + year + u"."_s,
             ComposedText::reading(iAm ? u"我是%1，%2年出生。"_s : u"我的名字是%1，%2年出生。"_s, {name, year}));

    if (answers.sex == u"男"_s)
        text.add(u" I am male. "_s, u"我是男性。"_s);
    else if (answers.sex == u"女"_s)
        text.add(u" I am female. "_s, u"我是女性。"_s);

    // Without a height the weight is left out as well.
    const QString typedHeight = trimmed(answers.height);
    if (!typedHeight.isEmpty()) {
        const FeetAndInches height = feetAndInches(leadingNumber(answers.height));
        const QString feet = wholeNumberText(height.feet);
        const QString inches = QString::number(height.inches);
        text.add(u" I am "_s + feet + (height.feet == 1 ? u" foot and "_s : u" feet and "_s) + inches
                     + (height.inches == 1 ? u" inch tall. "_s : u" inches tall. "_s),
                 ComposedText::reading(u"我身高%1英尺%2英寸（由您填的「%3」公分換算）。"_s, {feet, inches, typedHeight}));
        const QString typedWeight = trimmed(answers.weight);
        const QString pounds = poundsText(leadingNumber(typedWeight));
        text.add(u" I weigh "_s + pounds + u" pounds. "_s,
                 typedWeight.isEmpty()
                     ? ComposedText::reading(u"我體重%1磅（您沒有填體重）。"_s, {pounds})
                     : ComposedText::reading(u"我體重%1磅（由您填的「%2」公斤換算）。"_s, {pounds, typedWeight}));
    }

    const QString school = trimmed(answers.school);
    if (school.isEmpty())
        return failure(BasicCheck::School);
    const QString major = trimmed(answers.major);
    if (major.isEmpty())
        return failure(BasicCheck::Major);

    const QString studies = englishPart(school) + u", majoring in "_s + subject(major) + u"."_s;
    const QStringList studiesRead{readingName(school), readingName(major)};
    switch (answers.graduation) {
    case 0:
        text.add(u" I am going to graduate from "_s + studies,
                 ComposedText::reading(u"我即將從%1畢業，主修%2。"_s, studiesRead));
        break;
    case 1:
        text.add(u" I have graduated from "_s + studies, ComposedText::reading(u"我已從%1畢業，主修%2。"_s, studiesRead));
        break;
    case 2:
        text.add(u" I will graduate from "_s + studies,
                 ComposedText::reading(u"我將來會從%1畢業，主修%2。"_s, studiesRead));
        break;
    default:
        // The list has no other entries; a dialog without a selection says nothing.
        break;
    }

    // A minor whose English part is empty ("無,") names nothing to write.
    const QString minor = trimmed(answers.minor);
    if (!minor.isEmpty() && minor != u"無,none"_s && minor != u"無"_s && !trimmed(subject(minor)).isEmpty())
        text.add(u" My minor subject is "_s + subject(minor) + u"."_s,
                 ComposedText::reading(u"我的副修是%1。"_s, {readingName(minor)}));

    if (answers.personality) {
        const int trait = pick(0, 11);
        text.addLineBreak();
        text.addLineBreak();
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
    case BasicCheck::School:
        return u"請填寫畢業學校"_s;
    case BasicCheck::Major:
        return u"請填寫主修科系"_s;
    case BasicCheck::None:
        break;
    }
    return {};
}

QString trimmed(const QString &text)
{
    return Typesetting::trimmed(text);
}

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
    std::string number;
    bool anyDigit = false;
    while (isDigit(i)) {
        number += char(text.at(i++).unicode());
        anyDigit = true;
    }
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
    if (result.ec == std::errc::result_out_of_range) {
        // More whole digits than a double holds, or a fraction too small for one.
        const std::string whole = number.substr(0, number.find('.'));
        value = whole.find_first_not_of('0') == std::string::npos ? 0.0 : std::numeric_limits<double>::max();
    }
    return negative ? -value : value;
}

QString englishPart(const QString &entry)
{
    const qsizetype comma = entry.indexOf(u',');
    return comma < 0 ? entry : entry.mid(comma + 1);
}

QString readingName(const QString &entry)
{
    const qsizetype comma = entry.indexOf(u',');
    const QString chinese = comma < 0 ? QString() : trimmed(entry.left(comma));
    // The English the sentence writes stands beside the Chinese name, so that
    // a reader sees when the two do not name the same thing.
    const QString english = trimmed(subject(entry));
    if (chinese.isEmpty())
        return trimmed(englishPart(entry));
    return english.isEmpty() ? chinese : chinese + u'（' + english + u'）';
}

QString subject(const QString &entry)
{
    static const QString department = u"Department of "_s;
    const QString name = englishPart(entry);
    qsizetype start = 0;
    while (start < name.size() && name.at(start) == u' ')
        ++start;
    return QStringView(name).mid(start).startsWith(department) ? name.mid(start + department.size()) : name;
}

FeetAndInches feetAndInches(double centimetres)
{
    const double totalInches = centimetres / 2.54;
    // fmod is exact, so the remainder stays below 12 however large the height.
    const double remainder = std::fmod(totalInches, 12.0);
    double feet = std::trunc((totalInches - remainder) / 12.0);
    double inches = std::round(remainder);
    if (std::fabs(inches) >= 12.0) {
        feet += inches > 0 ? 1.0 : -1.0;
        inches = 0;
    }
    FeetAndInches result;
    result.feet = feet == 0 ? 0.0 : feet;
    result.inches = inches == 0 ? 0 : int(inches);
    return result;
}

QString poundsText(double kilograms)
{
    // The product is taken once at full precision and only then rounded to
    // single precision: rounding 2.2 and the weight first would show their
    // errors ("69.74001" for 31.7 kg). Whatever was typed is written as a
    // number, so a product beyond single precision is held to its range.
    constexpr double largest = std::numeric_limits<float>::max();
    const double product = kilograms * 2.2;
    const float pounds = product > largest ? float(largest) : product < -largest ? -float(largest) : float(product);
    if (pounds == 0.0f)
        return u"0"_s;

    // Seven significant digits as "d.dddddde±x", then written out without the exponent.
    const QString scientific = QString::number(double(pounds), 'e', 6);
    const qsizetype exponentAt = scientific.indexOf(u'e');
    const bool negative = scientific.startsWith(u'-');
    QString digits = scientific.left(exponentAt);
    digits.remove(u'-');
    digits.remove(u'.');
    const int exponent = scientific.mid(exponentAt + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    QString result;
    if (exponent < 0) {
        result = u"0."_s + QString(-exponent - 1, u'0') + digits;
    } else if (digits.size() <= exponent + 1) {
        result = digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
        result = digits.left(exponent + 1) + u'.' + digits.mid(exponent + 1);
    }
    return negative ? u'-' + result : result;
}

const QStringList &itemTexts()
{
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

QDate defaultBirthday()
{
    return QDate(2007, 2, 27);
}

QDate earliestBirthday()
{
    return QDate(1900, 1, 1);
}

QDate latestBirthday()
{
    return QDate(9999, 12, 31);
}

} // namespace BasicComposer
