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
// in the score boxes even though the platform attaches a control code to them.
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

FrmLanguage::FrmLanguage(QWidget *parent) : QDialog(parent)
{
    using Platform::FormControls;
    const QMetaObject *comboType = &ComboBoxControl::staticMetaObject;
    const QMetaObject *textType = &Controls::TextInput::staticMetaObject;
    const QList<FormControls::Need> needs = QList<FormControls::Need>{
        {QStringLiteral("cboGEPT"), -1, comboType},
        {QStringLiteral("cboIELTS"), -1, comboType},
        {QStringLiteral("txtOtherCer"), -1, textType},
        {QStringLiteral("txtOtherLan"), -1, textType},
    } + FormControls::array(QStringLiteral("cboEnglish"), 4, comboType)
      + FormControls::array(QStringLiteral("cboCerti"), 4, comboType)
      + FormControls::array(QStringLiteral("cboOtherLan"), 4, comboType)
      + FormControls::array(QStringLiteral("txtGrade"), 2, textType)
      + FormControls::array(QStringLiteral("cmdOK"), 2, &Controls::ThemedButton::staticMetaObject);
    m_ready = WizardComponents::buildWindow(this, QStringLiteral(":/forms/frmLanguage.json"), m_controls, needs);
    if (!m_ready)
        return;

    for (auto *score : m_controls.arrayOf<Controls::TextInput>(QStringLiteral("txtGrade"))) {
        // Typed keys are filtered one by one in eventFilter; text that
        // arrives in one piece (a paste, a drop, an input method's commit)
        // is cut down to the characters a score may hold.
        score->setValidator(new NumberFieldValidator(score, &LanguageComposer::scoreCharacters));
        score->installEventFilter(this);
    }

    const auto buttons = m_controls.arrayOf<Controls::ThemedButton>(QStringLiteral("cmdOK"));
    connect(buttons.at(0), &Controls::ThemedButton::Click, this, &FrmLanguage::confirm);
    connect(buttons.at(1), &Controls::ThemedButton::Click, this, &FrmLanguage::cancel);

    load();
}

void FrmLanguage::load()
{
    using namespace LanguageComposer;
    for (auto *rating : m_controls.arrayOf<ComboBoxControl>(QStringLiteral("cboEnglish")))
        rating->setCurrentIndex(defaultRating);
    for (auto *rating : m_controls.arrayOf<ComboBoxControl>(QStringLiteral("cboOtherLan")))
        rating->setCurrentIndex(defaultRating);
    for (auto *certificate : m_controls.arrayOf<ComboBoxControl>(QStringLiteral("cboCerti")))
        certificate->setCurrentIndex(defaultCertificate);
    m_controls.get<ComboBoxControl>(QStringLiteral("cboGEPT"))->setCurrentIndex(defaultGeptLevel);
    m_controls.get<ComboBoxControl>(QStringLiteral("cboIELTS"))->setCurrentIndex(defaultIeltsBand);
}

LanguageAnswers FrmLanguage::answers() const
{
    const auto text = [this](const QString &name, int index = -1) {
        return m_controls.get<Controls::TextInput>(name, index)->text();
    };
    const auto position = [this](const QString &name, int index = -1) {
        return m_controls.get<ComboBoxControl>(name, index)->currentIndex();
    };

    LanguageAnswers a;
    for (int i = 0; i < 4; ++i) {
        a.english[i] = position(QStringLiteral("cboEnglish"), i);
        a.certificates[i] = position(QStringLiteral("cboCerti"), i) == 1;
        a.otherLanguages[i] = position(QStringLiteral("cboOtherLan"), i);
    }
    a.toeicScore = text(QStringLiteral("txtGrade"), 0);
    a.geptLevel = position(QStringLiteral("cboGEPT"));
    a.toeflScore = text(QStringLiteral("txtGrade"), 1);
    a.ieltsBand = m_controls.get<ComboBoxControl>(QStringLiteral("cboIELTS"))->currentText();
    a.otherCertificate = text(QStringLiteral("txtOtherCer"));
    a.otherLanguage = text(QStringLiteral("txtOtherLan"));
    return a;
}

bool FrmLanguage::refusesScore()
{
    // A score counts only with its certificate (TOEIC, TOEFL); an empty box
    // stays allowed.
    const std::tuple<int, int, QString> scores[] = {{0, 0, QStringLiteral("請以數字填寫多益分數")},
                                                    {1, 2, QStringLiteral("請以數字填寫托福分數")}};
    const LanguageAnswers a = answers();
    for (const auto &[box, certificate, message] : scores) {
        auto *field = m_controls.get<Controls::TextInput>(QStringLiteral("txtGrade"), box);
        if (a.certificates[std::size_t(certificate)] && WizardComponents::refuseUnacceptable(field, message))
            return true;
    }
    return false;
}

void FrmLanguage::confirm()
{
    if (refusesScore())
        return;
    LanguageComposer::confirm(answers());
    done(Accepted);
}

void FrmLanguage::cancel()
{
    LanguageComposer::cancel();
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
