#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>

// What a header needs in order to keep nodes, widgets and assets without including them.
namespace engine
{

class Animator;
class Button;
class Component;
class Image;
class InputField;
class Label;
class Mould;
class Node;
class ScrollView;
class Slider;
class Sprite;
class SpriteRenderer;
class Toggle;

using NodeRef = Handle<Node>;
using AnimatorRef = Handle<Animator>;
using ButtonRef = Handle<Button>;
using ImageRef = Handle<Image>;
using InputFieldRef = Handle<InputField>;
using LabelRef = Handle<Label>;
using ScrollViewRef = Handle<ScrollView>;
using SliderRef = Handle<Slider>;
using SpriteRendererRef = Handle<SpriteRenderer>;
using ToggleRef = Handle<Toggle>;

using MouldPtr = std::shared_ptr<const Mould>;
using SpritePtr = std::shared_ptr<const Sprite>;

using Action = std::function<void()>;

} // namespace engine
