/*
 * Plays both partners of a purchase: StoreSays sends the store plug-in's messages and Reply
 * answers the pay centre's requests. Buy opens a payment under a chosen id, StoreTookMoney
 * delivers its receipt, and the tests compare the requests sent, the outcomes reported and the
 * records on disk. The rule behind most of them is that a paid record stays, even over restarts
 * and changes of user, until the pay centre has given a definite answer.
 */
#include "online/platform/pay/PayCenter.h"

#include "engine/platform/Http.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "online/platform/AppCenter.h"
#include "online/platform/UserCenter.h"
#include "online/platform/pay/PayRecordManager.h"
#include "support/AccountTest.h"

using namespace OstCommon;
using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// Names no product, so the product in a "paid" outcome must come from the payment's own record.
constexpr const char* kCredited =
    R"({"code": 0, "data": {"payBucks": 60, "giftBucks": 5, "newBucks": 90, "usdPrice": 2.99, "payTimes": 1}})";

struct RecordingPlugin : engine::JavaObject
{
    Json Call(std::string_view method, const std::vector<Json>& arguments) override
    {
        calls.push_back(std::string(method) + Json::ArrayOf(arguments).Dump());
        return {};
    }

    std::vector<std::string> calls;
};

// The test plays the store plug-in and the pay centre.
class PayCenterTest : public AccountTest
{
protected:
    PayCenterTest()
    {
        StartRun();
        LogIn(7);
    }

    // Has to be repeated after each restart, since the plug-in, the Http hooks and the delegate
    // belong to the run that ended.
    void StartRun()
    {
        engine::JavaBridge::Instance().Register(sdk::StorePlugin::kJavaClass, m_plugin);
        engine::Http::Instance().SetResponder([this](const engine::HttpRequest& request) { return Note(request); });
        // The body is filled in on delivery, not on sending, so a request made before Reply still
        // gets the text that Reply sets.
        engine::Http::Instance().SetReplyHook([this](const engine::HttpRequest&, engine::HttpResponse& response) {
            response.body = m_reply;
            return true;
        });
        Pay().PreInit(PayCenterCallback::kObjectName, PayCenterCallback::kMethodName);
        Pay().Init("http://pay/");
        PayCenterCallback::Instance().AddDelegate([this](PayCenterMssage message, const Json& data) {
            // Earlier message values are not payment outcomes and are left out. A failed payment
            // is recognised by its null data.
            if (message >= PayCenterMssage::PAYCETNER_PAY_SUCCESS)
                m_outcomes.push_back(data.IsNull() ? "failed" : "paid " + data["productId"].AsString());
        });
    }

    // Logs nobody in, so a test can let receipts arrive first and then choose the user.
    void RestartRun()
    {
        Restart();
        StartRun();
    }

    static void LogIn(int uid)
    {
        AppCenter::Instance().SetCurrentServer(Parse(R"({"serverId": 1, "subServerId": 2})"));
        UserCenter::Instance().SetLogin(Json::Object({{"uid", uid}, {"sk", "key"}}));
    }

    engine::HttpResponse Note(const engine::HttpRequest& request)
    {
        // Keeps the last part of the address; without a slash, npos + 1 is 0 and the whole address
        // stays. The values of interest follow in form order, as in "finish_payment 1 r1".
        std::string call = request.url.substr(request.url.rfind('/') + 1);
        for (const auto& [name, value] : engine::Url::DecodeForm(*request.body))
        {
            if (name == "payId" || name == "receipt" || name == "message")
                call += " " + value;
        }
        m_requests.push_back(call);
        m_lastForm = *request.body;
        return {};
    }

    static PayCenter& Pay() { return PayCenter::Instance(); }

    static void Buy(const std::string& productId, int payId)
    {
        // Stands in for the step that asks for a payment id. It answers at once, so the record
        // exists when Buy returns.
        Pay().Purchase({productId}, 0, [payId](const std::string&, int, auto onSuccess, auto) {
            onSuccess(Json::Object({{"payId", payId}}));
        });
    }

    static void StoreSays(std::string_view text)
    {
        engine::SendMessage(PayCenterCallback::kObjectName, PayCenterCallback::kMethodName, text);
    }

    static void StoreTookMoney(std::string_view receipt)
    {
        // Doubled braces are literal ones in fmt. The receipt is pasted in unescaped, so it must
        // hold no quotes or backslashes.
        StoreSays(fmt::format(R"({{"msg": 200, "data": {{"receipt": "{}"}}}})", receipt));
    }

    // Answers the requests in flight, and those that follow from them.
    void Reply(std::string text)
    {
        m_reply = std::move(text);
        // Several frames, because one answer can release the next request, as when two records are
        // verified in turn.
        for (int frame = 0; frame < 8; ++frame)
        {
            engine::Time::Instance().BeginFrame(0.02f);
            engine::Http::Instance().Poll();
            engine::Scheduler::Instance().RunFrame();
        }
    }

    // As they are on the disk.
    static std::vector<std::string> Records()
    {
        // Reads with a manager of its own, so what the running one holds only in memory does not
        // show.
        PayRecordManager saved;
        saved.LoadPayRecords();
        std::vector<std::string> records;
        for (const PayRecord& record : saved.PayRecords())
            records.push_back(fmt::format("{}:{}", record.PayId, record.Receipt));
        return records;
    }

    std::shared_ptr<RecordingPlugin> m_plugin = std::make_shared<RecordingPlugin>();
    std::string m_reply;
    std::string m_lastForm;
    std::vector<std::string> m_requests;
    std::vector<std::string> m_outcomes;
};

TEST(IAPStoreTest, TheBestValueIsTheLaterOfEqualsAndStaysUntilRefreshed)
{
    IAPStore store(StoreNames::Dev, "");
    EXPECT_EQ(store.GetMostValuePayItem(false), nullptr);

    // Without the bonus, b and c both give 120 per unit of price and the later one wins. With it,
    // a gives (100 + 200) / 1 = 300, but the earlier choice is kept until the refresh, after which
    // both ways of asking return a.
    store.SetPayItems({{"a", 100, 200, 1}, {"b", 600, 0, 5}, {"c", 1200, 0, 10}, {"d", 10, 0, 20}});
    EXPECT_EQ(store.GetMostValuePayItem(false)->ProductId, "c");
    EXPECT_EQ(store.GetMostValuePayItem(true)->ProductId, "c");
    store.RefreshMostValuePayItem(true);
    EXPECT_EQ(store.GetMostValuePayItem(false)->ProductId, "a");
}

TEST_F(PayCenterTest, TheCatalogueKeepsWhatTheStoreKnowsAndSurvivesABadReply)
{
    const auto load = [this] {
        Pay().GetPayItem(
            Pay().CurrentStore(), [this](const Json&) { m_outcomes.push_back("loaded"); },
            [this](int code, const std::string&) { m_outcomes.push_back(std::to_string(code)); });
    };
    load();
    Reply(R"({"code": 0, "data": [{"productId": "a", "bucks": 1, "price": "1.5", "priceTitle": "", "usdPrice": 1},
                                  {"productId": "b", "bucks": 2, "price": "2.5", "priceTitle": "", "usdPrice": 2}]})");
    // The store names only b, so a leaves the catalogue. The empty answer that follows removes
    // nothing.
    StoreSays(R"({"msg": 100, "data": {"b": "2 shells"}})");
    StoreSays(R"({"msg": 100, "data": {}})");
    load();
    // This item lacks its other fields, so the load fails with -1 and the old catalogue stays. No
    // further product request reaches the plug-in.
    Reply(R"({"code": 0, "data": [{"productId": "c"}]})");

    EXPECT_THAT(m_outcomes, ElementsAre("loaded", "-1"));
    ASSERT_EQ(Pay().CurrentStore().PayItems().size(), 1u);
    EXPECT_EQ(Pay().CurrentStore().FindPayItem("b")->PriceTitle, "2 shells");
    EXPECT_THAT(m_plugin->calls, ElementsAre(R"(addNativeStore["ADGoogle",false])", R"(setCurrentIAPStore["ADGoogle"])",
                                             R"(initIAPs["GameManager","OnPayCenterCallback",false])",
                                             R"(requestProducts["[\"a\",\"b\"]"])"));
}

TEST_F(PayCenterTest, ThePayCentresAnswerDecidesWhetherTheRecordStays)
{
    // Success and code 3 are final and remove the record. Code 9999, unreadable text and a success
    // without its values settle nothing: the player hears of a failure, but the record stays for
    // another try.
    const struct
    {
        const char* reply;
        const char* outcome;
        bool recordStays;
    } cases[] = {
        {kCredited, "paid bag", false},
        {R"({"code": 3})", "failed", false},
        {R"({"code": 9999})", "failed", true},
        {"nonsense", "failed", true},
        {R"({"code": 0, "data": {}})", "failed", true},
    };
    int payId = 0;
    for (const auto& [reply, outcome, recordStays] : cases)
    {
        m_outcomes.clear();
        Buy("bag", ++payId);
        // The record is on disk, with an empty receipt, before the store has taken any money.
        EXPECT_EQ(Records().back(), fmt::format("{}:", payId));
        StoreTookMoney("r");
        Reply(reply);

        EXPECT_THAT(m_outcomes, ElementsAre(outcome)) << reply;
        EXPECT_EQ(PayRecordManager::Instance().FindPayRecordByPayID(payId) != nullptr, recordStays) << reply;
    }
    EXPECT_THAT(Records(), ElementsAre("3:r", "4:r", "5:r"));
}

TEST_F(PayCenterTest, PaidRecordsAreVerifiedOnceEachAfterTheirUsersNextLogin)
{
    // User 7 owns payments 1 and 3, user 8 owns 2. None is answered before the restart, so all
    // three are still open.
    for (const auto& [uid, payId] : {std::pair{7, 1}, {8, 2}, {7, 3}})
    {
        LogIn(uid);
        Buy(fmt::format("pack{}", payId), payId);
        StoreTookMoney(fmt::format("r{}", payId));
    }
    RestartRun();
    m_requests.clear();

    LogIn(7);
    Pay().ContinuePurchase();
    // The second call comes while the first is at work and must not send the same receipts again.
    Pay().ContinuePurchase();
    Reply(kCredited);

    EXPECT_THAT(m_requests, ElementsAre("finish_payment 1 r1", "finish_payment 3 r3"));
    EXPECT_THAT(m_outcomes, ElementsAre("paid pack1", "paid pack3"));
    EXPECT_THAT(Records(), ElementsAre("2:r2"));
}

TEST_F(PayCenterTest, ALateVerificationSettlesItsOwnPaymentAndNotTheNextOne)
{
    Buy("first", 1);
    StoreTookMoney("r1");
    Buy("second", 2);
    Reply(kCredited);
    // Payment 1 is settled although payment 2 was opened in the meantime, and the newer record
    // still waits for its receipt.
    EXPECT_THAT(Records(), ElementsAre("2:"));

    StoreTookMoney("r2");
    Reply(kCredited);
    EXPECT_THAT(m_outcomes, ElementsAre("paid first", "paid second"));
}

TEST_F(PayCenterTest, AReceiptThatArrivesDuringARecoveryIsVerifiedUnderItsOwnPayment)
{
    Buy("old", 1);
    StoreTookMoney("r1");
    // An empty answer decides nothing, so payment 1 stays for ContinuePurchase, which is busy with
    // it when r2 arrives.
    Reply("");
    Buy("new", 2);
    Pay().ContinuePurchase();
    StoreTookMoney("r2");
    Reply(kCredited);

    EXPECT_THAT(m_requests, ElementsAre("finish_payment 1 r1", "finish_payment 1 r1", "finish_payment 2 r2"));
    EXPECT_THAT(Records(), IsEmpty());
}

TEST_F(PayCenterTest, AStoreFailureDropsOnlyAnUnpaidRecord)
{
    Buy("bag", 1);
    // No receipt has come for payment 1, so it is cancelled, with "error" as the message for want
    // of a better one. The same store message later leaves payment 2 alone because its receipt is
    // already recorded.
    StoreSays(R"({"msg": 201})");
    Buy("bag", 2);
    StoreTookMoney("r2");
    StoreSays(R"({"msg": 201, "data": {"errorCode": 7, "errorMsg": "late"}})");
    Reply("");

    EXPECT_THAT(m_requests, ElementsAre("cancel_payment 1 error", "finish_payment 2 r2"));
    EXPECT_THAT(Records(), ElementsAre("2:r2"));
}

TEST_F(PayCenterTest, ReceiptsThatComeBeforeAnyLoginAreKeptUntilThePayCentreHasThem)
{
    Buy("stale", 1);
    Buy("bag", 2);
    RestartRun();
    // The receipt goes to payment 2, the newest one still unpaid. The next receipt is not given to
    // the older payment 1 but kept by itself and sent as unfinished.
    StoreTookMoney("r2");
    StoreTookMoney("stray");
    RestartRun();
    LogIn(7);

    // The empty reply settles nothing, so the second round sends both receipts again. Once
    // credited they are gone, and the third round sends nothing.
    for (const char* reply : {"", kCredited, kCredited})
    {
        Pay().ContinuePurchase();
        Reply(reply);
    }

    EXPECT_THAT(m_requests, ElementsAre("finish_payment 2 r2", "unfinished_payment stray", "finish_payment 2 r2",
                                        "unfinished_payment stray"));
    EXPECT_THAT(Records(), IsEmpty());
}

TEST_F(PayCenterTest, AReceiptForAPaymentThatTheStoreHadCalledOffIsNotLost)
{
    Buy("bag", 1);
    StoreSays(R"({"msg": 201})");
    // The cancel removed the record, yet the receipt is still tried under payment 1 in this run.
    // After the restart only the receipt is left, and it is sent without a payment.
    StoreTookMoney("late");
    Reply("");
    RestartRun();
    LogIn(7);
    Pay().ContinuePurchase();
    Reply(kCredited);

    EXPECT_THAT(m_requests, ElementsAre("cancel_payment 1 error", "finish_payment 1 late", "unfinished_payment late"));
}

TEST_F(PayCenterTest, AReceiptThatTheStoreRepeatsAfterARestartIsReportedOnlyUnderItsPayment)
{
    Buy("bag", 1);
    StoreTookMoney("r1");
    RestartRun();
    m_requests.clear();

    // The receipt is already in the record of payment 1, so it must not also be sent as an
    // unfinished one.
    StoreTookMoney("r1");
    LogIn(7);
    Pay().ContinuePurchase();
    Reply(kCredited);

    EXPECT_THAT(m_requests, ElementsAre("finish_payment 1 r1"));
}

TEST_F(PayCenterTest, ThePluginAndThePayCentreGetAPaymentInTheirOwnForms)
{
    Pay().SetGameLevel(12);
    Buy("bag", 123456789);
    EXPECT_EQ(m_plugin->calls.back(), R"(startIAPPurchase["bag","123456789",null])");

    StoreSays(R"({"msg": 300, "data": {"result_data": "order", "signature": "signed"}})");
    // A message without result_data replaces the signature and leaves the earlier order data as it
    // was.
    StoreSays(R"({"msg": 300, "data": {"signature": "again"}})");
    EXPECT_EQ(Pay().OrderResultData() + " " + Pay().OrderResultSignature(), "order again");

    StoreSays(R"({"msg": 201, "data": {"errorCode": 7, "errorMsg": "no"}})");
    Reply("");
    EXPECT_THAT(m_lastForm, testing::EndsWith("&sk=key&uid=7&serverId=1&subServerId=2&store=ADGoogle&gameLevel=12"
                                              "&payId=123456789&cancelCode=7&message=no"));
}

TEST_F(PayCenterTest, NonsenseFromTheStoreChangesNothing)
{
    Buy("bag", 1);
    // In turn: no text, an array, a message number given as text, data that is no object, and an
    // unknown number.
    for (const char* text :
         {"", "[]", R"({"msg": "200"})", R"({"msg": 300, "data": 4})", R"({"msg": 1000, "data": {}})"})
        StoreSays(text);

    EXPECT_THAT(m_outcomes, IsEmpty());
    EXPECT_THAT(Records(), ElementsAre("1:"));
}

} // namespace
