// SPDX-License-Identifier: MIT
#include "frmlanguage.h"

#include "comboboxcontrol.h"
#include "formbuilder.h"
#include "numberfieldvalidator.h"
#include "textinput.h"
#include "themedbutton.h"
#include "wizardcomponents.h"

#include <QKeyEvent>

#include <tuple>

using Platform::ComboBoxControl;

namespace {

// Editing shortcuts type no character of their own: they must keep working
// in the score boxes even though their key events carry a control code as text.
bool isEditingShortcut(QKeyEvent *event)
{
    static const QKeySequence::StandardKey shortcuts[] = {
        QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
        QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo,
    };
    for (QKeySequence::StandardKey key : shortcuts) {
        if (event->matches(key))
            return true;
    }
    return false;
}

} // namespace

FrmLanguage::FrmLanguage(WizardRun &run, QWidget *parent) : QDialog(parent), m_run(run)
{
    m_ready = WizardComponents::buildWindow(this, ui, m_controls);
    if (!m_ready)
        return;

    const LanguageComposer::ScoreRange ranges[] = {LanguageComposer::ToeicRange, LanguageComposer::ToeflRange};
    for (std::size_t box = 0; box < ui.txtGrade.size(); ++box) {
        auto *score = ui.txtGrade[box];
        // Typed keys are filtered one by one in eventFilter; text that
        // arrives in one piece (a paste, a drop, an input method's commit)
        // is cut down to the characters a score may hold. What the test
        // cannot report stays in the box, to be refused on confirmation.
        auto *numbers = new NumberFieldValidator(score, &LanguageComposer::scoreCharacters);
        numbers->setRange(ranges[box].minimum, ranges[box].maximum);
        score->setValidator(numbers);
        score->installEventFilter(this);
    }

    connect(ui.cmdOK[0], &Controls::ThemedButton::Click, this, &FrmLanguage::confirm);
    connect(ui.cmdOK[1], &Controls::ThemedButton::Click, this, &FrmLanguage::cancel);

    load();
}

void FrmLanguage::load()
{
    const LanguageAnswers &a = m_run.languageAnswers;
    for (std::size_t i = 0; i < 4; ++i) {
        ui.cboEnglish[i]->setCurrentIndex(a.english[i]);
        ui.cboCerti[i]->setCurrentIndex(a.certificates[i] ? 1 : 0);
        ui.cboOtherLan[i]->setCurrentIndex(a.otherLanguages[i]);
    }
    ui.txtGrade[0]->setText(a.toeicScore);
    ui.cboGEPT->setCurrentIndex(a.geptLevel);
    ui.txtGrade[1]->setText(a.toeflScore);
    const int band = int(LanguageComposer::ieltsBands().indexOf(a.ieltsBand));
    ui.cboIELTS->setCurrentIndex(band >= 0 ? band : LanguageComposer::defaultIeltsBand);
    ui.txtOtherCer->setText(a.otherCertificate);
    ui.txtOtherLan->setText(a.otherLanguage);
}

LanguageAnswers FrmLanguage::answers() const
{
    LanguageAnswers a;
    for (std::size_t i = 0; i < 4; ++i) {
        a.english[i] = ui.cboEnglish[i]->currentIndex();
        a.certificates[i] = ui.cboCerti[i]->currentIndex() == 1;
        a.otherLanguages[i] = ui.cboOtherLan[i]->currentIndex();
    }
    a.toeicScore = ui.txtGrade[0]->text();
    a.geptLevel = ui.cboGEPT->currentIndex();
    a.toeflScore = ui.txtGrade[1]->text();
    a.ieltsBand = ui.cboIELTS->currentText();
    a.otherCertificate = ui.txtOtherCer->text();
    a.otherLanguage = ui.txtOtherLan->text();
    return a;
}

bool FrmLanguage::refusesScore()
{
    // A score counts only with its certificate (TOEIC, TOEFL), and
    // an empty box stays allowed. Like height and weight, the message names
    // the range the test reports.
    using namespace LanguageComposer;
    const auto ranged = [](const QString &pattern, ScoreRange range) {
        return pattern.arg(range.minimum).arg(range.maximum);
    };
    const std::tuple<int, int, QString> scores[] = {
        {0, Toeic, ranged(QStringLiteral("請填寫 %1 至 %2 分的多益分數"), ToeicRange)},
        {1, Toefl, ranged(QStringLiteral("請填寫 %1 至 %2 分的托福 iBT 分數"), ToeflRange)}};
    const LanguageAnswers a = answers();
    for (const auto &[box, certificate, message] : scores) {
        auto *field = ui.txtGrade[std::size_t(box)];
        if (a.certificates[std::size_t(certificate)] && WizardComponents::refuseUnacceptable(field, message))
            return true;
    }
    return false;
}

void FrmLanguage::confirm()
{
    if (refusesScore())
        return;
    LanguageComposer::confirm(m_run, answers());
    done(Accepted);
}

void FrmLanguage::cancel()
{
    LanguageComposer::cancel(m_run);
    done(Rejected);
}

void FrmLanguage::reject()
{
}

bool FrmLanguage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!isEditingShortcut(key) && !LanguageComposer::acceptsScoreKey(key->key(), key->text()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
