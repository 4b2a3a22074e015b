#pragma once
// Where lines sit in a text box: numbered as the layouts number them.
namespace engine {

enum class E_TextHAlignment { Left = 0, Center = 1, Right = 2 };
enum class E_TextVAlignment { Top = 0, Center = 1, Bottom = 2 };

// How far a piece `used` wide sits into a box `available` wide, for a horizontal alignment.
inline int alignedOffset(E_TextHAlignment alignment, int available, int used) {
    if (alignment == E_TextHAlignment::Center) return (available - used) / 2;
    if (alignment == E_TextHAlignment::Right) return available - used;
    return 0;
}

// The same downwards from the top, for a vertical alignment.
inline int alignedOffset(E_TextVAlignment alignment, int available, int used) {
    if (alignment == E_TextVAlignment::Center) return (available - used) / 2;
    if (alignment == E_TextVAlignment::Bottom) return available - used;
    return 0;
}

} // namespace engine
