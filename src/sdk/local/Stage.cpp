#include "sdk/local/Stage.h"

#include "engine/assets/Resources.h"
#include "engine/formats/Crypto.h"
#include "engine/mould/Mould.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace sdk::local
{
namespace
{

constexpr int kAboveEveryCanvas = 1000;
constexpr std::size_t kReportsKept = 200;

} // namespace

Stage::Stage(const StandInOptions& options)
    : m_localise(options.localise), m_cipherKey(Crypto::FromHex(options.settings["saveKey"].AsString()).value()),
      m_cipherVector(Crypto::FromHex(options.settings["saveVector"].AsString()).value())
{}

NodeRef Stage::ShowDialog(std::string_view name)
{
    const std::string path = std::string("UI/StandIn/").append(name);
    const MouldPtr mould = Resources::Instance().Load<Mould>(path);
    if (!mould)
        throw std::runtime_error("missing mould " + path);

    const NodeRef dialog = mould->Instantiate(Canvas());
    if (m_localise)
        m_localise(dialog);
    return dialog;
}

void Stage::CloseOnTap(const NodeRef& dialog, std::string_view buttonName, Action action)
{
    dialog->Require<Button>(buttonName)->Clicked.Add([dialog, action] {
        dialog->Destroy();
        action();
    });
}

void Stage::Later(Action action)
{
    Canvas()->After(0, std::move(action));
}

void Stage::Remember(std::string_view key, const Json& value) const
{
    Prefs::Instance().SetString(key, Crypto::ToBase64(Crypto::AesEncrypt(value.Dump(), m_cipherKey, m_cipherVector)));
    Prefs::Instance().Save();
}

std::optional<Json> Stage::Recall(std::string_view key) const
{
    const std::string cipher = Crypto::FromBase64(Prefs::Instance().GetString(key)).value_or("");
    return Json::Parse(Crypto::AesDecrypt(cipher, m_cipherKey, m_cipherVector).value_or(""));
}

void Stage::Forget(std::string_view key)
{
    Prefs::Instance().DeleteKey(key);
    Prefs::Instance().Save();
}

void Stage::Report(std::string line)
{
    m_reports.push_back(std::move(line));
    if (m_reports.size() > kReportsKept)
        m_reports.pop_front();
}

const NodeRef& Stage::Canvas()
{
    if (!m_canvas)
        m_canvas = engine::Canvas::Create("StandInCanvas", kAboveEveryCanvas);
    return m_canvas;
}

} // namespace sdk::local
