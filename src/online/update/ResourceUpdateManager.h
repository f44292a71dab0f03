#pragma once

#include "engine/core/Services.h"
#include "engine/formats/Json.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TransferResult;

// Fetches the data files that have changed since the game was shipped. They gather in a temporary folder, together
// with the configuration that will describe them, and move into the data folder only as a complete set, that
// configuration last. So whenever the game stops, the next start either finishes the move or takes up the download.
class ResourceUpdateManager : public engine::Service<ResourceUpdateManager>
{
public:
    using Action = std::function<void()>;
    using CheckResourceUpdateCallback = std::function<void(bool isNeedUpdate, bool isForce, bool isAlert)>;
    using ResourceUpdateProgressCallback = std::function<void(int index, int count)>;

    static constexpr std::string_view KEY_RESOURCE_VERSION = "KEY_RESOURCE_VERSION";
    static constexpr std::string_view KEY_TEMP_RESOURCE = "KEY_TEMP_RESOURCE";
    static constexpr std::string_view rcFileName = "___rc.json";           // what is installed
    static constexpr std::string_view localRcFileName = "___localRc.json"; // what the server last offered
    static constexpr std::string_view tempDir = "temp";

    static constexpr int kMaxAttemptsPerFile = 3;
    static constexpr int kMaxTimeOuts = 3;
    // In bytes, what an update leaves free on the disk for the saves, which share it: their files grow, each has a
    // spare copy, and each keeps a log of its latest changes.
    static constexpr std::uintmax_t kRoomForSaves = 10'000'000;

    // The salt of the configuration's digest.
    static std::string rcMd5Secret();

    ResourceUpdateManager();

    // Moves a complete set of downloaded files into place, if one is waiting.
    void CheckTempResource(const Action& onDone = {});

    // The callback runs exactly once, possibly at once.
    void CheckResourceUpdate(CheckResourceUpdateCallback callback);
    // In megabytes.
    float GetTotalUpdateSize() const;
    // Fetches what the check found. onEnd also runs when the update is given up; the installed files then stay.
    void StartUpdateResource(Action onEnd, ResourceUpdateProgressCallback onProgress);

    // Goes back to the data that the game was shipped with.
    void DiscardDownloadedFiles();
    // At start-up, before anything else is written: when the saves lack their room, the files of an update that wait
    // in the temporary folder give it back, so that no update keeps the game from starting.
    static void GiveRoomToSaves(const std::filesystem::path& dataFolder);
    // Drops each installed pack that the game could not use, so that the shipped one stands in and the next update
    // fetches it again. True when there was one.
    bool DiscardUnsoundPacks();
    // With the tables loaded: drops each installed level that the game could not play with them, as DiscardUnsoundPacks
    // does, so that the shipped one stands in. False when a level of the game's own cannot be played with installed
    // tables, which must then give way too.
    bool DiscardUnplayableLevels();

    // Notes a file that has landed in the temporary folder, in the configuration that waits there with it.
    bool UpdatePersistentRcJson(engine::Json& persistentRc, std::int64_t size, const std::string& fileName,
                                const std::string& md5);
    static std::optional<std::string> LoadBinFile(const std::filesystem::path& path);
    // Null when the file is missing or not JSON.
    static engine::Json LoadJsonFile(const std::filesystem::path& path);

private:
    // What became of a fetched file.
    enum class Landing
    {
        Kept,
        NotFetched, // to be fetched again
        DoesNotFit
    };

    struct Download
    {
        std::string file;
        std::string md5;
        std::int64_t size = 0;
        int failures = 0;
    };

    void CheckPersistentRcFile();
    void CheckLocalRcFile(const engine::Json& entry, const std::function<void(bool isCurrent)>& onDone);
    void GenerateDownloadFileList();
    bool IsListed(std::string_view fileName) const;
    bool HasRoomForDownload();

    void UpdateResource(std::size_t index);
    Landing TakeIfFetchedEarlier(const Download& download);
    Landing Take(const Download& download, const TransferResult& result);
    Landing Keep(const Download& download, std::int64_t size);
    bool Write(const std::filesystem::path& file, std::string_view bytes, std::uintmax_t listedSize);
    void PutOffForRoom(const std::string& fileName);
    void ForgetInstalled(const std::string& fileName);
    void RetryLater(std::size_t index);
    void EndUpdate(bool isComplete);

    std::filesystem::path m_dataFolder;
    std::filesystem::path m_tempFolder;
    std::filesystem::path m_persistentRcFileName;
    std::filesystem::path m_localRcFileName;
    engine::Json m_persistentRcJson;
    engine::Json m_localRcJson;
    std::vector<Download> m_downloadFileList;
    Action m_onEnd;
    ResourceUpdateProgressCallback m_onProgress;
    int m_timeOuts = 0; // in a row
};
