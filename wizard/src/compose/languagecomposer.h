// SPDX-License-Identifier: MIT
#pragma once

#include "composedtext.h"

#include <QString>
#include <QStringList>

#include <array>

// Writes the language paragraph from the answers of the language dialog.
namespace LanguageComposer {

// List positions of the rating lists cboEnglish(0..3) and cboOtherLan(0..3).
enum Rating { Proficient = 0, Average = 1, Skip = 2 };

// Indexes of cboCerti(0..3).
enum Certificate { Toeic = 0, Gept = 1, Toefl = 2, Ielts = 3 };

// The scores a test reports. A score outside its range (or not a number) is
// refused by the dialog and never stated.
struct ScoreRange
{
    double minimum;
    double maximum;
};
inline constexpr ScoreRange ToeicRange{10, 990};
inline constexpr ScoreRange ToeflRange{0, 120}; // TOEFL iBT

} // namespace LanguageComposer

// The answers of the language dialog, as read from its controls. A
// default-constructed value is what the dialog shows at every opening.
struct LanguageAnswers
{
    // Listening, reading, speaking, writing: list positions of cboEnglish(0..3).
    std::array<int, 4> english{LanguageComposer::Skip, LanguageComposer::Skip,
                               LanguageComposer::Skip, LanguageComposer::Skip};
    // cboCerti(0..3) shows "有", indexed by LanguageComposer::Certificate.
    std::array<bool, 4> certificates{false, false, false, false};
    QString toeicScore;                      // txtGrade(0), as typed
    int geptLevel = 2;                       // list position of cboGEPT, 0..4
    QString toeflScore;                      // txtGrade(1), as typed
    QString ieltsBand = QStringLiteral("7.5"); // text of cboIELTS
    QString otherCertificate;                // txtOtherCer, as typed
    // Japanese, German, Russian, Spanish: list positions of cboOtherLan(0..3).
    std::array<int, 4> otherLanguages{LanguageComposer::Skip, LanguageComposer::Skip,
                                      LanguageComposer::Skip, LanguageComposer::Skip};
    QString otherLanguage;                   // txtOtherLan, as typed

    bool operator==(const LanguageAnswers &other) const = default;
};

struct WizardRun;

namespace LanguageComposer {

// The paragraph for the answers sentence by sentence with the readings,
// possibly empty; every combination gives one. Typed values are read through
// AnswerNormaliser: a score counts only as a number in its range, the other
// certificates and languages are lists, and a typed language already rated
// (or English) is not named again.
ComposedText compose(const LanguageAnswers &answers);

// The dialog's confirmation: the run keeps the answers and the paragraph.
void confirm(WizardRun &run, const LanguageAnswers &answers);

// The dialog's cancellation: the run forgets the language answers and
// paragraph.
void cancel(WizardRun &run);

// The score boxes txtGrade(0..1) take backspace, Enter, Tab, Escape, the
// digits 0 to 9 and the point; every other typed character is discarded.
// The full-width digits and point of an input method count as the ASCII ones
// they stand for, and the boxes keep the ASCII form.
// By character code, as typed:
bool acceptsScoreCharacter(QChar character);
// By key press, with the key code (Qt::Key) and the text it types: a key that
// types nothing (arrows, Home, modifiers) and Delete are not characters and
// are let through; text of several characters passes only when all of them do.
bool acceptsScoreKey(int key, const QString &text);
// What remains of text that arrives other than key by key (an input method's
// commit, a paste) once the characters the boxes refuse are taken out, with
// full-width digits and points in their ASCII form.
QString scoreCharacters(const QString &text);

// The dialog's lists and defaults, in their order.
const QStringList &ratings();             // "精通", "平均", "略過" of cboEnglish and cboOtherLan
const QStringList &certificateChoices();  // "無", "有" of cboCerti
const QStringList &geptLevels();          // cboGEPT
const QStringList &ieltsBands();          // cboIELTS
const QStringList &otherLanguageNames();  // labels of cboOtherLan(0..3)
const QStringList &otherLanguageTags();   // English names used in the paragraph
inline constexpr int defaultRating = Skip;
inline constexpr int defaultCertificate = 0; // "無"
inline constexpr int defaultGeptLevel = 2;   // "中高級"
inline constexpr int defaultIeltsBand = 3;   // "7.5"

} // namespace LanguageComposer
