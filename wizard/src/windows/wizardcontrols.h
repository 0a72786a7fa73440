#pragma once

// Registers our own controls under the class identifiers the window designs
// use for the third-party controls, and sets up fonts. Call once before any
// window is built.
void registerWizardControls();
