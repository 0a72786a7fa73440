// SPDX-License-Identifier: MIT
#include "wizardcontrols.h"

#include "checkbox.h"
#include "datepicker.h"
#include "explorerbar.h"
#include "fontobject.h"
#include "formbuilder.h"
#include "nicelabel.h"
#include "optionbutton.h"
#include "spinbutton.h"
#include "tabstrip.h"
#include "textinput.h"
#include "themedbutton.h"
#include "themedframe.h"

using Platform::FormBuilder;

namespace {
// The factory captures nothing and makes a T on the parent it is given; each registered kind gets
// one of these.
template<typename T>
FormBuilder::KindFactory make()
{
    return [](QWidget *parent) -> QObject * { return new T(parent); };
}
} // namespace

void registerWizardControls()
{
    // The flag is set before any work, so a second or later call, even one made during
    // registration, returns at once.
    static bool done = false;
    if (done)
        return;
    done = true;
    // The font substitutes are in place before any control is registered, and so before any form
    // is built.
    Platform::installFontSubstitutes();
    // Each kind string must match the form data's spelling exactly, because a form names its
    // controls by these strings.
    FormBuilder::registerKind(QStringLiteral("EffOCX.isButton"), make<Controls::ThemedButton>());
    FormBuilder::registerKind(QStringLiteral("EffOCX.XPFrame"), make<Controls::ThemedFrame>());
    FormBuilder::registerKind(QStringLiteral("ExplorerBarXP2.ExplorerBar"), make<Controls::ExplorerBar>());
    FormBuilder::registerKind(QStringLiteral("bsGLabel3.niceLabel"), make<Controls::NiceLabel>());
    FormBuilder::registerKind(QStringLiteral("XTabs.XTab"), make<Controls::TabStrip>());
    FormBuilder::registerKind(QStringLiteral("RichTextLib.RichTextBox"), make<Controls::TextInput>());
    FormBuilder::registerKind(QStringLiteral("MSComCtl2.DTPicker"), make<Controls::DatePicker>());
    FormBuilder::registerKind(QStringLiteral("MSComCtl2.UpDown"), make<Controls::SpinButton>());
    FormBuilder::registerKind(QStringLiteral("MSForms.CheckBox"), make<Controls::CheckBox>());
    FormBuilder::registerKind(QStringLiteral("MSForms.OptionButton"), make<Controls::OptionButton>());
}
