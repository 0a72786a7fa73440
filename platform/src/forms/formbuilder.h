// SPDX-License-Identifier: MIT
#pragma once

#include "formcontrols.h"
#include "formdata.h"
#include "hostresult.h"
#include "platform_export.h"

#include <functional>

class QWidget;

namespace Platform {

// Builds a window from its design: the window's caption, size, frame and
// background, then every control with its place, settings and children.
// Window classes add behaviour only.
class PLATFORM_EXPORT FormBuilder
{
public:
    using KindFactory = std::function<QObject *(QWidget *parent)>;

    // Kinds a window can use besides the host's own (Timer, Label, PictureBox,
    // Image, ComboBox) and the component libraries' class identifiers.
    static void registerKind(const QString &kind, KindFactory factory);

    static Result<FormControls> build(QWidget *window, const FormData &form);
    static Result<FormControls> build(QWidget *window, const QString &formPath);
};

} // namespace Platform
