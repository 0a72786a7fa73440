// SPDX-License-Identifier: MIT
#include "basiccomposer.h"
#include "closingcomposer.h"
#include "computercomposer.h"
#include "digitforms.h"
#include "formdata.h"
#include "answernormaliser.h"
#include "grammarchecker.h"
#include "hobbycomposer.h"
#include "languagecomposer.h"
#include "sentencelint.h"
#include "sentencesplitter.h"
#include "wizardrun.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using namespace LanguageComposer;

// The grammar gate: every English sentence the composers write, for a wide
// set of realistic and careless answers, must link completely in the Link
// Grammar parser and be free of the slips the parser does not see.
//
// Run with QUILLORA_GATE_REPORT=<file> to get every failing sentence written
// to that file, grouped by cause and by the composer that wrote it.
namespace {

// One composed paragraph (or several) and where it came from.
struct Composed
{
    QString composer; // which composer wrote it: "basic", "language"…
    QString answers;  // a short description of the answers
    QString text;     // as composed and typeset
    QStringList names; // names of several words the text holds: the user's, the school's
};

using Pick = std::function<int(int lo, int hi)>;
using Emit = std::function<void(const Composed &)>;

// ---------------------------------------------------------------------------
// The composers as the gate calls them. This section alone knows their
// signatures and the state they keep: when they change, only these adapters
// change. Each takes the answers and a source of picks and gives the text.
// ---------------------------------------------------------------------------

const Pick lowPicks = [](int lo, int) { return lo; };

// The range a spin button of a dialog's form steps through: the dialogs
// accept a typed number only within it.
std::pair<double, double> spinRange(const QString &form, const QString &spin)
{
    const Platform::Result<Platform::FormData> data = Platform::FormData::load(QStringLiteral(QUILLORA_FORMS_DIR) + u'/' + form);
    if (!data)
        qFatal("%s", qPrintable(u"cannot read the form "_s + form));
    const std::function<const Platform::ControlData *(const QList<Platform::ControlData> &)> find =
        [&find, &spin](const QList<Platform::ControlData> &controls) -> const Platform::ControlData * {
        for (const Platform::ControlData &control : controls) {
            if (control.name == spin)
                return &control;
            if (const Platform::ControlData *inner = find(control.children))
                return inner;
        }
        return nullptr;
    };
    const Platform::ControlData *control = find(data.value().controls);
    if (!control)
        qFatal("%s", qPrintable(u"no control "_s + spin + u" in "_s + form));
    return {control->settings.value(u"Min"_s).toDouble(), control->settings.value(u"Max"_s).toDouble()};
}

// A number box's check on confirmation: empty, or a number within the range
// once full-width digits are read as the ASCII ones.
bool numberBoxAccepts(const QString &text, double minimum, double maximum)
{
    const QString narrow = DigitForms::narrowed(text);
    if (narrow.trimmed().isEmpty())
        return true;
    bool isNumber = false;
    const double value = narrow.toDouble(&isNumber);
    return isNumber && value >= minimum && value <= maximum;
}

// Answers the dialogs refuse never reach a composer, so they are not
// composed: the composers' own checks (name, school, major; no skill chosen)
// and the number boxes' ranges, asked as the dialogs ask them.
bool dialogAccepts(const BasicAnswers &answers)
{
    static const auto height = spinRange(u"frmBasicInfo.json"_s, u"UpDown1"_s);
    static const auto weight = spinRange(u"frmBasicInfo.json"_s, u"UpDown2"_s);
    if (!BasicComposer::compose(answers, lowPicks).succeeded())
        return false;
    return answers.leaveOutBody
        || (numberBoxAccepts(answers.height, height.first, height.second)
            && numberBoxAccepts(answers.weight, weight.first, weight.second));
}
bool dialogAccepts(const ComputerAnswers &answers)
{
    return ComputerComposer::compose(answers, lowPicks).succeeded();
}
bool dialogAccepts(const LanguageAnswers &answers)
{
    using namespace LanguageComposer;
    return (!answers.certificates[Toeic]
            || numberBoxAccepts(answers.toeicScore, ToeicRange.minimum, ToeicRange.maximum))
        && (!answers.certificates[Toefl]
            || numberBoxAccepts(answers.toeflScore, ToeflRange.minimum, ToeflRange.maximum));
}

// What a score box keeps of what is typed into it.
QString typedScore(const QString &typed)
{
    return LanguageComposer::scoreCharacters(typed);
}

QString composeBasic(const BasicAnswers &answers, const Pick &pick)
{
    return BasicComposer::compose(answers, pick).text();
}

QString composeHobbies(int category, const std::array<bool, 3> &ticked, const Pick &)
{
    const QStringList titles = HobbyComposer::hobbyTitlesFor(jobCategoryAt(category));
    if (titles.size() != 3)
        return {};
    return HobbyComposer::compose({titles.at(0), titles.at(1), titles.at(2)}, ticked).text();
}

QString composeComputer(const ComputerAnswers &answers, const Pick &pick)
{
    return ComputerComposer::compose(answers, pick).text();
}

QString composeLanguage(const LanguageAnswers &answers, const Pick &)
{
    return LanguageComposer::compose(answers).text();
}

QString composeClosing(const Pick &pick)
{
    return ClosingComposer::closing(pick).text();
}

// The whole autobiography the hub assembles for a job category.
QString composeAutobiography(int category, const BasicAnswers &basic, const ComputerAnswers &computer,
                             const LanguageAnswers &language, const Pick &pick)
{
    WizardRun run;
    run.picker = pick;
    run.job = jobCategoryAt(category);
    BasicComposer::confirm(run, basic);
    const QStringList titles = HobbyComposer::hobbyTitlesFor(run.job);
    HobbyComposer::confirm(run, {titles.at(0), titles.at(1), titles.at(2)}, {true, true, true});
    if (asksComputerSkills(*run.job))
        ComputerComposer::confirm(run, computer);
    else
        LanguageComposer::confirm(run, language);
    run.closing = ClosingComposer::closing(run.picker);
    return run.autobiography().text();
}

// The skills each page of the computer dialog shows (the others are hidden).
const QList<int> visibleDocumentSkills{0, 1, 2, 4, 6, 7, 8, 9};
const QList<int> visibleProgrammingSkills{0, 1, 2, 3, 4};
const QList<int> visibleImageSkills{0, 1, 2, 3, 4, 5};

// ---------------------------------------------------------------------------
// Picks: every wording a composer can draw.
// ---------------------------------------------------------------------------

using Composer = std::function<QString(const Pick &)>;

struct Run
{
    QString text;
    QList<std::pair<int, int>> asked;
};

// Composes with the given picks first and the low end of every later range.
Run runWith(const Composer &compose, const QList<int> &picks)
{
    Run run;
    run.text = compose([&run, &picks](int lo, int hi) {
        const qsizetype at = run.asked.size();
        run.asked.append({lo, hi});
        return at < picks.size() ? picks.at(at) : lo;
    });
    return run;
}

// Every pick sequence that writes a text of its own: each pick is tried over
// its whole range (the later ones at their low end), and one value is kept
// per distinct text, so every entry of every bank and every inline choice is
// reached without trying every product of picks.
QList<QList<int>> everyWording(const Composer &compose)
{
    QList<QList<int>> complete;
    QList<QList<int>> pending{QList<int>()};
    while (!pending.isEmpty()) {
        const QList<int> prefix = pending.takeLast();
        const Run base = runWith(compose, prefix);
        if (base.asked.size() <= prefix.size()) {
            complete.append(prefix);
            continue;
        }
        const auto [lo, hi] = base.asked.at(prefix.size());
        QSet<QString> seen;
        for (int value = lo; value <= hi; ++value) {
            QList<int> next = prefix;
            next.append(value);
            const QString text = runWith(compose, next).text;
            if (seen.contains(text))
                continue;
            seen.insert(text);
            pending.append(next);
        }
    }
    return complete;
}

// ---------------------------------------------------------------------------
// The answer sets.
// ---------------------------------------------------------------------------

// Calls emit for every text composed with each distinct wording.
void emitEveryWording(const QString &composer, const QString &answers, const QStringList &names,
                      const Composer &compose, const Emit &emit)
{
    for (const QList<int> &picks : everyWording(compose)) {
        QStringList shown;
        for (int value : picks)
            shown.append(QString::number(value));
        emit({composer, answers + u" picks "_s + shown.join(u','), runWith(compose, picks).text, names});
    }
}

// The user's name and the English name of the school, as the text holds them.
QStringList namesIn(const BasicAnswers &answers)
{
    const qsizetype comma = answers.school.indexOf(u',');
    return {answers.name, comma < 0 ? answers.school : answers.school.mid(comma + 1)};
}

void basicAnswerSets(const Emit &emit)
{
    const auto add = [&emit](const QString &label, const BasicAnswers &answers) {
        if (!dialogAccepts(answers))
            return;
        // Both openings ("I am", "My name is") for every answer set.
        for (int pick : {1, 10}) {
            const Pick first = [pick, asked = 0](int lo, int) mutable { return asked++ == 0 ? pick : lo; };
            emit({u"basic"_s, label, composeBasic(answers, first), namesIn(answers)});
        }
    };

    const BasicAnswers base = [] {
        BasicAnswers answers;
        answers.name = u"Amy Lin"_s;
        answers.birthday = QDate(2007, 2, 27);
        answers.sex = u"女"_s;
        answers.height = u"160"_s;
        answers.weight = u"60"_s;
        answers.school = u"國立中央大學,National Central University"_s;
        answers.major = u"外文系,Department of Foreign Languages"_s;
        return answers;
    }();
    add(u"typical"_s, base);
    // What the dialog offers at its first opening, with a name typed: the
    // school and major are still unchosen, so the dialog refuses it.
    BasicAnswers offered;
    offered.name = u"Amy Lin"_s;
    add(u"as offered"_s, offered);
    // Each entry the user may leave unchosen, alone and all together.
    {
        BasicAnswers a = base;
        a.sex.clear();
        add(u"sex unchosen"_s, a);
        a.birthday = QDate();
        add(u"sex and birthday unchosen"_s, a);
        a.height.clear();
        a.weight.clear();
        add(u"sex, birthday, height and weight unchosen"_s, a);
        BasicAnswers b = base;
        b.birthday = QDate();
        add(u"birthday unchosen"_s, b);
        for (const QString &sex : {u"女"_s, QString()}) {
            for (const QDate &birthday : {QDate(1985, 6, 1), QDate()}) {
                BasicAnswers c = base;
                c.sex = sex;
                c.birthday = birthday;
                c.leaveOutBody = true;
                add(u"sex \""_s + sex + u"\" birthday "_s + birthday.toString(Qt::ISODate) + u" body left out"_s, c);
            }
        }
        BasicAnswers school = base;
        school.school.clear();
        add(u"school unchosen"_s, school);
        BasicAnswers major = base;
        major.major.clear();
        add(u"major unchosen"_s, major);
    }

    for (const QString &school : BasicComposer::schools()) {
        for (int graduation = 0; graduation < BasicComposer::graduationStates().size(); ++graduation) {
            BasicAnswers a = base;
            a.school = school;
            a.graduation = graduation;
            add(u"school "_s + school + u" graduation "_s + QString::number(graduation), a);
        }
    }
    for (const QString &department : BasicComposer::departments()) {
        BasicAnswers major = base;
        major.major = department;
        add(u"major "_s + department, major);
        BasicAnswers minor = base;
        minor.minor = department;
        add(u"minor "_s + department, minor);
    }
    for (const QString &sex : {u"女"_s, u"男"_s, QString()}) {
        for (int year : {2007, 1985}) {
            BasicAnswers a = base;
            a.sex = sex;
            a.birthday = QDate(year, 2, 27);
            add(u"sex \""_s + sex + u"\" born "_s + QString::number(year), a);
        }
    }
    // Heights and weights as typed, in range and out of it, full-width too.
    const QStringList heights{u"160"_s, u"152.4"_s, u"154.94"_s, u"170"_s,  u"30.48"_s, u"185.5"_s, u""_s,
                              u"0"_s,   u"0.5"_s,   u"50"_s,     u"250"_s,  u"182.88"_s, u"１６５"_s, u"165.0"_s};
    const QStringList weights{u"60"_s, u"58"_s, u"63.5"_s, u"31.7"_s, u"0"_s, u""_s, u"20"_s, u"300"_s, u"４５"_s, u"45.4"_s};
    for (const BasicAnswers::Units units : {BasicAnswers::Units::Imperial, BasicAnswers::Units::Metric}) {
        for (const QString &height : heights) {
            for (const QString &weight : weights) {
                for (const bool leaveOut : {false, true}) {
                    BasicAnswers a = base;
                    a.units = units;
                    a.height = height;
                    a.weight = weight;
                    a.leaveOutBody = leaveOut;
                    add(u"units "_s + QString::number(int(units)) + u" height \""_s + height + u"\" weight \""_s
                            + weight + u"\" left out "_s + QString::number(leaveOut),
                        a);
                }
            }
        }
    }

    // What a careless user types.
    const QStringList names{u"amy lin"_s,        u"AMY LIN"_s,         u"Amy Lin."_s,        u"Amy Lin。"_s,
                            u"Amy Lin,"_s,       u"  Amy Lin  "_s,     u"\u3000Amy Lin\u3000"_s, u"Amy\u00A0Lin"_s,
                            u"\tAmy Lin\t"_s,    u"Amy  Lin"_s,        u"Chen Yi-Ling"_s,    u"Mary-Jane O'Brien"_s,
                            u"Jean McDonald"_s,  u"陳怡玲"_s,           u"Amy Lin 😀"_s,      u"Lin, Amy"_s,
                            u"Amy"_s,            u"   "_s,              u"Amy Lin 林怡玲"_s,   u"林怡玲 Amy"_s,
                            u"Amy Lin (林怡玲)"_s, u"Amy3"_s,            u"Dr. Amy Lin"_s,     u"amy-lin"_s};
    for (const QString &name : names) {
        BasicAnswers a = base;
        a.name = name;
        add(u"name \""_s + name + u'"', a);
    }
    const QStringList schools{u"University of California, Berkeley"_s,
                              u"國立中央大學，National Central University"_s,
                              u"輔仁大學"_s,
                              u"Fu Jen Catholic University"_s,
                              u"fu jen catholic university"_s,
                              u"輔仁大學,"_s,
                              u"輔仁大學, Fu Jen Catholic University"_s,
                              u"輔仁大學,Fu Jen Catholic University."_s,
                              u"\u3000輔仁大學,Fu Jen Catholic University\u3000"_s,
                              u"輔仁大學 Fu Jen Catholic University"_s,
                              u"Fu Jen Catholic University 輔仁大學"_s,
                              u"ntu"_s,
                              u"National Taiwan University (NTU)"_s,
                              u"National Central Univ."_s,
                              u"NCU"_s};
    for (const QString &school : schools) {
        BasicAnswers a = base;
        a.school = school;
        add(u"school \""_s + school + u'"', a);
    }
    const QStringList majors{u"資訊工程系,Department of Computer Science and Information Engineering"_s,
                             u"Computer Science"_s,
                             u"computer science"_s,
                             u"資工系"_s,
                             u"資工系,"_s,
                             u"Computer Science."_s,
                             u"外文系，Department of Foreign Languages"_s,
                             u"外文系,Foreign Languages"_s,
                             u"外文系, Department of Foreign Languages"_s,
                             u"資工系 Computer Science"_s,
                             u"department of computer science"_s,
                             u"Computer Science and Information Engineering"_s,
                             u"Dept. of Computer Science"_s,
                             u"English"_s,
                             u"Department of English"_s};
    for (const QString &major : majors) {
        BasicAnswers a = base;
        a.major = major;
        add(u"major \""_s + major + u'"', a);
    }
    const QStringList minors{u"無,none"_s, u"無"_s,     u"none"_s,       u"None"_s,        u"N/A"_s,
                             u"n/a"_s,     u"-"_s,      u"—"_s,          u"－"_s,          u"無, none"_s,
                             u" 無,none"_s, u"無，none"_s, u"無,None"_s,    u"無,N/A"_s,      u"無,"_s,
                             u""_s,        u"Economics"_s, u"經濟系, Department of Economics"_s, u"經濟系,Economics."_s,
                             u"經濟系"_s,  u"economics"_s, u"Dept. of Economics"_s, u"Economics & Finance"_s};
    for (const QString &minor : minors) {
        BasicAnswers a = base;
        a.minor = minor;
        add(u"minor \""_s + minor + u'"', a);
    }

    // Every personality entry with every ending.
    BasicAnswers personality = base;
    personality.personality = true;
    emitEveryWording(u"basic+personality"_s, u"personality ticked"_s, namesIn(personality),
                     [personality](const Pick &pick) { return composeBasic(personality, pick); }, emit);
}

void hobbyAnswerSets(const Emit &emit)
{
    for (int category = 0; category < JobCategoryCount; ++category) {
        for (int ticks = 1; ticks < 8; ++ticks) {
            const std::array<bool, 3> ticked{(ticks & 1) != 0, (ticks & 2) != 0, (ticks & 4) != 0};
            emit({u"hobby"_s,
                  u"category "_s + QString::number(category) + u" ticks "_s + QString::number(ticks),
                  composeHobbies(category, ticked, lowPicks), {}});
        }
    }
}

ComputerAnswers computerSkills(const QList<int> &document, const QList<int> &programming, const QList<int> &image)
{
    ComputerAnswers a;
    for (int i : document)
        a.document[std::size_t(i)] = true;
    for (int i : programming)
        a.programming[std::size_t(i)] = true;
    for (int i : image)
        a.image[std::size_t(i)] = true;
    a.remaining = {ComputerComposer::PointsPerPage - int(document.size()),
                   ComputerComposer::PointsPerPage - int(programming.size()),
                   ComputerComposer::PointsPerPage - int(image.size())};
    return a;
}

// The names of programs the user typed, as the paragraph holds them.
QStringList softwareNames(const ComputerAnswers &answers)
{
    QStringList names;
    for (const QString &typed : answers.documentSoftware)
        names += AnswerNormaliser::list(typed);
    for (const QString &typed : answers.imageSoftware)
        names += AnswerNormaliser::list(typed);
    return names;
}

// Every choice of one to three of the skills.
QList<QList<int>> upToThree(const QList<int> &skills)
{
    QList<QList<int>> subsets;
    const qsizetype n = skills.size();
    for (qsizetype a = 0; a < n; ++a) {
        subsets.append(QList<int>{skills.at(a)});
        for (qsizetype b = a + 1; b < n; ++b) {
            subsets.append(QList<int>{skills.at(a), skills.at(b)});
            for (qsizetype c = b + 1; c < n; ++c)
                subsets.append(QList<int>{skills.at(a), skills.at(b), skills.at(c)});
        }
    }
    return subsets;
}

QString listText(const QList<int> &items)
{
    QStringList shown;
    for (int i : items)
        shown.append(QString::number(i));
    return u'{' + shown.join(u',') + u'}';
}

void computerAnswerSets(const Emit &emit)
{
    const auto add = [&emit](const QString &label, const ComputerAnswers &answers) {
        if (dialogAccepts(answers))
            emit({u"computer"_s, label, composeComputer(answers, lowPicks), softwareNames(answers)});
    };
    const auto label = [](const QList<int> &d, const QList<int> &p, const QList<int> &i) {
        return u"document "_s + listText(d) + u" programming "_s + listText(p) + u" visual "_s + listText(i);
    };

    // Every opening and summary wording, for each set of pages used.
    for (int pages = 1; pages < 8; ++pages) {
        const QList<int> d = (pages & 1) ? QList<int>{0} : QList<int>{};
        const QList<int> p = (pages & 2) ? QList<int>{0} : QList<int>{};
        const QList<int> i = (pages & 4) ? QList<int>{1} : QList<int>{};
        const ComputerAnswers answers = computerSkills(d, p, i);
        emitEveryWording(u"computer"_s, label(d, p, i), {},
                         [answers](const Pick &pick) { return composeComputer(answers, pick); }, emit);
    }

    // Every choice on every page, with every choice on the others.
    const QList<QList<int>> documentChoices = QList<QList<int>>{QList<int>()} + upToThree(visibleDocumentSkills);
    const QList<QList<int>> programmingChoices = QList<QList<int>>{QList<int>()} + upToThree(visibleProgrammingSkills);
    const QList<QList<int>> imageChoices = QList<QList<int>>{QList<int>()} + upToThree(visibleImageSkills);
    for (const QList<int> &d : documentChoices) {
        for (const QList<int> &p : programmingChoices) {
            for (const QList<int> &i : imageChoices) {
                if (!d.isEmpty() || !p.isEmpty() || !i.isEmpty())
                    add(label(d, p, i), computerSkills(d, p, i));
            }
        }
    }

    // Every entry of the programming page's lists.
    for (const QString &high : ComputerComposer::highLevelLanguages()) {
        for (const QString &web : ComputerComposer::webLanguages()) {
            for (const QString &database : ComputerComposer::databases()) {
                for (const QList<int> &p : {QList<int>{0, 2, 3}, QList<int>{0, 1, 3}, QList<int>{3}}) {
                    ComputerAnswers a = computerSkills({}, p, {});
                    a.highLevelLanguage = high;
                    a.webLanguage = web;
                    a.database = database;
                    add(label({}, p, {}) + u' ' + high + u' ' + web + u' ' + database, a);
                }
            }
        }
    }

    // Typing speeds: the boxes keep only digits.
    const QStringList speeds{u"60"_s, u""_s, u"1"_s, u"0"_s, u"600"_s};
    for (const QString &speed : speeds) {
        ComputerAnswers a = computerSkills({ComputerComposer::EnglishTyping, ComputerComposer::ChineseTyping}, {}, {});
        a.englishTypingSpeed = speed;
        a.chineseTypingSpeed = speed;
        add(u"typing speed \""_s + speed + u'"', a);
    }

    // Software as typed into the visual page's boxes.
    const QStringList software{u"Blender, Blender"_s,      u"Maya、3ds Max"_s,          u"Photoshop，Illustrator"_s,
                               u"Photoshop and Illustrator"_s, u"Photoshop; Illustrator"_s, u"  "_s,
                               u"Blender."_s,              u"photoshop"_s,              u"小畫家"_s,
                               u"Figma, Canva, Figma"_s,   u"Photoshop, , Illustrator"_s, u"Photoshop,"_s,
                               u"Photoshop"_s,             u"\u3000Figma\u3000"_s,     u"none"_s,
                               u"無"_s,                    u"Microsoft Word 2019"_s,    u"Word/Excel"_s,
                               u"Google Docs & Sheets"_s,  u"Adobe Premiere Pro"_s,     u"Final Cut Pro, iMovie"_s};
    for (const QString &typed : software) {
        ComputerAnswers one = computerSkills({}, {}, {1});
        one.imageSoftware[1] = typed;
        add(u"visual {1} software \""_s + typed + u'"', one);
        ComputerAnswers two = computerSkills({}, {}, {1, 3});
        two.imageSoftware[1] = typed;
        two.imageSoftware[3] = u"Blender"_s;
        add(u"visual {1,3} software \""_s + typed + u"\", \"Blender\""_s, two);
        // The same typed into the boxes beside the document skills.
        for (const QList<int> &d : {QList<int>{6}, QList<int>{7, 8}, QList<int>{6, 9, 0}}) {
            ComputerAnswers document = computerSkills(d, {}, {});
            for (int skill : d) {
                if (!document.documentSoftware[std::size_t(skill)].isEmpty())
                    document.documentSoftware[std::size_t(skill)] = typed;
            }
            add(u"document "_s + listText(d) + u" software \""_s + typed + u'"', document);
        }
    }
}

LanguageAnswers withRatings(int englishCode, int certificateCode)
{
    LanguageAnswers a;
    for (int skill = 0; skill < 4; ++skill) {
        a.english[std::size_t(skill)] = englishCode % 3;
        englishCode /= 3;
        a.certificates[std::size_t(skill)] = (certificateCode >> skill) & 1;
    }
    a.toeicScore = u"850"_s;
    a.toeflScore = u"90"_s;
    return a;
}

QString languageLabel(const LanguageAnswers &a)
{
    QString label = u"english "_s;
    for (int rating : a.english)
        label += ratings().at(rating);
    label += u" certificates "_s;
    for (bool on : a.certificates)
        label += on ? u'1' : u'0';
    label += u" toeic \""_s + a.toeicScore + u"\" gept "_s + QString::number(a.geptLevel) + u" toefl \""_s
        + a.toeflScore + u"\" ielts "_s + a.ieltsBand + u" other certificate \""_s + a.otherCertificate
        + u"\" other ratings "_s;
    for (int rating : a.otherLanguages)
        label += ratings().at(rating);
    label += u" other language \""_s + a.otherLanguage + u'"';
    return label;
}

void languageAnswerSets(const Emit &emit)
{
    const auto add = [&emit](const LanguageAnswers &answers) {
        if (dialogAccepts(answers))
            emit({u"language"_s, languageLabel(answers), composeLanguage(answers, lowPicks), {}});
    };

    // Every English rating with every set of certificates.
    for (int english = 0; english < 81; ++english) {
        for (int certificates = 0; certificates < 16; ++certificates)
            add(withRatings(english, certificates));
    }
    // Every GEPT level and IELTS band, alone and after a TOEIC score.
    for (int certificates : {0b0010, 0b0011, 0b0110}) {
        for (int level = 0; level < geptLevels().size(); ++level) {
            LanguageAnswers a = withRatings(0, certificates);
            a.geptLevel = level;
            add(a);
        }
    }
    for (int certificates : {0b1000, 0b1001, 0b1010, 0b1100}) {
        for (const QString &band : ieltsBands()) {
            LanguageAnswers a = withRatings(80, certificates);
            a.ieltsBand = band;
            add(a);
        }
    }
    // Scores as typed.
    const QStringList toeicScores{u""_s,      u"850."_s, u" 850 "_s, u"850分"_s, u"5000"_s, u"0"_s,
                                  u"990.0"_s, u"８５０"_s, u"10"_s,    u"990"_s,   u"9"_s,    u"455.5"_s};
    const QStringList toeflScores{u""_s, u"90."_s, u"200"_s, u" 90 "_s, u"0"_s, u"120"_s, u"121"_s, u"1"_s};
    for (int certificates : {0b0001, 0b0011, 0b0101, 0b1111}) {
        for (const QString &score : toeicScores) {
            LanguageAnswers a = withRatings(80, certificates);
            a.toeicScore = typedScore(score);
            add(a);
        }
    }
    for (int certificates : {0b0100, 0b0101, 0b0110, 0b1100}) {
        for (const QString &score : toeflScores) {
            LanguageAnswers a = withRatings(80, certificates);
            a.toeflScore = typedScore(score);
            add(a);
        }
    }
    // Other certificates as typed.
    const QStringList others{u"JLPT N2"_s, u"JLPT N2."_s, u"jlpt n2"_s, u"日檢N2"_s, u"  "_s, u"JLPT N2, TOPIK 3"_s,
                             u"\u3000JLPT N2\u3000"_s, u"無"_s, u"none"_s, u"N/A"_s, u"TOEIC 850"_s,
                             u"JLPT N2 and TOPIK 3"_s, u"JLPT N2、TOPIK 3、HSK 4"_s};
    for (int certificates : {0b0000, 0b0001}) {
        for (const QString &other : others) {
            LanguageAnswers a = withRatings(80, certificates);
            a.otherCertificate = other;
            add(a);
        }
    }
    // Every rating of the other languages, with and without a language typed.
    for (int code = 0; code < 81; ++code) {
        for (const QString &typed : {QString(), u"Korean"_s}) {
            LanguageAnswers a = withRatings(80, 0);
            int rest = code;
            for (int &rating : a.otherLanguages) {
                rating = rest % 3;
                rest /= 3;
            }
            a.otherLanguage = typed;
            add(a);
        }
    }
    // Other languages as typed, beside none, one and two rated languages.
    const QStringList languages{u"korean"_s,          u"Korean."_s,         u"Korean, French"_s, u"Korean、French"_s,
                                u"Korean，French"_s,  u"Korean and French"_s, u"Korean; French"_s, u"Japanese"_s,
                                u"japanese"_s,        u"  "_s,              u"\u3000"_s,         u"韓文"_s,
                                u"Korean, Korean"_s,  u"Korean and Korean"_s, u" Korean "_s,     u"Korean,"_s,
                                u"English"_s,         u"english, korean"_s, u"Taiwanese"_s,     u"Mandarin Chinese"_s,
                                u"無"_s,              u"none"_s,            u"Japanese, Korean"_s, u"French, Italian, Thai"_s};
    const QList<std::array<int, 4>> rated{{Skip, Skip, Skip, Skip},
                                          {Proficient, Skip, Skip, Skip},
                                          {Average, Skip, Skip, Skip},
                                          {Proficient, Average, Skip, Skip}};
    for (const QString &typed : languages) {
        for (const std::array<int, 4> &ratingsOfOthers : rated) {
            for (int english : {80, 0}) {
                LanguageAnswers a = withRatings(english, english == 0 ? 0b0001 : 0);
                a.otherLanguages = ratingsOfOthers;
                a.otherLanguage = typed;
                add(a);
            }
        }
    }
}

void closingAnswerSets(const Emit &emit)
{
    emitEveryWording(u"closing"_s, u"closing"_s, {}, composeClosing, emit);
}

void autobiographies(const Emit &emit)
{
    BasicAnswers basic;
    basic.name = u"Amy Lin"_s;
    basic.personality = true;
    const ComputerAnswers computer = computerSkills({0, 2, 6}, {0, 2, 3}, {1, 3, 5});
    LanguageAnswers language = withRatings(0, 0b0011);
    language.otherLanguages = {Average, Proficient, Skip, Average};
    language.otherLanguage = u"Korean"_s;
    for (int category = 0; category < JobCategoryCount; ++category) {
        emit({u"autobiography"_s, u"category "_s + QString::number(category),
              composeAutobiography(category, basic, computer, language, lowPicks), namesIn(basic)});
    }
}

// Every answer set of the gate, in one place.
void composeEverything(const Emit &emit)
{
    basicAnswerSets(emit);
    hobbyAnswerSets(emit);
    computerAnswerSets(emit);
    languageAnswerSets(emit);
    closingAnswerSets(emit);
    autobiographies(emit);
}

// ---------------------------------------------------------------------------
// Sentences that a careful reader judges correct but the parser cannot link.
// Each was read by hand; a sentence that is wrong never goes here.
// ---------------------------------------------------------------------------
const QHash<QString, QString> &allowList()
{
    static const QHash<QString, QString> list{
        {u"\"Never give up\" is my motto."_s,
         u"a quoted phrase as the subject; the parser takes a quotation only as an object"_s},
        {u"Besides English, I speak Japanese, as well as some Taiwanese."_s,
         u"a language typed by the user; the parser has \"Taiwanese\" only as an adjective (\"some Cantonese\" and \"some Hokkien\" link)"_s},
        {u"Besides English, I speak some Taiwanese."_s,
         u"a language typed by the user; the parser has \"Taiwanese\" only as an adjective (\"some Cantonese\" and \"some Hokkien\" link)"_s},
        {u"I speak Japanese, as well as some Taiwanese."_s,
         u"a language typed by the user; the parser has \"Taiwanese\" only as an adjective (\"some Cantonese\" and \"some Hokkien\" link)"_s},
        {u"I speak some Taiwanese."_s,
         u"a language typed by the user; the parser has \"Taiwanese\" only as an adjective (\"some Cantonese\" and \"some Hokkien\" link)"_s},
    };
    return list;
}

// ---------------------------------------------------------------------------
// Sentences and their origins.
// ---------------------------------------------------------------------------

struct Origin
{
    QString parsed;   // the sentence as the parser reads it: names of several words made one
    QString composer;
    QString fragment; // the sentence's opening words: which fixed fragment wrote it
    QString answers;  // the first answer set that wrote it
    int count = 0;    // how many answer sets wrote it
};

// A name of several capitalised words reads as one word to the parser (its
// words joined by hyphens), which otherwise takes some of them for common
// words ("Yuan", a currency) or does not know them ("3ds Max"). Names typed
// carelessly (in small letters, with a point) stay as they are.
QString withNamesAsOneWord(QString text, const QStringList &names)
{
    static const QRegularExpression capitalisedWords(
        uR"(^[\p{Lu}\d][\p{L}\d'\-]*(?: [\p{Lu}\d][\p{L}\d'\-]*)+$)"_s);
    for (const QString &name : names) {
        if (capitalisedWords.match(name).hasMatch())
            text.replace(name, QString(name).replace(u' ', u'-'));
    }
    return text;
}

// What fixed fragment a sentence comes from: its first words, numbers masked.
QString fragmentOf(const QString &sentence)
{
    static const QRegularExpression digits(u"\\d+"_s);
    QString opening = sentence.section(u' ', 0, 3);
    return opening.replace(digits, u"N"_s);
}

struct Sentences
{
    QMap<QString, Origin> origins; // sorted, so the rows come in a stable order
    int answerSets = 0;
    qint64 composeMilliseconds = 0;
};

const Sentences &composedSentences()
{
    static const Sentences sentences = [] {
        Sentences result;
        QElapsedTimer timer;
        timer.start();
        composeEverything([&result](const Composed &composed) {
            ++result.answerSets;
            const QStringList paragraphs = composed.text.split(u"\r\n\r\n"_s);
            for (qsizetype p = 0; p < paragraphs.size(); ++p) {
                // The basic step writes the personality paragraph below its own.
                const QString composer = composed.composer == u"basic+personality"_s
                    ? (p == 0 ? u"basic"_s : u"personality"_s)
                    : composed.composer;
                for (const QString &sentence : SentenceSplitter::sentences(paragraphs.at(p))) {
                    Origin &origin = result.origins[sentence];
                    if (origin.count++ == 0)
                        origin = {withNamesAsOneWord(sentence, composed.names), composer, fragmentOf(sentence),
                                  composed.answers, 1};
                }
            }
        });
        result.composeMilliseconds = timer.elapsed();
        return result;
    }();
    return sentences;
}

// Text with the characters a reader cannot see spelt out.
QString visible(const QString &text)
{
    QString shown;
    for (QChar c : text) {
        if (c == u'\t')
            shown += u"<TAB>"_s;
        else if (c == QChar(0x00A0))
            shown += u"<NBSP>"_s;
        else if (c == QChar(0x3000))
            shown += u"<U+3000>"_s;
        else
            shown += c;
    }
    return shown;
}

// ---------------------------------------------------------------------------
// The report of failures, for whoever mends the composers.
// ---------------------------------------------------------------------------

struct Failure
{
    QString sentence;
    QStringList causes;
};

QList<Failure> &failures()
{
    static QList<Failure> list;
    return list;
}

bool holdsChinese(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

// What the product promises beyond grammar: no answer brings a symbol that
// prints as an empty box, and weights and heights are whole pounds and
// inches. (A name, school or major of Chinese only is refused by the basic
// step; Chinese typed beside the English stays the user's words, and the
// report lists where it shows.)
QStringList productFindings(const QString &sentence)
{
    static const QRegularExpression fraction(uR"(\d\.\d+ (?:pounds?|feet|foot|inch(?:es)?)\b)"_s);
    QStringList found;
    for (QChar c : sentence) {
        if (c.isSurrogate() || c.category() == QChar::Symbol_Other) {
            found.append(u"gate: a symbol that prints as an empty box"_s);
            break;
        }
    }
    if (fraction.match(sentence).hasMatch())
        found.append(u"gate: a weight or height that is not whole"_s);
    return found;
}

QString unlinkedText(const QString &sentence, const GrammarCheck &check)
{
    switch (check.verdict) {
    case GrammarCheck::Verdict::Linked:
        return {};
    case GrammarCheck::Verdict::TimedOut:
        return u"parser: no answer in time"_s;
    case GrammarCheck::Verdict::NotChecked:
        return u"parser: not checked"_s;
    case GrammarCheck::Verdict::Unlinked:
        break;
    }
    QStringList words;
    for (const TextSpan &span : check.unlinkedWords)
        words.append(u'"' + sentence.mid(span.start, span.length) + u'"');
    return u"parser: unlinked "_s + words.join(u", "_s);
}

void writeReport(const QString &path, int checked, qint64 parseMilliseconds)
{
    const Sentences &all = composedSentences();
    // cause → composer → fragment → sentences
    QMap<QString, QMap<QString, QMap<QString, QStringList>>> grouped;
    QMap<QString, int> perCause;
    QMap<QString, int> perComposer;
    for (const Failure &failure : std::as_const(failures())) {
        const Origin origin = all.origins.value(failure.sentence);
        ++perComposer[origin.composer];
        for (const QString &cause : failure.causes) {
            // Unlinked words differ per sentence; the cause is that the parser failed.
            const QString group = cause.startsWith(u"parser: unlinked"_s) ? u"parser: no complete linkage"_s : cause;
            ++perCause[group];
            grouped[group][origin.composer][origin.fragment].append(
                visible(failure.sentence) + u"\n        ["_s + cause + u"; written by "_s
                + QString::number(origin.count) + u" answer set(s), e.g. "_s + visible(origin.answers) + u']');
        }
    }

    QString report;
    report += u"Grammar gate report\n"_s;
    report += u"Answer sets composed: %1; distinct sentences checked: %2; failing: %3.\n"_s.arg(all.answerSets)
                  .arg(checked)
                  .arg(failures().size());
    report += u"Composing took %1 ms, parsing and lint %2 ms.\n\n"_s.arg(all.composeMilliseconds).arg(parseMilliseconds);
    report += u"Failing sentences per cause (a sentence may have several):\n"_s;
    for (auto it = perCause.cbegin(); it != perCause.cend(); ++it)
        report += u"  %1: %2\n"_s.arg(it.key()).arg(it.value());
    report += u"Failing sentences per composer:\n"_s;
    for (auto it = perComposer.cbegin(); it != perComposer.cend(); ++it)
        report += u"  %1: %2\n"_s.arg(it.key()).arg(it.value());

    for (auto cause = grouped.cbegin(); cause != grouped.cend(); ++cause) {
        report += u"\n== "_s + cause.key() + u" (%1)\n"_s.arg(perCause.value(cause.key()));
        for (auto composer = cause.value().cbegin(); composer != cause.value().cend(); ++composer) {
            int count = 0;
            for (const QStringList &list : composer.value())
                count += int(list.size());
            report += u"\n  -- composer "_s + composer.key() + u" (%1)\n"_s.arg(count);
            for (auto fragment = composer.value().cbegin(); fragment != composer.value().cend(); ++fragment) {
                report += u"    \""_s + fragment.key() + u"…\" (%1)\n"_s.arg(fragment.value().size());
                for (const QString &line : fragment.value())
                    report += u"      "_s + line + u'\n';
            }
        }
    }

    // Not a failure: Chinese the user typed stays their words, but the
    // reader should know where it shows in the English.
    QStringList han;
    for (auto it = all.origins.cbegin(); it != all.origins.cend(); ++it) {
        if (holdsChinese(it.key()))
            han.append(u"  ["_s + it.value().composer + u"] "_s + visible(it.key()));
    }
    report += u"\n== note: sentences with Chinese characters (%1; not failures by themselves)\n"_s.arg(han.size());
    report += han.join(u'\n') + u'\n';

    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write(report.toUtf8());
}

} // namespace

class TestGrammarGate : public QObject
{
    Q_OBJECT

    QElapsedTimer m_parseTimer;
    qint64 m_parseMilliseconds = 0;
    int m_checked = 0;

private Q_SLOTS:
    void initTestCase()
    {
        if (!GrammarChecker::english().hasDictionary())
            QFAIL(qPrintable(u"The English Link Grammar dictionary is missing (link-grammar-dictionaries-en): "_s
                             + GrammarChecker::english().loadError()));
        const Sentences &all = composedSentences();
        qInfo("%d answer sets composed in %lld ms: %lld distinct sentences", all.answerSets,
              qlonglong(all.composeMilliseconds), qlonglong(all.origins.size()));
    }

    void cleanupTestCase()
    {
        qInfo("Parsed and linted %d sentences in %lld ms; %lld fail", m_checked, qlonglong(m_parseMilliseconds),
              qlonglong(failures().size()));
        const QString path = qEnvironmentVariable("QUILLORA_GATE_REPORT");
        if (!path.isEmpty())
            writeReport(path, m_checked, m_parseMilliseconds);
    }

    void composedSentenceIsSound_data()
    {
        QTest::addColumn<QString>("sentence");
        const Sentences &all = composedSentences();
        for (auto it = all.origins.cbegin(); it != all.origins.cend(); ++it)
            QTest::newRow(qPrintable(visible(it.key()))) << it.key();
    }
    void composedSentenceIsSound()
    {
        QFETCH(QString, sentence);
        m_parseTimer.start();
        QStringList causes;
        for (const LintFinding &finding : SentenceLint::check(sentence))
            causes.append(u"lint: "_s + SentenceLint::describe(finding.kind));
        causes.removeDuplicates();
        const Origin origin = composedSentences().origins.value(sentence);
        causes += productFindings(sentence);
        const GrammarCheck check = GrammarChecker::english().check(origin.parsed);
        if (!check.isLinked() && !allowList().contains(sentence))
            causes.append(unlinkedText(origin.parsed, check));
        m_parseMilliseconds += m_parseTimer.elapsed();
        ++m_checked;

        if (!causes.isEmpty())
            failures().append({sentence, causes});
        QVERIFY2(causes.isEmpty(), qPrintable(causes.join(u"; "_s) + u" — written by "_s + origin.composer
                                              + u" for "_s + visible(origin.answers)));
    }

    // The allow-list holds only sentences the composers still write and the
    // parser still cannot link: an entry that links now, or that no answer
    // writes any more, goes.
    void allowListIsCurrent()
    {
        QStringList stale;
        for (auto it = allowList().cbegin(); it != allowList().cend(); ++it) {
            if (it.value().isEmpty())
                stale.append(u"no reason given: "_s + it.key());
            else if (!composedSentences().origins.contains(it.key()))
                stale.append(u"no answer set writes this sentence any more: "_s + it.key());
            else if (GrammarChecker::english().check(composedSentences().origins.value(it.key()).parsed).isLinked())
                stale.append(u"the parser links this sentence now: "_s + it.key());
        }
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestGrammarGate)
#include "tst_grammargate.moc"
