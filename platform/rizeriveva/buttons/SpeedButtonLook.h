#pragma once

// How a speed button looks in each of its states, apart from the pixels: the painter draws
// what these functions say, and tests check them without reading pixels.

#include <rizeriveva/core/Classes.h>
#include <rizeriveva/registry/NameTables.h>

namespace rizeriveva {

enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
const TEnumNames<TButtonLayout>& ButtonLayoutNames();

enum class TButtonFrame {
    None,              // flat, not hovered: the parent shows through
    PushButton,        // raised standard push button
    PushButtonPressed, // raised button pushed in
    ThinRaised,        // flat button under the mouse
    ThinSunken,        // flat button pressed or down
};

struct TSpeedButtonLook {
    TButtonFrame Frame = TButtonFrame::None;
    bool FillFace = false;     // paint the button face (else the parent shows through)
    bool Checkerboard = false; // face and highlight pattern of a button that is down
    int ContentOffset = 0;     // picture and caption shift right and down by this much
    friend bool operator==(const TSpeedButtonLook&, const TSpeedButtonLook&) = default;
};

struct TSpeedButtonLookInput {
    bool Flat = false;
    bool Transparent = true;
    TButtonState State = bsUp;
    bool Hovered = false;
};

TSpeedButtonLook SpeedButtonLook(const TSpeedButtonLookInput& Input);

struct TSpeedButtonContent {
    TPoint GlyphOrigin;
    TPoint TextOrigin;
    // The room the caption is drawn in, from TextOrigin: narrower than the caption, it ends
    // with an ellipsis; 0, there is no room for it at all.
    int TextWidth = 0;
    friend bool operator==(const TSpeedButtonContent&, const TSpeedButtonContent&) = default;
};

// Places picture and caption in a client area of ClientWidth x ClientHeight. A size of 0x0
// means that part is absent; the spacing then counts as 0 and the other part stands alone.
// Margin -1 centres both together; otherwise the picture stands Margin pixels from its edge.
// When the two do not fit, the picture stays inside (at its edge, if the button is narrower
// than it, so that the part nearest that edge shows) and the caption gets what room is left,
// less CaptionPadding on each side that has no picture beside it: narrow buttons in a row
// would otherwise run their cut captions together. A caption that fits keeps its place.
constexpr int CaptionPadding = 3;
TSpeedButtonContent LayoutSpeedButtonContent(int ClientWidth, int ClientHeight, TPoint GlyphSize,
                                             TPoint TextSize, TButtonLayout Layout, int Margin,
                                             int Spacing, int Offset);

} // namespace rizeriveva
