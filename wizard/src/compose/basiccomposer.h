// SPDX-License-Identifier: MIT
#pragma once

#include "composedtext.h"
#include "picker.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// The answers of the basic information dialog, as read from its controls.
// A default-constructed value is what the dialog shows at its first opening:
// nothing the user has not chosen is stated as fact, so sex, birth date,
// height, weight, school and major start unchosen (empty or null).
struct BasicAnswers
{
    // How the paragraph writes a height and a weight.
    enum class Units {
        Imperial, // feet and inches, pounds
        Metric,   // centimetres, kilograms
    };

    QString name;                  // txtName, as typed
    QDate birthday;                // dateBirthday; null while unchosen; the paragraph states its year
    QString sex;                   // text of cboSex, "女" or "男"; empty while unchosen
    QString height;                // txtHeight, centimetres, as typed; empty while unchosen
    QString weight;                // txtWeight, kilograms, as typed; empty while unchosen
    QString school;                // cboSchool, "中文,English" or as typed; empty while unchosen
    QString major;                 // cboMajor, likewise
    QString minor = QStringLiteral("無,none"); // cboMinor; none/無/N/A and the like are no minor
    int graduation = 0;            // selected entry of cboGrad: 0 是, 1 已畢業, 2 尚未畢業
    bool personality = false;      // chkPersonality ticked
    bool leaveOutBody = false;     // chkLeaveOutBody ticked: no height or weight sentence
    Units units = Units::Imperial; // cboUnits

    bool operator==(const BasicAnswers &other) const = default;
};

// The required entries and their rules, in the order they are checked.
enum class BasicCheck {
    None,          // every check passed
    Name,          // txtName is empty
    NameChinese,   // txtName holds no Latin letter (Chinese only, say)
    NameSymbols,   // txtName holds digits, emoji or other symbols
    School,        // cboSchool is unchosen
    SchoolEnglish, // cboSchool has no English name
    Major,         // cboMajor is unchosen
    MajorEnglish,  // cboMajor has no English name
};

// Either the paragraph, or the first check that failed with the message the
// dialog shows (error icon) before it focuses the offending control.
struct BasicOutcome
{
    BasicCheck failedCheck = BasicCheck::None;
    QString message;
    // The paragraph sentence by sentence with the readings.
    ComposedText sentences;

    bool succeeded() const { return failedCheck == BasicCheck::None; }
    QString text() const { return sentences.text(); }
};

struct WizardRun;

// Writes the first paragraph of the autobiography from the basic answers.
namespace BasicComposer {

// Writes the personality paragraph for a trait group 0..11; an empty one
// stands for ClosingComposer::personality with the same picker, whose
// sentences keep their readings. What another one writes has none.
using PersonalityComposer = std::function<QString(int trait)>;

// Composes the paragraph: decides which facts it states, then writes them.
// Picks the opening words with pick(1, 10) once every check has passed, and, when the personality box is ticked, the
// trait group with pick(0, 11). Stores nothing.
BasicOutcome compose(const BasicAnswers &answers, const Picker &pick, const PersonalityComposer &personality = {});

// The dialog's confirmation: composes with the run's picker and, only when
// every check passed, keeps the answers and the paragraph in the run. A
// failed check leaves the run untouched.
BasicOutcome confirm(WizardRun &run, const BasicAnswers &answers, const PersonalityComposer &personality = {});

// The message the dialog shows for a failed check; empty for BasicCheck::None.
QString checkMessage(BasicCheck check);

// The note a reading carries where the English holds Chinese the user typed.
QString chineseNote();

// The decimal number the text begins with after leading spaces: an optional
// sign, digits, an optional point and more digits ("170cm" gives 170,
// "170.5" gives 170.5, ".5" gives 0.5). Text that does not begin with a
// number gives 0. Never fails: numbers beyond the range of a double give the
// largest finite double of their sign.
double leadingNumber(const QString &text);

// The English name of a school or department entry (see
// AnswerNormaliser::namedEntry): "University of California, Berkeley" whole,
// "國立中央大學,National Central University" after its comma.
QString englishPart(const QString &entry);

// A height in whole feet and whole inches; the sentence says "1 foot" and
// "1 inch", and "feet" and "inches" for any other number.
struct FeetAndInches
{
    double feet = 0;  // a whole number; double because any typed height must fit
    int inches = 0;   // 0..11
};

// The height to the nearest whole inch (centimetres / 2.54, halves away from
// zero), then parted into feet and inches: 160 cm is 63 inches, 5 feet 3
// inches; 152 cm is 60 inches, 5 feet.
FeetAndInches feetAndInches(double centimetres);

// Kilograms times 2.20462, rounded to a whole pound (58 kg gives 128); a
// product beyond a double is the largest double.
double pounds(double kilograms);

// The dialog's lists and defaults, in their order.
const QStringList &itemTexts();        // the nine items of the group and labTitle(0..8)
const QStringList &sexes();            // cboSex after its unchosen entry
const QStringList &graduationStates(); // cboGrad
const QStringList &schools();          // cboSchool, 85 entries
const QStringList &departments();      // cboMajor and cboMinor, 67 entries
const QStringList &unitChoices();      // cboUnits, in the order of BasicAnswers::Units
QString unchosenText();                // 「請選擇」: what a list or the date shows while unchosen
QDate earliestBirthday();              // 1 January 1900
QDate latestBirthday();                // 31 December 9999

} // namespace BasicComposer
