#pragma once

namespace engine
{

class Attributes;
struct Blueprint;
struct Element;

// Gives the blueprint the components that its element's tag stands for: an image, a text, a button and so on.
void ReadNodeKind(Blueprint& node, const Element& element, Attributes& attributes);

} // namespace engine
