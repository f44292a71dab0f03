/*
 * Fetches pictures over HTTP, caches them by address, and fits late answers to images that may
 * have changed since. Each load into an image gets its own number, and the image's entry in
 * m_latestLoads says which number may still set its sprite.
 */
#include "online/facebook/FacebookPictureLoader.h"

#include "engine/graphics/Sprite.h"
#include "engine/platform/Http.h"
#include "engine/ui/Image.h"

using engine::Http;

void FacebookPictureLoader::LoadPicture(const std::string& url, PictureCallback callback)
{
    if (url.empty())
        return;
    if (const auto cached = m_textureCache.find(url); cached != m_textureCache.end())
        callback(cached->second);
    else
        LoadRoutine(url, std::move(callback));
}

void FacebookPictureLoader::LoadRoutine(const std::string& url, PictureCallback callback)
{
    // The handler needs the request's id, which is known only once Get has returned, so both share
    // a slot that is filled afterwards.
    const auto download = std::make_shared<Http::RequestId>();
    *download = Http::Instance().Get(url, [this, url, callback, download](const engine::HttpResponse& response) {
        m_downloads.erase(*download);
        // A failed download is not remembered, so the picture appears once the network is back.
        if (!response.Ok())
            return callback(nullptr);

        const engine::SpritePtr picture = engine::Sprite::Decode(url, response.body);
        m_textureCache[url] = picture;
        callback(picture);
    });
    m_downloads.insert(*download);
}

void FacebookPictureLoader::LoadPictureInto(const engine::ImageRef& image, const std::string& url)
{
    if (!image)
        return;

    const std::uint64_t imageId = image->InstanceId();
    m_latestLoads.erase(imageId);
    if (url.empty())
        return;

    // Entered before loading, because a cached picture calls back at once. If an image asks for
    // one address as load 1 and for another as load 2, the reply to load 1 finds 2 and does
    // nothing.
    const int load = m_latestLoads[imageId] = ++m_loadCount;
    LoadPicture(url, [this, image, imageId, load, before = image->GetSprite()](const engine::SpritePtr& picture) {
        const auto latest = m_latestLoads.find(imageId);
        if (latest == m_latestLoads.end() || latest->second != load)
            return;

        m_latestLoads.erase(latest);
        if (picture && image && image->GetSprite() == before)
            image->SetSprite(picture);
    });
}

void FacebookPictureLoader::CancelAllLoad()
{
    for (const Http::RequestId download : m_downloads)
        Http::Instance().Cancel(download);
    m_downloads.clear();
    m_latestLoads.clear();
}
