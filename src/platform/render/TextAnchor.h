#pragma once
// Where a text sits in its box: shared by world texts and UI texts.
namespace platform {

// clang-format off
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

}  // namespace platform
