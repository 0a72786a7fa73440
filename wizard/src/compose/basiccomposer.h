// SPDX-License-Identifier: MIT
#pragma once

#include "composedtext.h"
#include "picker.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// The answers of the basic information dialog, as read from its controls.
// A default-constructed value is what the dialog shows at its first opening.
struct BasicAnswers
{
    QString name;                  // txtName, as typed
    QDate birthday{2007, 2, 27};   // dateBirthday; the paragraph states its year
    QString sex = QStringLiteral("女"); // text of cboSex
    QString height = QStringLiteral("160"); // txtHeight, centimetres, as typed
    QString weight = QStringLiteral("60");  // txtWeight, kilograms, as typed
    QString school = QStringLiteral("國立中央大學,National Central University");
    QString major = QStringLiteral("外文系,Department of Foreign Languages");
    QString minor = QStringLiteral("無,none");
    int graduation = 0;            // selected entry of cboGrad: 0 是, 1 已畢業, 2 尚未畢業
    bool personality = false;      // chkPersonality ticked

    bool operator==(const BasicAnswers &other) const = default;
};

// The required entries, in the order they are checked.
enum class BasicCheck {
    None,   // every check passed
    Name,   // txtName
    School, // cboSchool
    Major,  // cboMajor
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

// Composes the paragraph. Picks the opening words with pick(1, 10) once the
// name is known to be there, and, when the personality box is ticked, the
// trait group with pick(0, 11). Stores nothing.
BasicOutcome compose(const BasicAnswers &answers, const Picker &pick, const PersonalityComposer &personality = {});

// The dialog's confirmation: composes with the run's picker and, only when
// every check passed, keeps the answers and the paragraph in the run. A
// failed check leaves the run untouched.
BasicOutcome confirm(WizardRun &run, const BasicAnswers &answers, const PersonalityComposer &personality = {});

// "請填寫英文姓名", "請填寫畢業學校", "請填寫主修科系"; empty for BasicCheck::None.
QString checkMessage(BasicCheck check);

// Without leading and trailing spaces (U+0020 only, other white space stays).
QString trimmed(const QString &text);

// The decimal number the text begins with after leading spaces: an optional
// sign, digits, an optional point and more digits ("170cm" gives 170,
// "170.5" gives 170.5, ".5" gives 0.5). Text that does not begin with a
// number gives 0. Never fails: numbers beyond the range of a double give the
// largest finite double of their sign.
double leadingNumber(const QString &text);

// Everything after the first comma of a school or department entry; an entry
// without a comma is returned whole.
QString englishPart(const QString &entry);

// What the reading calls a school or department: the Chinese name before
// the first comma of a list entry with the English the sentence writes in
// full-width brackets after it ("外文系（Foreign Languages）"), or the entry
// as typed when it has no Chinese name.
QString readingName(const QString &entry);

// The English part of a department entry as the name of a subject: a leading
// "Department of " (after any spaces) is left out, so that it reads
// "majoring in Foreign Languages".
QString subject(const QString &entry);

// A height in whole feet and whole inches; the sentence says "1 foot" and
// "1 inch", and "feet" and "inches" for any other number.
struct FeetAndInches
{
    double feet = 0;  // a whole number; double because any typed height must fit
    int inches = 0;   // -11..11, same sign as feet
};

// Total inches = centimetres / 2.54; feet is its whole part divided by 12;
// the remaining inches are rounded to the nearest whole inch (halves away
// from zero) and a result of 12 is carried into the feet.
FeetAndInches feetAndInches(double centimetres);

// Kilograms times 2.2, computed once and rounded to single precision, written
// in the shortest decimal form with at most seven significant digits, no
// exponent, no trailing zeros and no trailing point (60 gives "132", 63 gives
// "138.6", 31.7 gives "69.74"). A product beyond single precision is written
// as the largest single-precision number of its sign.
QString poundsText(double kilograms);

// The dialog's lists and defaults, in their order.
const QStringList &itemTexts();        // the nine items of the group and labTitle(0..8)
const QStringList &sexes();            // cboSex
const QStringList &graduationStates(); // cboGrad
const QStringList &schools();          // cboSchool, 85 entries
const QStringList &departments();      // cboMajor and cboMinor, 67 entries
QDate defaultBirthday();               // 27 February 2007
QDate earliestBirthday();              // 1 January 1900
QDate latestBirthday();                // 31 December 9999

} // namespace BasicComposer
