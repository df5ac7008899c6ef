/*
 * Works out how a speed button looks and where its picture and caption go, by calculation alone,
 * without painting. One function turns state, hover and flatness into frame, fill and pattern; the
 * other places the contents along the layout's axis, centres them across it, and finally applies
 * the offset for a pushed button.
 */
#include "SpeedButtonLook.h"

TSpeedButtonLook SpeedButtonLook(const TSpeedButtonLookInput& Input) {
    const bool PushedIn = Input.State == bsDown || Input.State == bsExclusive;
    const bool IsDown = Input.State == bsExclusive;
    TSpeedButtonLook Look;
    if (Input.Flat) {
        Look.Frame = PushedIn        ? TButtonFrame::ThinSunken
                     : Input.Hovered ? TButtonFrame::ThinRaised
                                     : TButtonFrame::None;
        Look.FillFace = !Input.Transparent;
        // A flat button held down loses its pattern under the mouse; a raised one keeps it.
        Look.Checkerboard = IsDown && !Input.Hovered;
    } else {
        Look.Frame = PushedIn ? TButtonFrame::PushButtonPressed : TButtonFrame::PushButton;
        Look.FillFace = true;
        Look.Checkerboard = IsDown;
    }
    Look.ContentOffset = PushedIn ? 1 : 0;
    return Look;
}

TSpeedButtonContent LayoutSpeedButtonContent(int ClientWidth, int ClientHeight, TPoint GlyphSize,
                                             TPoint TextSize, TButtonLayout Layout, int Margin,
                                             int Spacing, int Offset) {
    const bool HasGlyph = GlyphSize.X > 0 && GlyphSize.Y > 0;
    const bool HasText = TextSize.X > 0 || TextSize.Y > 0;
    // With only one item there is no gap, and a negative Spacing must not reach the spreading
    // branch below.
    if (!HasGlyph || !HasText)
        Spacing = 0;
    const bool Horizontal = Layout == blGlyphLeft || Layout == blGlyphRight;
    const int Extent = Horizontal ? ClientWidth : ClientHeight;
    const int GlyphExtent = Horizontal ? GlyphSize.X : GlyphSize.Y;
    const int TextExtent = Horizontal ? TextSize.X : TextSize.Y;

    // Distance of the picture from its edge, then of the caption from the picture.
    int Lead = Margin;
    // A negative Margin centres the group: width 100, picture 16, spacing 4 and text 40 give Lead
    // 20. With Margin 10 and negative Spacing, the gap becomes (100 - 10 - 16 - 40) / 2 = 17,
    // equal to the space after the text.
    if (Margin < 0)
        Lead = (Extent - (GlyphExtent + Spacing + TextExtent)) / 2;
    else if (Spacing < 0)
        Spacing = (Extent - Lead - GlyphExtent - TextExtent) / 2;
    const int GlyphAt = Lead;
    const int TextAt = Lead + GlyphExtent + (HasGlyph ? Spacing : 0);

    TSpeedButtonContent Result;
    const int Far = Extent; // measuring from the far edge for right and bottom layouts
    if (Horizontal) {
        const bool Left = Layout == blGlyphLeft;
        // The right layout mirrors the distances: in the centred example the picture starts at 100
        // - 20 - 16 = 64 and the text at 20.
        Result.GlyphOrigin = {Left ? GlyphAt : Far - GlyphAt - GlyphSize.X,
                              (ClientHeight - GlyphSize.Y) / 2};
        Result.TextOrigin = {Left ? TextAt : Far - TextAt - TextSize.X,
                             (ClientHeight - TextSize.Y) / 2};
    } else {
        const bool Top = Layout == blGlyphTop;
        Result.GlyphOrigin = {(ClientWidth - GlyphSize.X) / 2,
                              Top ? GlyphAt : Far - GlyphAt - GlyphSize.Y};
        Result.TextOrigin = {(ClientWidth - TextSize.X) / 2,
                             Top ? TextAt : Far - TextAt - TextSize.Y};
    }
    // Added after the mirroring, so a positive offset means right and down in every layout.
    Result.GlyphOrigin.X += Offset;
    Result.GlyphOrigin.Y += Offset;
    Result.TextOrigin.X += Offset;
    Result.TextOrigin.Y += Offset;
    return Result;
}
