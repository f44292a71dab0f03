#pragma once

#include "engine/core/Services.h"
#include "online/net/Transfer.h"

#include <string>

// The plain downloads of a data update.
class HttpDownloadUtils : public engine::Service<HttpDownloadUtils>
{
public:
    using ResponseHandler = Transfer::Handler;

    void Request(const std::string& url, ResponseHandler handler);
};
