#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/ref.hpp"

namespace engine {

class GameObject;

enum class SwipeDirection { Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };

// What a swipe recognizer reports: the direction and the object under the start point.
struct SwipeGesture {
  SwipeDirection direction = SwipeDirection::Up;
  Ref<GameObject> target;
};

// The argument of a call by name. Kinds: none, int, float, bool, text, text array, object, swipe.
using Arg = std::variant<std::monostate, int, float, bool, std::string, std::vector<std::string>,
                         Ref<GameObject>, SwipeGesture>;

enum class ArgKind { None, Int, Float, Bool, Text, TextArray, Object, Swipe };

inline ArgKind KindOf(const Arg& arg) { return static_cast<ArgKind>(arg.index()); }

}  // namespace engine
