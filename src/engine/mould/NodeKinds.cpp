/*
 * Reads what is particular to each kind of node and adds the makers of its components.
 * ReadNodeKind picks the reader by tag; a widget gets an optional image first and then its own
 * component. Attributes are read and limited while the mould is compiled, and the makers capture
 * the results by value, so they can run any number of times. The readers must ask for their
 * attributes before Blueprint::Compile refuses the unread ones.
 */
#include "engine/mould/NodeKinds.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/mould/Attributes.h"
#include "engine/mould/Blueprint.h"
#include "engine/ui/Widgets.h"

namespace engine
{
namespace
{

// Caps both the burst and the rate of a particle system.
constexpr float kMaxParticles = 1000;

// What all drawables have in common.
struct Looks
{
    explicit Looks(Attributes& attributes)
        : color(attributes.Tint("color")),
          material(attributes.Choice<Material>("material", Material::Default,
                                               {{"gray", Material::Gray}, {"single", Material::SingleColor}})),
          sortingLayer(attributes.Text("sorting-layer").value_or("")),
          order(static_cast<int>(attributes.Number("order", 0)))
    {}

    // Called from within the makers, so each instance gets a drawable of its own with the same
    // looks.
    template <class T, class... Arguments>
    Owned<T> Make(const Arguments&... arguments) const
    {
        Owned<T> drawable = MakeOwned<T>(arguments...);
        drawable->SetColor(color.value_or(kWhite));
        drawable->SetMaterial(material);
        drawable->SetSortingLayer(sortingLayer);
        drawable->SetSortingOrder(order);
        return drawable;
    }

    // Stays empty when no colour was written, which ReadImage must be able to tell from a written
    // white.
    std::optional<Color> color;
    Material material;
    std::string sortingLayer;
    int order;
};

// A widget without a sprite or a colour is invisible; an image without them is white.
void ReadImage(Blueprint& node, Attributes& attributes, bool isOptional)
{
    const Looks looks(attributes);
    const auto fit = attributes.Choice<Image::Fit>("fit", Image::Fit::Stretch,
                                                   {{"inside", Image::Fit::Inside}, {"cover", Image::Fit::Cover}});
    const bool isQuickTurn = attributes.Flag("quick-turn", false);
    node.sprite = attributes.Picture("sprite");
    // The return comes only after all attributes have been read, so a "fit" on a widget without a
    // picture is not refused as unread.
    if (isOptional && !node.sprite && !looks.color)
        return;

    // The sprite's size is a default for ReadPlacement, which runs later and lets a written size,
    // an inset or stretched anchors replace it.
    node.size = node.sprite ? node.sprite->Size() : Vec2{};
    node.makers.push_back([looks, fit, isQuickTurn, sprite = node.sprite] {
        Owned<Image> image = looks.Make<Image>();
        image->SetSprite(sprite);
        image->SetFit(fit);
        image->SetQuickTurn(isQuickTurn);
        return image;
    });
}

void ReadText(Blueprint& node, Attributes& attributes)
{
    TextStyle style;
    style.fontSize = std::clamp(attributes.Number("font", style.fontSize), 1.f, 400.f);
    style.minFontSize = attributes.Number("min-font", 0);
    style.lineSpacing = attributes.Number("line-spacing", style.lineSpacing);
    style.alignment = attributes.Place("align").value_or(style.alignment);
    style.wraps = attributes.Flag("wrap", true);
    style.cuts = attributes.Flag("cut", false);
    // Needs the final font size, so it follows the clamp above: a font of 20 limits an outline of
    // 30 to 10.
    style.outline = std::min(attributes.Number("outline", 0), style.fontSize / 2);
    style.outlineColor = attributes.Tint("outline-color").value_or(style.outlineColor);

    // The captures are evaluated here and not when the maker runs, so the looks and the text count
    // as read in time.
    node.makers.push_back([looks = Looks(attributes), style, text = attributes.Text("text").value_or("")] {
        Owned<Label> label = looks.Make<Label>();
        label->SetStyle(style);
        label->SetText(text);
        return label;
    });
}

template <class T, class... Arguments>
void AddSpriteDrawable(Blueprint& node, Attributes& attributes, const Arguments&... arguments)
{
    // Unlike ReadImage, this leaves the node's size alone.
    node.sprite = attributes.Picture("sprite");
    node.makers.push_back([looks = Looks(attributes), sprite = node.sprite, arguments...] {
        Owned<T> drawable = looks.Make<T>(arguments...);
        drawable->SetSprite(sprite);
        return drawable;
    });
}

ParticleSystem::Settings ReadParticleSettings(Attributes& attributes)
{
    ParticleSystem::Settings settings;
    // An absent attribute keeps the range's default. A single number fills both ends, so a speed
    // of "5" gives the range from 5 to 5.
    const auto readRange = [&](std::string_view name, ParticleSystem::Range& range) {
        if (const std::optional<Vec2> pair = attributes.Pair(name))
            range = {pair->x, pair->y};
    };
    readRange("life", settings.life);
    readRange("start-size", settings.startSize);
    readRange("speed", settings.startSpeed);
    readRange("direction", settings.direction);
    readRange("rotation", settings.startRotation);
    readRange("spin", settings.spin);
    // Limited before the cast, so that a huge number cannot overflow the int.
    settings.burst = static_cast<int>(std::min(attributes.Number("burst", 0), kMaxParticles));
    settings.rate = std::min(attributes.Number("rate", 0), kMaxParticles);
    settings.delay = attributes.Number("delay", 0);
    settings.endScale = attributes.Number("end-scale", 1);
    settings.gravity = attributes.Number("gravity", 0);
    settings.drag = attributes.Number("drag", 0);
    for (const std::string& word : SplitWords(attributes.Text("colors").value_or("")))
        settings.colors.push_back(attributes.ToColor(word));
    return settings;
}

Blueprint::Maker ReadWidget(const Blueprint& node, const Element& element, Attributes& attributes)
{
    // Turns a failed condition into an error at this element, which leaves the code below free to
    // assume that it holds.
    const auto needs = [&](bool isThere, std::string_view fault) {
        if (!isThere)
            element.Fail(fault);
    };

    if (element.tag == "button")
        return [dips = attributes.Flag("dips", true)] {
            Owned<Button> button = MakeOwned<Button>();
            button->SetDips(dips);
            return button;
        };
    if (element.tag == "toggle")
        return [isOn = attributes.Flag("on", false)] { return MakeOwned<Toggle>(isOn); };
    if (element.tag == "slider")
    {
        // The children are compiled by now, and the search covers all levels below the node, not
        // just the direct children.
        needs(node.FindDescendant("fill"), "needs a child \"fill\"");
        return [value = attributes.Number("value", 0)] { return MakeOwned<Slider>(value); };
    }
    if (element.tag == "input")
    {
        needs(node.FindDescendant("text"), "needs a child \"text\"");
        // Raised to at least 1 while still a float, because converting a negative float to an
        // unsigned type is undefined. A limit of -5 becomes 1.
        const auto limit = static_cast<std::size_t>(std::max(1.f, attributes.Number("limit", 40)));
        return [limit] { return MakeOwned<InputField>(limit); };
    }
    // The last kind left: every tag that no branch here or in ReadNodeKind has claimed ends in
    // this error.
    needs(element.tag == "scroll", "is not a kind of node");
    needs(!node.children.empty(), "needs a child as its content");
    // Each pair says whether the content scrolls along x and along y; without an "axis" it scrolls
    // along y only.
    const auto axes = attributes.Choice<std::pair<bool, bool>>(
        "axis", {false, true}, {{"x", {true, false}}, {"y", {false, true}}, {"both", {true, true}}});
    return [axes] { return MakeOwned<ScrollView>(axes.first, axes.second); };
}

} // namespace

void ReadNodeKind(Blueprint& node, const Element& element, Attributes& attributes)
{
    if (element.tag == "image")
        ReadImage(node, attributes, false);
    else if (element.tag == "text")
        ReadText(node, attributes);
    else if (element.tag == "sprite")
        AddSpriteDrawable<SpriteRenderer>(node, attributes);
    else if (element.tag == "particles")
        AddSpriteDrawable<ParticleSystem>(node, attributes, ReadParticleSettings(attributes));
    else if (element.tag != "node")
    {
        // The image's maker is added before the widget's, so Build attaches the drawable first.
        ReadImage(node, attributes, true);
        node.makers.push_back(ReadWidget(node, element, attributes));
    }
}

} // namespace engine
