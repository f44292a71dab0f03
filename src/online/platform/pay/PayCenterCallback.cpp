/*
 * Spreads payment messages to the registered listeners. Text from the plug-in enters through
 * OnMessage, is parsed and checked in OnPayCenterCallback and goes on to Deliver; the game's own
 * messages take SendPayMessage, which skips that check. Instance relies on OnCreate having entered
 * the component in the shared handle.
 */
#include "online/platform/pay/PayCenterCallback.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/Log.h"
#include "online/net/Credentials.h"

#include <fmt/format.h>

using engine::Json;

namespace
{

struct CurrentCallback
{
    engine::Handle<PayCenterCallback> component;
};

std::string_view NameOf(PayCenterMssage message)
{
    switch (message)
    {
    case PayCenterMssage::STORE_GET_PRODUCTS_SUCCESS:
        return "STORE_GET_PRODUCTS_SUCCESS";
    case PayCenterMssage::STORE_PAY_SUCCESS:
        return "STORE_PAY_SUCCESS";
    case PayCenterMssage::STORE_PAY_FAIL:
        return "STORE_PAY_FAIL";
    case PayCenterMssage::STORE_GET_ORDER_RESULT:
        return "STORE_GET_ORDER_RESULT";
    case PayCenterMssage::PAYCETNER_PAY_SUCCESS:
        return "PAYCETNER_PAY_SUCCESS";
    case PayCenterMssage::PAYCENTER_PAY_FAIL:
        return "PAYCENTER_PAY_FAIL";
    }
    // Reached by a value that matches no enumerator, which a cast from an integer can produce.
    return "unknown";
}

} // namespace

PayCenterCallback& PayCenterCallback::Instance()
{
    // It has to be a reference: adding the component runs OnCreate, which fills this same handle,
    // whereas a copy taken here would still be empty at the return.
    const auto& current = engine::Services::Get<CurrentCallback>().component;
    if (!current)
    {
        const engine::NodeRef receiver = engine::Node::Find(kObjectName);
        (receiver ? receiver : engine::Node::Create(std::string(kObjectName)))->AddComponent<PayCenterCallback>();
    }
    return *current;
}

void PayCenterCallback::OnCreate()
{
    engine::Services::Get<CurrentCallback>().component = this;
}

PayCenterCallback::DelegateId PayCenterCallback::AddDelegate(PayCenterDelegate delegate)
{
    // Ids start at 1 and grow, and the map is walked by key, which gives the order of adding. A
    // removed id is not handed out again.
    m_delegates[++m_lastId] = std::move(delegate);
    return m_lastId;
}

bool PayCenterCallback::OnMessage(std::string_view name, std::string_view argument)
{
    if (name != kMethodName)
        return false;
    OnPayCenterCallback(argument);
    return true;
}

void PayCenterCallback::OnPayCenterCallback(std::string_view text)
{
    // Text that is not JSON becomes a null value, which has no "msg" and is turned away below.
    const Json message = Json::Parse(text).value_or(Json());
    GameUtils::Log("======= pay center callback =======");
    GameUtils::Log(message.IsNull() ? fmt::format("{} bytes that are not JSON", text.size())
                                    : Credentials::TextForLog(message));

    // Only the pay centre may say that coins have been credited.
    const auto number = message.TryInt("msg");
    // So 1000 is refused, while 1001, a mere failure, passes. An unknown number is delivered too,
    // and PayCenterDelegate ignores it.
    if (!number || *number == static_cast<int>(PayCenterMssage::PAYCETNER_PAY_SUCCESS))
        return GameUtils::LogError("the store plug-in sent a message that makes no sense");

    Deliver(static_cast<PayCenterMssage>(*number), message.Has("data") ? message["data"] : Json());
}

void PayCenterCallback::SendPayMessage(PayCenterMssage message, const Json& data)
{
    GameUtils::Log("======= pay center SendMessage =======");
    GameUtils::Log(fmt::format("msg={}", NameOf(message)));
    GameUtils::Log("data=" + data.Dump());
    Deliver(message, data);
}

void PayCenterCallback::Deliver(PayCenterMssage message, const Json& data)
{
    // A listener removed during the round still hears this message, and one added during it hears
    // the next.
    const auto delegates = m_delegates; // a listener may remove itself
    for (const auto& entry : delegates)
        engine::RunProtected([&] { entry.second(message, data); });
}
