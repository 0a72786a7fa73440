// SPDX-License-Identifier: MIT
#include "frmglobalstep.h"

#include "applicationservice.h"
#include "closingcomposer.h"
#include "formbuilder.h"
#include "frmbasicinfo.h"
#include "frmcomputerskill.h"
#include "frmhobby.h"
#include "frmlanguage.h"
#include "frmpreview.h"
#include "frmselectjob.h"
#include "jobcategory.h"
#include "knownwords.h"
#include "labelcontrol.h"
#include "messageservice.h"
#include "pictureboxcontrol.h"
#include "themedbutton.h"
#include "themedframe.h"
#include "wizardcomponents.h"

#include <QApplication>
#include <QCloseEvent>

using Controls::ThemedButton;
using Platform::LabelControl;

FrmGlobalStep::FrmGlobalStep(QWidget *parent) : QWidget(parent)
{
    // The hub deletes itself once closed, and its run with it, since m_run is a member.
    setAttribute(Qt::WA_DeleteOnClose);
    // On failure the constructor returns before any signal is connected, leaving the introductions
    // empty and the buttons inert.
    m_ready = WizardComponents::buildWindow(this, ui, m_controls);
    if (!m_ready)
        return;

    // Load: the introductions, the splash window's icon.
    m_abilityIntro = {
        QStringLiteral("在台灣求職者被要求最多的外語能力是英文和日文。求職者可藉由各種證照來展示外語實力。"),
        QStringLiteral("和外語能力一樣，電腦能力也是頂尖重要的求職武器。求職者可透過各種證照和熟悉軟體操作或作品來展示電腦實力。"),
        QStringLiteral("溝通協調技巧是職場魔法，對於如客戶服務人員等職位更是重要的能力。八面玲瓏的求職者在應徵此類職務時會非常佔優勢。"),
        QStringLiteral("與眾不同的點子能讓求職者成為推陳出新的領航者。有創造力的求職者在應徵如行銷企劃等職務時，會非常佔優勢。"),
        QStringLiteral("許多工作需要反覆粹練的高成熟度技術及陳年經驗累積。具備熟練技巧的專業化求職者在應徵此類職務時，會非常佔優勢。"),
    };
    // The program's own icon is read only when the splash window has none to lend.
    QIcon icon;
    // Any top-level window named frmMain that has an icon lends it, the last one found winning;
    // otherwise the program's resource icon is used.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("frmMain") && !top->windowIcon().isNull())
            icon = top->windowIcon();
    }
    setWindowIcon(icon.isNull() ? QIcon(QStringLiteral(":/icons/quillora.svg")) : icon);

    connect(ui.Picture2, &Platform::PictureBoxControl::MouseMove, this, &FrmGlobalStep::hideIntro);
    // Label i shows introduction i. value() in showIntro gives an empty text for a label beyond
    // the five introductions.
    for (int i = 0; i < int(ui.labAbility.size()); ++i)
        connect(ui.labAbility[std::size_t(i)], &LabelControl::MouseMove, this, [this, i] { showIntro(i); });

    connect(ui.cmdSelectJob, &ThemedButton::Click, this, &FrmGlobalStep::selectJob);
    connect(ui.cmdBasicInfo, &ThemedButton::Click, this, &FrmGlobalStep::basicInfo);
    connect(ui.cmdInterest, &ThemedButton::Click, this, &FrmGlobalStep::interest);
    connect(ui.cmdProfessional, &ThemedButton::Click, this, &FrmGlobalStep::professional);
    connect(ui.cmdResult, &ThemedButton::Click, this, &FrmGlobalStep::result);
}

FrmGlobalStep::~FrmGlobalStep() = default;

void FrmGlobalStep::closeEvent(QCloseEvent *event)
{
    // Closing the hub, however it happens, ends the run at once; nothing is kept.
    event->accept();
    Platform::ApplicationService::end();
}

void FrmGlobalStep::showIntro(int index)
{
    if (index < 0 || index >= int(ui.labAbility.size()))
        return;
    // The frame's title is the ability label's tag, and the text below it is the matching
    // introduction.
    ui.fraIntro->setCaption(ui.labAbility[std::size_t(index)]->tag());
    ui.labInfo->setCaption(m_abilityIntro.value(index));
    ui.fraIntro->show();
}

void FrmGlobalStep::hideIntro()
{
    ui.fraIntro->hide();
}

bool FrmGlobalStep::jobChosen() const
{
    // The run's job is tested directly; any step that reads the job category must pass here first.
    if (m_run.job)
        return true;
    Platform::MessageService::show(QStringLiteral("請先選擇欲應徵職業"), Platform::MessageIcon::Warning);
    return false;
}

void FrmGlobalStep::selectJob()
{
    // Each dialog is built on the stack for one opening and works on the hub's m_run by reference;
    // one that failed to build is never shown.
    FrmSelectJob dialog(m_run, this);
    if (!dialog.isReady())
        return;
    dialog.exec();
}

void FrmGlobalStep::basicInfo()
{
    FrmBasicInfo dialog(m_run, this);
    if (!dialog.isReady())
        return;
    dialog.exec();
}

void FrmGlobalStep::interest()
{
    if (!jobChosen())
        return;
    FrmHobby dialog(m_run, this);
    if (!dialog.isReady())
        return;
    dialog.exec();
}

void FrmGlobalStep::professional()
{
    if (!jobChosen())
        return;
    if (asksComputerSkills(*m_run.job)) {
        FrmComputerSkill dialog(m_run, this);
        if (!dialog.isReady())
            return;
        dialog.exec();
    } else {
        FrmLanguage dialog(m_run, this);
        if (!dialog.isReady())
            return;
        dialog.exec();
    }
    // The result button is enabled after either professional dialog closes, confirmed or
    // cancelled, once the basic paragraph has text.
    if (!m_run.basic.text().isEmpty())
        ui.cmdResult->setEnabled(true);
}

void FrmGlobalStep::result()
{
    // Built anew at every press: the closing paragraph is drawn again, and the
    // window starts from its design. Changes the user made to the last result
    // are only thrown away when they say so.
    bool keepEdits = false;
    if (m_editedResult) {
        const auto answer = Platform::MessageService::show(
            QStringLiteral("您修改過英文自傳。重新產生英文自傳會捨棄這些修改，要重新產生嗎？"),
            Platform::MessageIcon::Question, Platform::MessageButtons::YesNo);
        keepEdits = answer == Platform::MessageAnswer::No;
    }
    if (!keepEdits)
        m_run.closing = ClosingComposer::closing(m_run.picker);
    // Built even when the edits are kept, because the preview's readings come from its sentences.
    const ComposedText autobiography = m_run.autobiography();
    const QString text = keepEdits ? *m_editedResult : autobiography.text();
    FrmPreview preview(this);
    if (!preview.isReady())
        return;
    preview.addKnownWords(KnownWords::fromAnswers(m_run.basicAnswers));
    preview.setText(text);
    preview.setReadings(autobiography.sentences());
    preview.exec();
    // New edits replace the stored ones. A preview left unedited clears them only when they were
    // discarded; after a No, they are kept for the next press.
    if (preview.isEdited())
        m_editedResult = preview.text();
    else if (!keepEdits)
        m_editedResult.reset();
}
