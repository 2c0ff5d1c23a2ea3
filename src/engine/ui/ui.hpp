#pragma once
// The 2D UI toolkit in one include.
#include "engine/ui/controls.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/event_list.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/widget.hpp"
