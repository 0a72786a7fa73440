// SPDX-License-Identifier: MIT
#pragma once

#include "composedtext.h"
#include "picker.h"

#include <QString>
#include <QStringList>

#include <array>

// Writes the computer paragraph from the answers of the computer skill
// dialog, and keeps the rules of its skill points.
namespace ComputerComposer {

// The three tab pages, in tab order.
enum Page { Paperwork = 0, Programming = 1, Visual = 2 };

inline constexpr int PageCount = 3;
// Skills a page lets the user switch on.
inline constexpr int PointsPerPage = 3;
inline constexpr int DocumentSkillCount = 10;
inline constexpr int ProgrammingSkillCount = 6;
inline constexpr int ImageSkillCount = 6;

// Document skills with a sentence of their own.
inline constexpr int EnglishTyping = 2;
inline constexpr int ChineseTyping = 4;
// Programming skills in the order of their fragments.
inline constexpr int HighLevelLanguage = 0;
inline constexpr int Assembler = 1;
inline constexpr int WebLanguage = 2;
inline constexpr int Database = 3;
inline constexpr int SystemAnalysis = 4;

// The phrases the paperwork sentence uses for the document skills without a
// sentence of their own (the tags of labDocument(0..9)); empty for the
// typing skills and the two hidden ones.
const std::array<QString, DocumentSkillCount> &documentPhrases();
// The lists of the programming page, in their order; each starts on its first entry.
const QStringList &highLevelLanguages(); // cboProgHigh
const QStringList &webLanguages();       // cboHTML
const QStringList &databases();          // cboDB
// What the software boxes beside the document skills hold at every opening
// (txtWord, txtPPT, txtExcel, txtFrontpage beside skills 6 to 9; empty for
// the skills without a box). Each is the program its skill's phrase names,
// and what the user types there takes its place in the phrase.
const std::array<QString, DocumentSkillCount> &defaultDocumentSoftware();
// What txtImage(0..5) hold at every opening.
const std::array<QString, ImageSkillCount> &defaultImageSoftware();
// What txtETyping and txtCTyping hold at every opening.
QString defaultTypingSpeed();

} // namespace ComputerComposer

// The answers of the computer skill dialog, as read from its controls. A
// default-constructed value is what the dialog shows at every opening.
struct ComputerAnswers
{
    // Skill points left on each page: a page is used while its count is
    // below 3.
    std::array<int, ComputerComposer::PageCount> remaining{3, 3, 3};

    // Document skills that are on (counters labDocument(0..9)), and their tags.
    std::array<bool, ComputerComposer::DocumentSkillCount> document{};
    std::array<QString, ComputerComposer::DocumentSkillCount> documentTags = ComputerComposer::documentPhrases();
    QString englishTypingSpeed = ComputerComposer::defaultTypingSpeed(); // txtETyping, as typed
    QString chineseTypingSpeed = ComputerComposer::defaultTypingSpeed(); // txtCTyping, as typed
    // The software typed beside the document skills, as typed (txtWord,
    // txtPPT, txtExcel, txtFrontpage at 6..9; empty elsewhere).
    std::array<QString, ComputerComposer::DocumentSkillCount> documentSoftware =
        ComputerComposer::defaultDocumentSoftware();

    // Programming skills that are on (labProgramming(0..5)), and the selected list entries.
    std::array<bool, ComputerComposer::ProgrammingSkillCount> programming{};
    QString highLevelLanguage = ComputerComposer::highLevelLanguages().first(); // cboProgHigh
    QString webLanguage = ComputerComposer::webLanguages().first();             // cboHTML
    QString database = ComputerComposer::databases().first();                   // cboDB

    // Visual skills that are on (labImage(0..5)), and the texts of txtImage(0..5).
    std::array<bool, ComputerComposer::ImageSkillCount> image{};
    std::array<QString, ComputerComposer::ImageSkillCount> imageSoftware = ComputerComposer::defaultImageSoftware();

    bool operator==(const ComputerAnswers &other) const = default;
};

// Either the paragraph, or the message (error icon) of a confirmation that
// found no skill switched on.
struct ComputerOutcome
{
    QString message;
    // The paragraph sentence by sentence with the readings.
    ComposedText sentences;

    bool succeeded() const { return message.isEmpty(); }
    QString text() const { return sentences.text(); }
};

struct WizardRun;

namespace ComputerComposer {

// The caption of a page's panel for a remaining count: "剩餘的技能點數："
// followed by the count.
QString panelCaption(int remaining);
// The counter caption for a state: "1" on, "0" off.
QString counterCaption(bool on);

// One click on a skill toggle.
struct Toggle
{
    bool on = false;      // the skill's state afterwards
    int remaining = 0;    // the page's count afterwards
    bool refused = false; // the page had no point left: show exhaustedMessage()
};
// A skill that is on goes off and gives its point back; one that is off
// takes a point while the page has one; otherwise the click is refused and
// nothing changes.
Toggle toggle(bool on, int remaining);

// "技能點數已用盡" on the paperwork and programming pages, "技能點數已用完"
// on the visual page (warning icon).
QString exhaustedMessage(Page page);
// "您沒有選擇任何電腦技能" (error icon).
QString nothingChosenMessage();

// Composes the paragraph: the opening picked with pick(105, 999), the
// summary of the used pages (with pick(101, 999) when only one page is
// used), then one line per used page, left out when what the user chose on
// it comes out empty. Typeset; no line break at the end. Stores nothing.
// Typed software is read through AnswerNormaliser::list: split on , ， 、 ;
// ； and "and", each name once; Chinese stays as typed and its reading says
// so.
ComputerOutcome compose(const ComputerAnswers &answers, const Picker &pick);

// The dialog's confirmation: composes with the run's picker and, only when a
// skill was chosen, keeps the answers and the paragraph in the run.
ComputerOutcome confirm(WizardRun &run, const ComputerAnswers &answers);

// The dialog's cancellation: the run forgets the computer answers and
// paragraph.
void cancel(WizardRun &run);

} // namespace ComputerComposer
