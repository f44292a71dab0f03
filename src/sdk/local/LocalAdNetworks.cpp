/*
 * Plays both ad networks with a dialog on the local stage. One template holds the life of an ad,
 * from empty through loading and loaded to shown, and the two small classes adapt it to each
 * network's way of loading. A caller creates an ad, loads it, waits for the report and then shows
 * it.
 */
#include "sdk/local/LocalAdNetworks.h"

#include "engine/platform/Device.h"
#include "sdk/local/Stage.h"

namespace sdk::local
{
namespace
{

template <class NetworkAd>
class PlaceholderAd : public NetworkAd, public engine::Object
{
public:
    PlaceholderAd(std::string id, AdReports reports, bool hasAds)
        : m_id(std::move(id)), m_reports(std::move(reports)), m_hasAds(hasAds)
    {}

    bool IsLoaded() const override { return m_state == State::Loaded; }

    void Show() override
    {
        if (!IsLoaded())
            return;
        // Nothing leads back from Shown, so a second Show or a new load does nothing.
        m_state = State::Shown;
        Stage::Instance().Report("ad " + m_id);
        Stage::CloseOnTap(Stage::Instance().ShowDialog("ad"), "btn_close_ad", Guard(m_reports.onClosed));
    }

protected:
    void StartLoading()
    {
        // Keeps one load to one report: a call while loading, loaded or shown is ignored. A failed
        // load returns to Empty and may be tried again.
        if (m_state != State::Empty)
            return;
        m_state = State::Loading;
        Stage::Instance().Later(Guard([this] { FinishLoading(); }));
    }

    virtual bool HasHost() const { return true; }

private:
    enum class State
    {
        Empty,
        Loading,
        Loaded,
        Shown
    };

    void FinishLoading()
    {
        // Decided when the load finishes, so a host registered after Load but before this step
        // still counts.
        m_state = m_hasAds && HasHost() && engine::Device::Instance().IsReachable() ? State::Loaded : State::Empty;

        // A copy, because a report may release this ad.
        const AdReports reports = m_reports;
        // Both handlers must be set, since calling an empty std::function throws.
        if (IsLoaded())
            reports.onLoaded();
        else
            reports.onFailedToLoad("No fill");
    }

    std::string m_id;
    AdReports m_reports;
    bool m_hasAds;
    State m_state = State::Empty;
};

class SocialAd final : public PlaceholderAd<SocialAdNetwork::Ad>
{
public:
    using PlaceholderAd::PlaceholderAd;

    void Register(engine::Handle<engine::Object> host) override { m_host = std::move(host); }
    void Load() override { StartLoading(); }

private:
    bool HasHost() const override { return static_cast<bool>(m_host); }

    engine::Handle<engine::Object> m_host;
};

class SecondAd final : public PlaceholderAd<SecondAdNetwork::Ad>
{
public:
    using PlaceholderAd::PlaceholderAd;

    void Load(const SecondAdNetwork::AdRequest&) override { StartLoading(); }
};

} // namespace

std::unique_ptr<SocialAdNetwork::Ad> LocalSocialAdNetwork::CreateInterstitial(const std::string& placementId,
                                                                              AdReports reports)
{
    return std::make_unique<SocialAd>(placementId, std::move(reports), m_hasAds);
}

std::unique_ptr<SecondAdNetwork::Ad> LocalSecondAdNetwork::CreateInterstitial(const std::string& adUnitId,
                                                                              AdReports reports)
{
    return std::make_unique<SecondAd>(adUnitId, std::move(reports), m_hasAds);
}

} // namespace sdk::local
