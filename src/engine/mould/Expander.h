#pragma once

#include "engine/mould/Element.h"

#include <map>
#include <memory>

namespace engine
{

// Writes out everything that a mould shares with others (styles, tags of its own, includes, repeats and shared
// clips), until only plain nodes and clips are left.
class Expander
{
public:
    // A kit, which has no root, yields an empty node. Throws MouldError.
    static Element Expand(const Element& document);

private:
    using Definitions = std::map<std::string, const Element*, std::less<>>;

    const Element* Declare(const Element& document);
    const Element* Import(const std::string& path, const Element& user);
    void ExpandInto(std::vector<Element>& siblings, Element element, int depth);
    void Repeat(std::vector<Element>& siblings, const Element& repeat, int depth);
    Element Include(Element include);
    Element UseTag(const Element& definition, Element use) const;
    void ApplyStyles(Element& element, int depth) const;
    void CompleteClip(Element& clip) const;

    Definitions m_styles;
    Definitions m_tags;
    Definitions m_clips;
    std::map<std::string, const Element*> m_importedRoots;
    std::vector<std::shared_ptr<const Element>> m_documents;
    int m_elementCount = 0;
};

} // namespace engine
