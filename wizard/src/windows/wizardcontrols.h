// SPDX-License-Identifier: MIT
#pragma once

// Registers the wizard's controls under the kinds the forms name them by, and
// sets up the font substitutes the forms' font names resolve through. Call
// once before any window is built.
void registerWizardControls();
