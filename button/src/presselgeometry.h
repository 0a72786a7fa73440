// SPDX-License-Identifier: MIT
#pragma once

#include "presselstate.h"

#include <functional>

// The layout pass of the button: how its client area is divided into the
// add-in, picture and caption areas and where the caption and picture go.
// Plain functions of the button's state, callable without a widget.
namespace Tactora {

// Measures the caption inside `rect` with the given text flags (the
// measuring flag included); may change `rect`; returns the text height.
using CaptionMeasure = std::function<qint32(PresselRect &rect, qint32 format)>;

// What a layout pass did beyond its rectangles, for the control to act on.
struct LayoutEffects
{
    // The add-in metrics of the style were written: the host hears of the
    // three public ones.
    bool addinMetricsWritten = false;
    // The separator style is always disabled.
    bool disableControl = false;
};

// Text flags of the caption.
enum CaptionFlag : qint32 {
    CaptionCentered = 1,
    CaptionRightAligned = 2,
    CaptionWordBreak = 16,
    CaptionSingleLine = 32,
    CaptionMeasureOnly = 1024,
};

// Takes the control's size in pixels: the content rectangle and client size.
void takeSize(PresselLayout &layout, double width, double height);

// The add-in metrics (width, height, margin, area width) a style gets when no
// add-in picture is set; false for the styles that keep theirs.
bool styleAddinMetrics(qint32 style, qint16 *width, qint16 *height, qint16 *margin, qint16 *areaWidth);

LayoutEffects computeLayout(PresselState &state, bool enabled, const CaptionMeasure &measure);
void splitAreas(PresselState &state, const CaptionMeasure &measure);
void layoutCaption(PresselState &state, const CaptionMeasure &measure);
void placePicture(PresselState &state);

// The caption's text flags for a layout; -1 for a value outside the nine.
qint32 captionFormatFor(qint32 captionLayout, bool multiLines);

// The size the main picture is drawn at: the frame less its margins.
qint32 pictureDrawWidth(const PresselState &state);
qint32 pictureDrawHeight(const PresselState &state);

} // namespace Tactora
