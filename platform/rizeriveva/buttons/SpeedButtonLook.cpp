#include <rizeriveva/buttons/SpeedButtonLook.h>

#include <algorithm>

namespace rizeriveva {

TSpeedButtonLook SpeedButtonLook(const TSpeedButtonLookInput& Input) {
    const bool PushedIn = Input.State == bsDown || Input.State == bsExclusive;
    const bool IsDown = Input.State == bsExclusive;
    TSpeedButtonLook Look;
    if (Input.Flat) {
        Look.Frame = PushedIn        ? TButtonFrame::ThinSunken
                     : Input.Hovered ? TButtonFrame::ThinRaised
                                     : TButtonFrame::None;
        Look.FillFace = !Input.Transparent;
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
    // Worked out wide: any of these may be anything a layout gave, the ends of the range too.
    using Wide = long long;
    const bool HasGlyph = GlyphSize.X > 0 && GlyphSize.Y > 0;
    const bool HasText = TextSize.X > 0 || TextSize.Y > 0;
    Wide Gap = HasGlyph && HasText ? Spacing : 0;
    const bool Horizontal = Layout == blGlyphLeft || Layout == blGlyphRight;
    const Wide Extent = Horizontal ? ClientWidth : ClientHeight;
    const Wide GlyphExtent = Horizontal ? GlyphSize.X : GlyphSize.Y;
    const Wide TextExtent = Horizontal ? TextSize.X : TextSize.Y;
    // Where the picture may start and still end inside the button.
    const Wide LastGlyphLead = std::max<Wide>(0, Extent - GlyphExtent);

    // Distance of the picture from its edge, then of the caption from the picture. Content
    // wider than the button starts at the edge rather than spilling out of both ends.
    Wide Lead = std::min<Wide>(Margin, LastGlyphLead);
    if (Margin < 0)
        Lead = std::max<Wide>(0, (Extent - (GlyphExtent + Gap + TextExtent)) / 2);
    else if (Gap < 0)
        Gap = std::max<Wide>(0, (Extent - Lead - GlyphExtent - TextExtent) / 2);
    const Wide GlyphAt = Lead;
    Wide TextAt = Lead + GlyphExtent + (HasGlyph ? Gap : 0);

    // Only a caption's width is cut short: beside the picture it gets what the picture leaves,
    // above or below it the button's width.
    Wide TextRoom = Horizontal ? Extent - TextAt : Wide{ClientWidth};
    if (HasText && TextRoom < TextSize.X) {
        if (!Horizontal) {
            TextRoom -= 2 * Wide{CaptionPadding};
        } else {
            if (!HasGlyph)
                TextAt = std::max<Wide>(TextAt, CaptionPadding);
            TextRoom = Extent - TextAt - CaptionPadding;
        }
    }
    const Wide TextWidth = std::clamp<Wide>(TextRoom, 0, std::max(0, TextSize.X));

    auto Point = [Offset](Wide X, Wide Y) {
        return TPoint{ClampToInt(X + Offset), ClampToInt(Y + Offset)};
    };
    TSpeedButtonContent Result;
    Result.TextWidth = ClampToInt(TextWidth);
    const Wide Far = Extent; // measuring from the far edge for right and bottom layouts
    if (Horizontal) {
        const bool Left = Layout == blGlyphLeft;
        Result.GlyphOrigin = Point(Left ? GlyphAt : Far - GlyphAt - GlyphSize.X,
                                   (Wide{ClientHeight} - GlyphSize.Y) / 2);
        Result.TextOrigin =
            Point(Left ? TextAt : Far - TextAt - TextWidth, (Wide{ClientHeight} - TextSize.Y) / 2);
    } else {
        const bool Top = Layout == blGlyphTop;
        Result.GlyphOrigin = Point(std::max<Wide>(0, (Wide{ClientWidth} - GlyphSize.X) / 2),
                                   Top ? GlyphAt : Far - GlyphAt - GlyphSize.Y);
        Result.TextOrigin =
            Point((Wide{ClientWidth} - TextWidth) / 2, Top ? TextAt : Far - TextAt - TextSize.Y);
    }
    return Result;
}

const TEnumNames<TButtonLayout>& ButtonLayoutNames() {
    static const TEnumNames<TButtonLayout> Names{{"blGlyphLeft", blGlyphLeft},
                                                 {"blGlyphRight", blGlyphRight},
                                                 {"blGlyphTop", blGlyphTop},
                                                 {"blGlyphBottom", blGlyphBottom}};
    return Names;
}

} // namespace rizeriveva
