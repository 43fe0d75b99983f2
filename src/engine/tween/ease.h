#pragma once

namespace engine {

enum class Ease { Linear, OutQuad, InOutQuad, InOutQuart, OutBack };

/// How far a motion has come after the fraction `t` of its time. OutBack goes beyond 1 before it settles.
float eased(Ease ease, float t);

}  // namespace engine
