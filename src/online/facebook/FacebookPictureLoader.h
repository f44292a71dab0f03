#pragma once

#include "engine/Forward.h"
#include "engine/core/Services.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

// Downloads profile pictures and keeps them for the rest of the run.
class FacebookPictureLoader : public engine::Service<FacebookPictureLoader>
{
public:
    // Gets null when the picture could not be had.
    using PictureCallback = std::function<void(const engine::SpritePtr& picture)>;

    // Calls back at once for a picture it already has, and never for an empty address.
    void LoadPicture(const std::string& url, PictureCallback callback);

    // Shows the picture in the image when it arrives, unless by then the image has gone, has been given another
    // sprite or has been asked to show another address. Until then, and without a picture, the image stays as it is.
    void LoadPictureInto(const engine::ImageRef& image, const std::string& url);

    // The callbacks of the running downloads never run.
    void CancelAllLoad();

private:
    void LoadRoutine(const std::string& url, PictureCallback callback);

    std::map<std::string, engine::SpritePtr> m_textureCache;
    std::set<std::uint64_t> m_downloads;
    std::map<std::uint64_t, int> m_latestLoads; // the load that each waiting image wants, by its instance id
    int m_loadCount = 0;
};
