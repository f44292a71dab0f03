/*
 * Gives tests an empty scene by registering EmptyScreen under the splash scene's name, so that
 * opening this name shows a bare root node. Make() and ReadFixture() then supply the content that
 * a test needs. Both throw on text or a file they cannot read.
 */
#include "support/Stage.h"

#include "engine/mould/Mould.h"
#include "engine/platform/Files.h"
#include "framework/scenes/Scene.h"
#include "framework/scenes/SceneFactory.h"

namespace
{

class EmptyScreen final : public Vantrel::Scene
{
public:
    EmptyScreen() : Scene("stage") {}

    void Create() override { SetRootObject(engine::Node::Create("empty")); }
};

} // namespace

void Stage::SetUp()
{
    m_options.isOffline = true;
    Launch();
}

void Stage::BeforeFirstFrame()
{
    Vantrel::SceneFactory::Instance().Register<EmptyScreen>("SplashScene");
}

engine::NodeRef Stage::Make(std::string_view xml)
{
    const engine::MouldPtr mould = engine::Mould::Decode("test", std::string(xml));
    if (!mould)
        throw std::runtime_error("the test's mould has a mistake");
    return mould->Instantiate(engine::Node::Find(Vantrel::Canvases::Popup));
}

std::string Stage::ReadFixture(std::string_view fileName)
{
    return engine::ReadFile(std::filesystem::path(TESSORIN_SOURCE_DIR) / "tests/fixtures" / fileName).value();
}
