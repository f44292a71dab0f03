/*
 * Logs the address of a download and passes it on to Transfer.
 */
#include "online/update/HttpDownloadUtils.h"

#include "framework/Log.h"

void HttpDownloadUtils::Request(const std::string& url, ResponseHandler handler)
{
    GameUtils::Log("Download URL:" + url);
    Transfer::Download(url, std::move(handler));
}
